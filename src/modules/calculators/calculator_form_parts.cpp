#include "modules/calculators/calculator_form_parts.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

namespace orrin {

AppInputField *calculatorInput(CalculatorField &field, const QString &label, std::optional<int> maxLength,
                               std::optional<QString> hint) {
    AppInputFieldOptions o;
    o.label = label;
    o.hint = hint.value_or(label);
    o.isNumeric = true;
    o.boundNumber = &field.number;
    o.textController = &field.text;
    o.numericMaxLength = maxLength;
    o.keyboardKind = KeyboardKind::Number;
    auto *input = new AppInputField(o);
    input->setObjectName(label);
    return input;
}

ResultBox *liveResult(const QString &rowName, const QList<ObservableBase *> &reads,
                      std::function<std::optional<double>()> calc, const LiveResultOptions &options) {
    ResultBoxOptions o;
    o.height = options.height;
    if (options.redBorder) o.borderColor = AppColors::errorRed;
    o.placeholder = QString::fromUtf8(kNoCalculatorResult);
    o.accessibleName = rowName;
    auto *box = new ResultBox(o);
    box->setObjectName(rowName);
    auto refresh = [box, calc] {
        const std::optional<double> v = calc();
        if (v && std::isfinite(*v))
            box->setValue(*v);
        else
            box->clearValue();
    };
    refresh();
    for (ObservableBase *read : reads) QObject::connect(read, &ObservableBase::changed, box, refresh);
    return box;
}

QLabel *rowLabel(const QString &text, int pixelSize, const QColor &color) {
    QLabel *l = makeTextLabel(text, pixelSize, 700, nullptr, color);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QWidget *sideBySide(const QList<QWidget *> &widgets, const QList<int> &stretch) {
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(16);
    for (int i = 0; i < widgets.size(); ++i) h->addWidget(widgets[i], i < stretch.size() ? stretch[i] : 1);
    return w;
}

QWidget *labelledRow(QLabel *label, QWidget *widget) {
    // A row label names the box it stands beside.
    if (!qobject_cast<AppInputField *>(widget)) label->setBuddy(widget);
    return sideBySide({label, widget});
}

QWidget *rule() {
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("calculatorRule"));
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setStyleSheet(
        QStringLiteral("QFrame#calculatorRule { background: rgba(158, 158, 158, 110); border: none; }"));
    return line;
}

QLabel *sectionHeading(const QString &text) {
    QLabel *l = makeTextLabel(text, 18, 700, nullptr, AppColors::primaryBlue);
    l->setWordWrap(true);
    return l;
}

ColoredButton *resetButton(std::function<void()> onPressed) {
    auto *b = new ColoredButton(t("reset"), AppColors::primaryBlue, AppColors::white, std::move(onPressed));
    b->setObjectName(QStringLiteral("resetButton"));
    return b;
}

void chainTabOrder(const QList<QWidget *> &widgets) {
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        QWidget *target = w->focusProxy() ? w->focusProxy() : w;
        if (previous) QWidget::setTabOrder(previous, target);
        previous = target;
    }
}

}  // namespace orrin
