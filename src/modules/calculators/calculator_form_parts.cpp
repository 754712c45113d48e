#include "modules/calculators/calculator_form_parts.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orrin {

QWidget *halvesRow(QWidget *left, QWidget *right, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(16);
    lay->addWidget(left, 1);
    lay->addWidget(right, 1);
    return row;
}

QLabel *rowLabel(const QString &text, QWidget *parent) {
    QLabel *label = makeTextLabel(text, 16, 700, parent);
    label->setWordWrap(true);
    return label;
}

QWidget *labelledRow(const QString &label, QWidget *content, QWidget *parent) {
    QLabel *caption = rowLabel(label);
    if (auto *field = qobject_cast<AppInputField *>(content)) {
        caption->setBuddy(field->editor());
        field->editor()->setAccessibleDescription(label);
    }
    return halvesRow(caption, content, parent);
}

ResultBox *calculatorResultBox(const QString &rowName, std::optional<QColor> border, QWidget *parent) {
    ResultBoxOptions o;
    o.height = 54;
    o.borderColor = border;
    o.placeholder = QString::fromUtf8(kNoValueText);
    o.accessibleName = rowName;
    auto *box = new ResultBox(o, parent);
    box->setObjectName(rowName);
    return box;
}

void showResult(ResultBox *box, const std::optional<double> &value) {
    if (value)
        box->setValue(*value);
    else
        box->clearValue();
}

ColoredButton *makeResetButton(std::function<void()> onReset, QWidget *parent) {
    auto *b = new ColoredButton(t("reset"), AppColors::primaryBlue, AppColors::white, std::move(onReset), parent);
    b->setObjectName(QStringLiteral("resetButton"));
    return b;
}

void followValues(QObject *context, const QList<const ObservableBase *> &values,
                  const std::function<void()> &refresh) {
    for (const ObservableBase *v : values) QObject::connect(v, &ObservableBase::changed, context, refresh);
    refresh();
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
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

void ResultLinePanel::setText(const QString &text) { line_->setText(text); }
QString ResultLinePanel::text() const { return line_->text(); }

void ResultLinePanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 16, 16);
    p.fillPath(path, AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight);
}

}  // namespace orrin
