/*
 * Builds a fixed-height bar from a back button, a title and trailing actions laid out in one row,
 * and colours it from the bar style and the current theme. The constructor, the icon setters and
 * theme changes all lead to restyle(), which rebuilds the style sheets of the back button, the
 * recorded icon buttons and the title. The background is not in those sheets: paintEvent() fills
 * it, using the same background() that icon and ring contrast are measured against.
 */
#include "app/controls/app_bar.h"
#include "app/controls/return_press.h"

#include "app/translations/app_translations.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/ui/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace orrin {

AppBar::AppBar(const QString &title, AppBarStyle style, QWidget *parent)
    : QWidget(parent), title_(title), style_(style), backGlyph_(Glyphs::arrowBack) {
    setObjectName(style == AppBarStyle::Primary ? QStringLiteral("appBar") : QStringLiteral("pageBar"));
    setFixedHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(4, 0, 8, 0);
    row_->setSpacing(4);
    back_ = makeIconButton(backGlyph_, t("back"));
    back_->setObjectName(QStringLiteral("backButton"));
    backAction_ = [] { closeCurrentRoute(); };
    // The action is looked up at each click, so setBackAction() takes effect without reconnecting.
    // An empty function makes the click do nothing.
    connect(back_, &QToolButton::clicked, this, [this] {
        if (backAction_) backAction_();
    });
    row_->addWidget(back_);
    row_->addSpacing(8);
    titleLabel_ = new QLabel(title, this);
    titleLabel_->setObjectName(QStringLiteral("appBarTitle"));
    // Markup characters in a title are shown literally, not interpreted as rich text.
    titleLabel_->setTextFormat(Qt::PlainText);
    titleLabel_->setVisible(!title.isEmpty());
    row_->addWidget(titleLabel_, 1);
    // Needs the back button and title label to exist, since it dereferences both.
    restyle();
    connect(&AppThemes::instance(), &AppThemes::themeChanged, this, &AppBar::restyle);
}

QToolButton *AppBar::makeIconButton(const IconGlyph &glyph, const QString &accessibleName) {
    auto *b = new QToolButton(this);
    pressOnReturn(b);
    b->setText(glyph.text());
    b->setAccessibleName(accessibleName);
    b->setToolTip(accessibleName);
    b->setFixedSize(48, 48);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    return b;
}

void AppBar::setTitle(const QString &title) {
    title_ = title;
    titleLabel_->setText(title);
    titleLabel_->setVisible(!title.isEmpty());
}

void AppBar::setBackIcon(const IconGlyph &glyph, const QString &accessibleName) {
    // The glyph is kept because restyle() takes the font family from it; the button's text alone
    // does not carry that.
    backGlyph_ = glyph;
    back_->setText(glyph.text());
    back_->setAccessibleName(accessibleName);
    back_->setToolTip(accessibleName);
    restyle();
}

// A widget added here is not recorded in iconButtons_, so restyle() sets no sheet on it.
void AppBar::addAction(QWidget *action) {
    action->setParent(this);
    row_->addWidget(action);
}

QToolButton *AppBar::addIconAction(const IconGlyph &glyph, const QString &accessibleName,
                                   std::function<void()> onPressed, const QColor &accent) {
    QToolButton *b = makeIconButton(glyph, accessibleName);
    // Calling an empty std::function throws, so without a callback the click stays unconnected.
    if (onPressed) connect(b, &QToolButton::clicked, this, [fn = std::move(onPressed)] { fn(); });
    // Recorded before restyle(), which styles only listed buttons. It dereferences each on every
    // theme change, so a listed button must stay alive as long as the bar.
    iconButtons_.append({b, glyph, accent});
    row_->addWidget(b);
    restyle();
    return b;
}

QColor AppBar::foreground() const {
    switch (style_) {
    case AppBarStyle::Primary: return AppColors::white;
    case AppBarStyle::Card: return AppThemes::current().text;
    case AppBarStyle::Plain: break;
    }
    return AppColors::black;
}

QColor AppBar::background() const {
    switch (style_) {
    case AppBarStyle::Primary: return AppColors::primaryBlue;
    case AppBarStyle::Card: return AppThemes::isDark() ? AppColors::cardDark : AppColors::cardLight;
    case AppBarStyle::Plain: break;
    }
    return AppColors::white;
}

QColor AppBar::iconColor(const QColor &accent) const {
    // The default QColor() is invalid and so yields the plain foreground, such as white on a
    // Primary bar.
    return accent.isValid() ? shadeAgainst(accent, {background()}, 3.0) : foreground();
}

// Aimed past 3:1: the thin round ring is drawn anti-aliased.
QColor AppBar::focusRing() const { return shadeAgainst(AppThemes::current().focusRing, {background()}, 4.0); }

void AppBar::restyle() {
    const QColor fg = foreground();
    // The 24px radius is half the 48px button side, which makes the hover, pressed and focus
    // shapes round.
    const QString buttonSheet = QStringLiteral("QToolButton { %1 border: none; outline: none; border-radius: 24px; }"
                                               "QToolButton:hover { background: rgba(255, 255, 255, 40); }"
                                               "QToolButton:pressed { background: rgba(0, 0, 0, 40); }"
                                               "QToolButton:focus { border: 2px solid %2; }");
    const QString ring = cssColor(focusRing());
    back_->setStyleSheet(buttonSheet.arg(iconStyleSheet(backGlyph_.family, 24, fg), ring));
    for (const IconAction &a : iconButtons_)
        a.button->setStyleSheet(buttonSheet.arg(iconStyleSheet(a.glyph.family, 24, iconColor(a.accent)), ring));
    titleLabel_->setStyleSheet(textStyleSheet(18, 800, fg));
    update();
}

void AppBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), background());
}

}  // namespace orrin
