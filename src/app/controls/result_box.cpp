#include "app/controls/result_box.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "core/number_text.h"

#include <QPainter>

namespace orrin {

ResultBox::ResultBox(const ResultBoxOptions &options, QWidget *parent) : QLineEdit(parent), options_(options) {
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFixedHeight(options_.height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; padding: 0px; }"));
    if (!options_.accessibleName.isEmpty()) setAccessibleName(options_.accessibleName);
    show(options_.placeholder, false);
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, qOverload<>(&QWidget::update));
}

void ResultBox::setValue(double value) { show(numberQText(value), true); }

void ResultBox::setIntegerValue(long long value) { show(intText(value), true); }

void ResultBox::clearValue() { show(options_.placeholder, false); }

void ResultBox::setPlaceholder(const QString &text) {
    options_.placeholder = text;
    if (!hasValue_) show(text, false);
}

void ResultBox::show(const QString &text, bool isValue) {
    hasValue_ = isValue;
    if (this->text() != text) setText(text);
    update();
}

QColor ResultBox::outlineColor() const {
    if (!hasValue_) return AppColors::errorRed;
    return options_.borderColor.value_or(AppColors::primaryBlue);
}

QColor ResultBox::textColor() const {
    if (!hasValue_) return AppColors::errorRed;
    return AppThemes::current().text;
}

QSize ResultBox::sizeHint() const { return QSize(120, options_.height); }
QSize ResultBox::minimumSizeHint() const { return QSize(40, options_.height); }

void ResultBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const CornerRadii radii = options_.cornerRadii.value_or(CornerRadii::all(16));
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = roundedRectPath(box, radii);
    p.fillPath(path, AppThemes::isDark() ? AppColors::cardDark : QColor(0xF5, 0xF5, 0xF5));
    p.setPen(QPen(outlineColor(), 1));
    p.drawPath(path);
    QFont f(QStringLiteral("Mulish"));
    f.setPixelSize(16);
    f.setWeight(QFont::ExtraBold);
    p.setFont(f);
    p.setPen(textColor());
    const QRect inner = rect().adjusted(4, 4, -4, -4);
    const QString shown = QFontMetrics(f).elidedText(text(), Qt::ElideRight, inner.width());
    p.drawText(inner, Qt::AlignCenter, shown);
}

}  // namespace orrin
