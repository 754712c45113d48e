/*
 * Inputs, result boxes and rows for the calculator pages are put together here, and results are
 * tied to the numbers they read. An input is handed pointers into the caller's CalculatorField, so
 * typing changes the very number a calculation reads. Results run the other way: a number's
 * changed signal calls a refresh, which calculates again and passes the value through
 * showResult(). The row helpers put finished widgets into a layout, and the row becomes their
 * parent.
 */
#include "modules/calculators/calculator_form_parts.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

namespace orrin {

AppInputField *calculatorInput(CalculatorField &field, const QString &label, std::optional<int> maxLength,
                               std::optional<QString> hint) {
    AppInputFieldOptions o;
    o.label = label;
    // Presence decides, not content: a caller who passes an empty text gets that empty hint, not
    // the label.
    o.hint = hint.value_or(label);
    o.isNumeric = true;
    // These are addresses inside the caller's `field`, so it must stay where it is for as long as
    // the input is in use.
    o.boundNumber = &field.number;
    o.textController = &field.text;
    o.numericMaxLength = maxLength;
    o.keyboardKind = KeyboardKind::Number;
    auto *input = new AppInputField(o);
    input->setObjectName(label);
    return input;
}

ResultBox *calculatorResultBox(const QString &rowName, std::optional<QColor> border, QWidget *parent) {
    ResultBoxOptions o;
    o.height = 54;
    o.borderColor = border;
    o.placeholder = QString::fromUtf8(kNoCalculatorResult);
    o.accessibleName = rowName;
    auto *box = new ResultBox(o, parent);
    box->setObjectName(rowName);
    return box;
}

void showResult(ResultBox *box, const std::optional<double> &value) {
    // The optional is tested before it is read. An infinity or a NaN counts as no value: 5.0 / 0.0
    // clears the box, while a plain 0.0 is finite and is shown as a number.
    if (value && std::isfinite(*value))
        box->setValue(*value);
    else
        box->clearValue();
}

void followValues(QObject *context, const QList<const ObservableBase *> &values,
                  const std::function<void()> &refresh) {
    // With `context` as the receiver, Qt drops the connections when it is destroyed, so `refresh`
    // may use `context` itself. Each connection holds its own copy of `refresh`, and a value
    // listed twice would run it twice per change.
    for (const ObservableBase *v : values) QObject::connect(v, &ObservableBase::changed, context, refresh);
    // The connections react to later changes only; this call gives the first state.
    refresh();
}

ResultBox *liveResult(const QString &rowName, const QList<ObservableBase *> &reads,
                      std::function<std::optional<double>()> calc, const LiveResultOptions &options) {
    ResultBox *box = calculatorResultBox(rowName, options.redBorder ? std::optional<QColor>(AppColors::errorRed)
                                                                    : std::nullopt);
    if (options.height != 54) box->setFixedHeight(options.height);
    QList<const ObservableBase *> values(reads.begin(), reads.end());
    // The box is both the context and the captured widget, so the lambda cannot run after the box
    // is gone. `calc` is copied, and what it points to has to live as long as the box.
    followValues(box, values, [box, calc] { showResult(box, calc()); });
    return box;
}

QLabel *rowLabel(const QString &text, int pixelSize, const QColor &color, QWidget *parent) {
    QLabel *l = makeTextLabel(text, pixelSize, 700, parent, color);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QWidget *sideBySide(const QList<QWidget *> &widgets, const QList<int> &stretch, QWidget *parent) {
    auto *w = new QWidget(parent);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(16);
    // A stretch list shorter than the widgets is filled up with 1: {2} for two widgets gives 2 to
    // 1, and an empty list gives equal shares.
    for (int i = 0; i < widgets.size(); ++i) h->addWidget(widgets[i], i < stretch.size() ? stretch[i] : 1);
    return w;
}

QWidget *halvesRow(QWidget *left, QWidget *right, QWidget *parent) { return sideBySide({left, right}, {}, parent); }

QWidget *labelledRow(QLabel *label, QWidget *widget) {
    if (!qobject_cast<AppInputField *>(widget)) label->setBuddy(widget);
    return sideBySide({label, widget});
}

QWidget *labelledRow(const QString &label, QWidget *content, QWidget *parent) {
    QLabel *caption = rowLabel(label);
    // For an input, the label is tied to the inner editor and not to the control around it. The
    // description adds the row's text to the field's own label, such as "P1, t/m³" for "Initial
    // Density".
    if (auto *field = qobject_cast<AppInputField *>(content)) {
        caption->setBuddy(field->editor());
        field->editor()->setAccessibleDescription(label);
    }
    return halvesRow(caption, content, parent);
}

QWidget *rule() {
    auto *line = new QFrame;
    // The style sheet below selects the frame by this name; change both together, or the line
    // loses its colour.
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

ColoredButton *resetButton(std::function<void()> onPressed, QWidget *parent) {
    auto *b = new ColoredButton(t("reset"), AppColors::primaryBlue, AppColors::white, std::move(onPressed), parent);
    b->setObjectName(QStringLiteral("resetButton"));
    return b;
}

ResultLinePanel::ResultLinePanel(QWidget *parent) : QWidget(parent) {
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 16, 16, 16);
    line_ = makeTextLabel(QString(), 18, 800, this);
    line_->setObjectName(QStringLiteral("resultLine"));
    line_->setAlignment(Qt::AlignCenter);
    line_->setWordWrap(true);
    lay->addWidget(line_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The colour is looked up while painting, so a theme change needs no more than a repaint.
    // qOverload<>() picks the update() without arguments from its overloads.
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

void ResultLinePanel::setText(const QString &text) { line_->setText(text); }
QString ResultLinePanel::text() const { return line_->text(); }

void ResultLinePanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The corners outside the rounded path are not filled here, so what lies behind the panel
    // shows there.
    path.addRoundedRect(QRectF(rect()), 16, 16);
    p.fillPath(path, AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight);
}

}  // namespace orrin
