/*
 * Shows one observable flag in two ways: as the colours of a button and as which half of a panel
 * is visible. Both classes keep a pointer to a flag they do not own, connect its change signal to
 * their follow(), and only read it. A click runs the callback given to the button, and that
 * callback has to change the flag for anything to move.
 */
#include "modules/calculators/panel_toggle.h"

#include "app/controls/icon_font.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

namespace {
constexpr IconGlyph kClosedPanelGlyph{0xEA16, IconFamily::Eva};
}

PanelToggleButton::PanelToggleButton(const QString &label, ObservableBool *open, std::function<void()> onToggle,
                                     QWidget *parent)
    : ColoredButton(label, AppColors::errorRed, AppColors::white, std::move(onToggle), parent), open_(open) {
    connect(open_, &ObservableBase::changed, this, &PanelToggleButton::follow);
    // The signal reports later changes only, so the state at construction is applied by hand; a
    // flag that starts true would otherwise show the closed colours.
    follow();
}

void PanelToggleButton::follow() {
    if (open_->get())
        setColors(AppColors::cardLight, AppColors::black);
    else
        setColors(AppColors::errorRed, AppColors::white);
    setAccessibleDescription(open_->get() ? QStringLiteral("open") : QStringLiteral("closed"));
}

QWidget *closedPanelMark(int gap, QWidget *parent) {
    auto *mark = new QWidget(parent);
    mark->setObjectName(QStringLiteral("closedPanel"));
    auto *lay = new QVBoxLayout(mark);
    lay->setContentsMargins(0, gap, 0, 0);
    lay->setSpacing(0);
    QLabel *icon = makeIconLabel(kClosedPanelGlyph, 24, AppThemes::current().text, mark);
    icon->setAccessibleName(QStringLiteral("Panel closed"));
    lay->addWidget(icon, 0, Qt::AlignHCenter);
    // The colour is baked into the style sheet, so it is set again on a theme change. With the
    // icon as context object, the connection ends when the icon is destroyed.
    QObject::connect(&AppThemes::instance(), &AppThemes::themeChanged, icon, [icon] {
        icon->setStyleSheet(iconStyleSheet(IconFamily::Eva, 24, AppThemes::current().text));
    });
    return mark;
}

TogglePanel::TogglePanel(ObservableBool *open, QWidget *content, int closedGap, QWidget *parent)
    : QWidget(parent), open_(open), content_(content) {
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    closed_ = closedPanelMark(closedGap, this);
    lay->addWidget(closed_);
    // The panel becomes the parent and so deletes the content with itself. setParent also hides a
    // widget, which follow() puts right below.
    content_->setParent(this);
    lay->addWidget(content_);
    connect(open_, &ObservableBase::changed, this, &TogglePanel::follow);
    follow();
}

void TogglePanel::follow() {
    const bool open = open_->get();
    // Exactly one of the two is visible, and the layout gives no room to the hidden one.
    closed_->setVisible(!open);
    content_->setVisible(open);
}

}  // namespace orrin
