#pragma once
// Pieces the forms of the tools are built from: a step's form (a column of
// items bound to one controller), captions, dividers, rows of equal widths,
// the numeric inputs bound to the controller's text fields and numbers, and
// result boxes that follow the controller's changes live.
#include "app/controls/app_input_field.h"
#include "app/controls/result_box.h"
#include "app/ui/controller_registry.h"
#include "app/ui/observable.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace orrin {

class TextFieldController;

// The text a result box shows while its result cannot be computed.
inline constexpr const char *kNoResultText = "—";

// The content of one step: a column of items 16 apart over `controller`,
// whose `changed` signal tells every change of its inputs. Its inputs are
// kept in the order of the form, which is also the tab order.
class StepForm : public QWidget {
    Q_OBJECT
public:
    template <class C>
    StepForm(C *controller, void (C::*changed)(), QWidget *parent = nullptr)
        : StepForm(parent) {
        connect(controller, changed, this, &StepForm::inputsChanged);
    }
    // Removes a controller that this step registered itself (a step built
    // without its screen).
    ~StepForm() override;

    QVBoxLayout *column() const { return column_; }
    void addItem(QWidget *item);
    void addDivider();

    // A required (or optional) numeric input whose text is `text` and whose
    // number `value` follows it, named like its record field (object name)
    // for lookups.
    // `accessibleName` names it where the label alone does not (grid cells).
    AppInputField *numberInput(const char *name, TextFieldController &text, ObservableDouble &value,
                               const QString &label, const QString &hint, bool required = true,
                               const QString &accessibleName = QString());
    // A result box named `rowName` that shows `calc` and follows every change
    // of the controller's inputs; without a value it shows kNoResultText.
    ResultBox *liveResult(const QString &rowName, std::function<std::optional<double>()> calc,
                          const ResultBoxOptions &options = {});
    // A box whose whole number shows in the no-value look (as the initial
    // survey's constant does).
    ResultBox *liveWholeNumberAsFallback(const QString &rowName, std::function<std::optional<long long>()> calc);

    // Every AppInputField of the form, in form order.
    QList<AppInputField *> inputs() const;
    // Chains the focus of the form's inputs (and the extra focusable widgets
    // registered in between) in form order.
    void updateTabOrder();
    void addFocusable(QWidget *w);
    void removeFocusable(QWidget *w);
    void insertFocusablesAfter(QWidget *anchor, const QList<QWidget *> &ws);
    // Puts the inputs named in `names` (object names) first, in that order.
    void orderFocus(const QStringList &names);

    // A hidden step asks for no room (size hints and height for width), so
    // the stepper's panels take the height of the step shown, not that of
    // the tallest step, and the control row follows the step's content.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

signals:
    // The controller's inputs changed; the live results follow.
    void inputsChanged();

protected:
    explicit StepForm(QWidget *parent);
    bool event(QEvent *e) override;

public:

    static QLabel *caption(const QString &text, bool bold = true, Qt::Alignment align = Qt::AlignCenter);
    static QWidget *divider();
    // A row of widgets side by side with the given stretch factors.
    static QWidget *row(const QList<QWidget *> &widgets, const QList<int> &stretch = {}, int spacing = 16);
    // Captions centred side by side, the boxes 8 below them at equal widths.
    static QWidget *captionedPair(const QString &leftCaption, QWidget *left, const QString &rightCaption,
                                  QWidget *right);
    // A caption at the left and a widget at the right, at equal widths.
    static QWidget *captionRow(const QString &text, QWidget *box, bool bold);

private:
    QVBoxLayout *column_;
    QList<QPointer<QWidget>> focusOrder_;
};

}  // namespace orrin
