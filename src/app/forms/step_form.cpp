/*
 * Supplies the column of one form step and the parts put in it: numeric inputs, result boxes that
 * recalculate, captions and rows. The controller's change signal is relayed as inputsChanged, to
 * which each live result box listens. Inputs are created here but placed by the caller, with
 * addItem() or inside a row. focusOrder_ holds the intended tab order; editing it moves no focus
 * until updateTabOrder() chains the widgets.
 */
#include "app/forms/step_form.h"

#include "app/controls/focus_chain.h"
#include "app/controls/text_style.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

StepForm::StepForm(QWidget *parent) : QWidget(parent) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(8, 0, 8, 0);
    column_->setSpacing(16);
    column_->setAlignment(Qt::AlignTop);
    // The minimum comes from minimumSizeHint() below, not from the layout.
    column_->setSizeConstraint(QLayout::SetNoConstraint);
}

StepForm::~StepForm() { ControllerRegistry::instance().releaseOwner(this); }

QSize StepForm::minimumSizeHint() const {
    // isHidden() asks about the step itself, not its parents: a step on a page that is not on
    // screen yet still reports its real size unless it was hidden itself.
    return isHidden() ? QSize(0, 0) : QWidget::minimumSizeHint();
}

QSize StepForm::sizeHint() const { return isHidden() ? QSize(0, 0) : QWidget::sizeHint(); }

int StepForm::heightForWidth(int width) const { return isHidden() ? 0 : QWidget::heightForWidth(width); }

bool StepForm::event(QEvent *e) {
    // Showing or hiding the step changes the room it asks for.
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) updateGeometry();
    return QWidget::event(e);
}

void StepForm::addItem(QWidget *item) { column_->addWidget(item); }

void StepForm::addDivider() { column_->addWidget(divider()); }

AppInputField *StepForm::numberInput(const char *name, TextFieldController &text, ObservableDouble &value,
                                     const QString &label, const QString &hint, bool required,
                                     const QString &accessibleName) {
    AppInputFieldOptions o;
    o.accessibleName = accessibleName;
    o.label = label;
    o.hint = hint;
    if (required) o.requiredMessage = t("validator");
    o.isNumeric = true;
    // The options carry bare addresses, so `text` and `value` must live as long as the field uses
    // them.
    o.boundNumber = &value;
    o.textController = &text;
    o.keyboardKind = KeyboardKind::Number;
    auto *field = new AppInputField(o, this);
    field->setObjectName(QString::fromLatin1(name));
    // Several inputs share a label ("L, m"); the hint tells them apart.
    if (!hint.isEmpty() && !label.isEmpty() && field->lineEdit()) field->lineEdit()->setAccessibleDescription(hint);
    // Inputs enter the focus order as they are created, so the order of the calls is the default
    // tab order.
    focusOrder_.append(field);
    return field;
}

ResultBox *StepForm::liveResult(const QString &rowName, std::function<std::optional<double>()> calc,
                                      const ResultBoxOptions &options) {
    // A copy of the caller's options; the name and placeholder set here replace any given in them.
    ResultBoxOptions o = options;
    o.accessibleName = rowName;
    o.placeholder = QString::fromUtf8(kNoResultText);
    auto *box = new ResultBox(o, this);
    auto refresh = [box, calc] {
        if (const std::optional<double> v = calc())
            box->setValue(*v);
        else
            box->clearValue();
    };
    refresh();
    // The box is the context of the connection, so deleting it also ends the recalculation. `calc`
    // is kept in the lambda, and whatever it refers to must live as long as the box.
    connect(this, &StepForm::inputsChanged, box, refresh);
    return box;
}

ResultBox *StepForm::liveWholeNumberAsFallback(const QString &rowName,
                                                     std::function<std::optional<long long>()> calc) {
    ResultBoxOptions o;
    o.accessibleName = rowName;
    auto *box = new ResultBox(o, this);
    auto refresh = [box, calc] {
        const std::optional<long long> v = calc();
        // The number goes in as the placeholder and the value stays cleared: a result of 12 reads
        // "12", but in the look of an empty box.
        box->setPlaceholder(v ? QString::number(*v) : QString::fromUtf8(kNoResultText));
        box->clearValue();
    };
    refresh();
    connect(this, &StepForm::inputsChanged, box, refresh);
    return box;
}

QList<AppInputField *> StepForm::inputs() const {
    QList<AppInputField *> out;
    for (const QPointer<QWidget> &w : focusOrder_)
        if (auto *f = qobject_cast<AppInputField *>(w.data())) out.append(f);
    return out;
}

void StepForm::addFocusable(QWidget *w) { focusOrder_.append(w); }

void StepForm::removeFocusable(QWidget *w) { focusOrder_.removeAll(w); }

void StepForm::insertFocusablesAfter(QWidget *anchor, const QList<QWidget *> &ws) {
    // A null anchor, or one not in the list (-1 + 1 = 0), puts the widgets at the front. With a, b
    // in the order, inserting x, y after a gives a, x, y, b.
    int at = anchor ? int(focusOrder_.indexOf(anchor)) + 1 : 0;
    for (QWidget *w : ws) focusOrder_.insert(at++, w);
}

// Collects the named widgets first, then the rest in their old order: a, b, c with the names c, a
// becomes c, a, b. A name that matches nothing is passed over.
void StepForm::orderFocus(const QStringList &names) {
    QList<QPointer<QWidget>> ordered;
    for (const QString &n : names)
        for (const QPointer<QWidget> &w : focusOrder_)
            if (w && w->objectName() == n) ordered.append(w);
    for (const QPointer<QWidget> &w : focusOrder_)
        if (!ordered.contains(w)) ordered.append(w);
    focusOrder_ = ordered;
}

void StepForm::updateTabOrder() {
    // Widgets deleted since the last call have turned into null pointers here and must go before
    // the chain is built.
    focusOrder_.removeAll(nullptr);
    QList<QWidget *> chain;
    for (const QPointer<QWidget> &w : focusOrder_) chain.append(w.data());
    chainTabOrder(chain);
}

QLabel *StepForm::caption(const QString &text, bool bold, Qt::Alignment align) {
    QLabel *l = makeTextLabel(text, 16, bold ? 700 : 400, nullptr);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setWordWrap(true);
    return l;
}

QWidget *StepForm::divider() {
    // Made without a parent, like the other static pieces; adding it to a layout gives it one, and
    // until then the caller owns it.
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("surveyDivider"));
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setStyleSheet(QStringLiteral("QFrame#surveyDivider { background: rgba(158, 158, 158, 110); border: none; }"));
    return line;
}

QWidget *StepForm::row(const QList<QWidget *> &widgets, const QList<int> &stretch, int spacing) {
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(spacing);
    // Widgets beyond the end of `stretch` get 1: three widgets with {2} share the width 2:1:1, and
    // an empty list asks for equal shares.
    for (int i = 0; i < widgets.size(); ++i) h->addWidget(widgets[i], i < stretch.size() ? stretch[i] : 1);
    return w;
}

QWidget *StepForm::captionedPair(const QString &leftCaption, QWidget *left, const QString &rightCaption,
                                       QWidget *right) {
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    // Both rows use the same default stretch and spacing, which is what lines each caption up with
    // the box under it.
    v->addWidget(row({caption(leftCaption), caption(rightCaption)}));
    v->addWidget(row({left, right}));
    return w;
}

QWidget *StepForm::captionRow(const QString &text, QWidget *box, bool bold) {
    return row({caption(text, bold, Qt::AlignLeft), box});
}

}  // namespace orrin
