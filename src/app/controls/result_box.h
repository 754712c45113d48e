#pragma once
// A read-only box that shows a computed value, or, without a value, a
// placeholder text in red with a red outline. 60 high unless given (the
// calculators pass 54). Its accessible name is the name of its row; its
// accessible value is the text it shows. To assistive technology it is
// read-only text: no editing interface, and a value set through the
// accessibility interface is ignored.
#include "app/controls/corner_radii.h"

#include <QColor>
#include <QLineEdit>
#include <optional>

namespace orrin {

struct ResultBoxOptions {
    int height = 60;
    std::optional<QColor> borderColor;  // primaryBlue when absent
    std::optional<CornerRadii> cornerRadii;
    QString placeholder;    // shown in the warning look while there is no value
    QString accessibleName; // the name of the box's row
};

class ResultBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultBox(const ResultBoxOptions &options = {}, QWidget *parent = nullptr);

    // A real number, shown in its shortest text with a point ("0.0", "12.5").
    void setValue(double value);
    // A whole number, shown without a point.
    void setIntegerValue(long long value);
    // No value: the placeholder shows in the warning look.
    void clearValue();
    void setPlaceholder(const QString &text);

    bool hasValue() const { return hasValue_; }
    bool isWarning() const { return !hasValue_; }
    // The text shown (the value's text, or the placeholder).
    QString shownText() const { return text(); }
    QColor outlineColor() const;
    QColor textColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void show(const QString &text, bool isValue);
    ResultBoxOptions options_;
    bool hasValue_ = false;
};

}  // namespace orrin
