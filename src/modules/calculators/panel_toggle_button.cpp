/*
 * Colours a button after an observable flag and builds the widget that stands in for a closed
 * panel. The button reads the flag at construction and on each change; flipping it is left to the
 * toggle callback.
 */
#include "modules/calculators/panel_toggle_button.h"

#include "app/controls/icon_font.h"
#include "app/theme/app_colors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orrin {

PanelToggleButton::PanelToggleButton(const QString &label, ObservableBool *flag, std::function<void()> toggle,
                                     QWidget *parent)
    : ColoredButton(label, AppColors::errorRed, AppColors::white, std::move(toggle), parent), flag_(flag) {
    // The flag is the only state: a checked state of the button's own could drift away from it.
    setCheckable(false);
    connect(flag_, &ObservableBase::changed, this, &PanelToggleButton::follow);
    follow();
}

void PanelToggleButton::follow() {
    if (flag_->get())
        setColors(AppColors::cardLight, AppColors::black);
    else
        setColors(AppColors::errorRed, AppColors::white);
    // Gives the state in words for assistive technology, which cannot tell it from the colours.
    setAccessibleDescription(flag_->get() ? QStringLiteral("open") : QStringLiteral("closed"));
}

QWidget *closedPanelMark() {
    // Created without a parent, so the caller has to place it in a layout or own it.
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("closedPanelMark"));
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 10, 0, 0);
    v->setSpacing(0);
    // Material "expand_more": the panel opens below.
    QLabel *icon = makeIconLabel(IconGlyph{0xE5CF, IconFamily::Material}, 24, AppColors::grey, w);
    icon->setAlignment(Qt::AlignCenter);
    icon->setAccessibleName(QStringLiteral("Panel closed"));
    v->addWidget(icon, 0, Qt::AlignHCenter);
    return w;
}

}  // namespace orrin
