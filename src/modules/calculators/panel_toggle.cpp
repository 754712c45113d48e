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
    follow();
}

void PanelToggleButton::follow() {
    if (open_->get())
        setColors(AppColors::cardLight, AppColors::black);
    else
        setColors(AppColors::errorRed, AppColors::white);
}

TogglePanel::TogglePanel(ObservableBool *open, QWidget *content, int closedGap, QWidget *parent)
    : QWidget(parent), open_(open), content_(content) {
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    closed_ = new QWidget(this);
    closed_->setObjectName(QStringLiteral("closedPanel"));
    auto *closedLay = new QVBoxLayout(closed_);
    closedLay->setContentsMargins(0, closedGap, 0, 0);
    QLabel *icon = makeIconLabel(kClosedPanelGlyph, 24, AppThemes::current().text, closed_);
    icon->setAccessibleName(QStringLiteral("Panel closed"));
    closedLay->addWidget(icon, 0, Qt::AlignHCenter);
    connect(&AppThemes::instance(), &AppThemes::themeChanged, icon, [icon] {
        icon->setStyleSheet(iconStyleSheet(IconFamily::Eva, 24, AppThemes::current().text));
    });
    lay->addWidget(closed_);
    content_->setParent(this);
    lay->addWidget(content_);
    connect(open_, &ObservableBase::changed, this, &TogglePanel::follow);
    follow();
}

void TogglePanel::follow() {
    const bool open = open_->get();
    closed_->setVisible(!open);
    content_->setVisible(open);
}

}  // namespace orrin
