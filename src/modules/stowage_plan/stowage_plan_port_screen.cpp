/*
 * Builds the page of one port from two stacked tabs, a bottom bar that switches between them and
 * an add button for the entry tab. Two controllers hold the data; the Calc tab gets callbacks for
 * its pickers and its save, so those actions run here and pass on to the port controller.
 * Switching goes through selectTab, which keeps the stack, the bar buttons and the add button in
 * step with tabIndex_. Saving and deleting close the page only when the controller reports
 * success.
 */
#include "modules/stowage_plan/stowage_plan_port_screen.h"
#include "app/controls/return_press.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/floating_add_button.h"
#include "app/controls/focus_chain.h"
#include "app/controls/page_tab_button.h"
#include "app/controls/form_validator.h"
#include "app/controls/icon_font.h"
#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "modules/stowage_plan/log_book_item_dialog.h"
#include "modules/stowage_plan/log_book_items_controller.h"
#include "modules/stowage_plan/log_book_list_tab.h"
#include "modules/stowage_plan/stowage_plan_calc_tab.h"
#include "modules/stowage_plan/stowage_plan_port_controller.h"
#include "reports/report_pickers.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace orrin {

namespace {
constexpr IconGlyph kDeleteGlyph{0xE872, IconFamily::Material};     // delete
constexpr IconGlyph kCalcGlyph{0xEA5F, IconFamily::Material};       // calculate
constexpr IconGlyph kListGlyph{0xE896, IconFamily::Material};       // list
const QDate kFirstArrivalDate{2000, 1, 1};
const QDate kLastArrivalDate{2100, 1, 1};

// Without padding or spacing the tabs reach the page's edges and the bottom bar.
PageFrameOptions portFrame() {
    PageFrameOptions o;
    o.barStyle = AppBarStyle::Card;
    o.padding = QMargins(0, 0, 0, 0);
    o.spacing = 0;
    o.scrollable = false;  // each tab scrolls on its own
    return o;
}

// Paints a font glyph into a 48 by 48 pixmap, because a tool button takes its icon as a QIcon. The
// colour is fixed in the pixels, so a button that changes colour needs one pixmap for each state.
QIcon glyphIcon(const IconGlyph &glyph, const QColor &color) {
    QPixmap pm(QSize(48, 48));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(iconFont(glyph.family, 40));
    p.setPen(color);
    p.drawText(pm.rect(), Qt::AlignCenter, glyph.text());
    return QIcon(pm);
}
}  // namespace

StowagePlanPortScreen::StowagePlanPortScreen(const QString &portKey, const StowagePlanPort &port, QWidget *parent)
    : CalculatorPage(port.title, portFrame(), parent), portKey_(portKey), port_(port) {
    setObjectName(QStringLiteral("stowagePlanPortScreen"));
    auto &registry = ControllerRegistry::instance();
    // The factory captures the key and the record by value, so it does not depend on the
    // constructor's reference parameters.
    controller_ = registry.put<StowagePlanPortController>(
        this, [portKey, port] { return new StowagePlanPortController(portKey, port); });
    items_ = registry.put<LogBookItemsController>(this, [portKey] { return new LogBookItemsController(portKey); });

    delete_ = appBar()->addIconAction(kDeleteGlyph, t("list_action_delete"), [this] { requestDelete(); });
    delete_->setObjectName(QStringLiteral("deletePort"));

    tabs_ = new QStackedWidget(body());
    tabs_->setObjectName(QStringLiteral("portTabs"));
    calc_ = new StowagePlanCalcTab(controller_,
                                   {.pickDate = [this] { pickStowagePortDate(); },
                                    .pickTime = [this] { pickStowagePortTime(); },
                                    .save = [this] { save(); }},
                                   tabs_);
    list_ = new LogBookListTab(items_, tabs_);
    // The order of these two calls sets the stack indexes, 0 for Calc and 1 for List, which
    // selectTab and the bar buttons rely on.
    tabs_->addWidget(calc_);
    tabs_->addWidget(list_);
    addToBody(tabs_, 1);
    setFooter(buildBottomBar());

    // A child of the page itself and in no layout, so it floats over the tabs and placeAddButton
    // has to position it.
    add_ = new FloatingAddButton(t("log_book_item_add"), this);
    add_->setObjectName(QStringLiteral("addEntry"));
    connect(add_, &QPushButton::clicked, this, [this] { showAddItemDialog(items_, window()); });

    // Runs after the bar and the add button are made, since the chain includes them.
    chainFocus();

    // Comes last because it touches the stack, both bar buttons and the add button. It also checks
    // the Calc button, as neither button starts checked.
    selectTab(0);
}

// Chains the stops of both tabs at once. Qt passes over hidden widgets when Tab is pressed, so the
// tab that is not shown does not get in the way.
void StowagePlanPortScreen::chainFocus() {
    QList<QWidget *> stops{appBar()->backButton(), delete_};
    stops.append(calc_->tabStops());
    stops.append(list_->listView());
    stops.append({add_, calcItem_, listItem_});
    chainTabOrder(stops);
}

QWidget *StowagePlanPortScreen::buildBottomBar() {
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("portTabBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    const bool dark = AppThemes::isDark();
    // %1 is the bar's background, %2 the text of an unselected tab, %3 the selected text and the
    // focus border. The outline is off, so that border is what shows keyboard focus.
    bar->setStyleSheet(QStringLiteral("QWidget#portTabBar { background: %1; }"
                                      "QToolButton { border: none; outline: none; background: transparent; font-size: 14px;"
                                      " font-weight: 700; color: %2; padding: 4px 24px; }"
                                      "QToolButton:checked { color: %3; }"
                                      "QToolButton:focus { border: 2px solid %3; border-radius: 12px; }")
                           .arg(cssColor(dark ? AppColors::cardDark : AppColors::cardLight),
                                cssColor(dark ? AppColors::greyLight : AppColors::greyDark),
                                cssColor(dark ? AppColors::accentBlue : AppColors::primaryBlue)));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(0);
    // Keep these two equal to the text colours in the style sheet above: the glyphs are painted
    // pixmaps, which the sheet's color does not reach.
    const QColor on = dark ? AppColors::accentBlue : AppColors::primaryBlue;
    const QColor off = dark ? AppColors::greyLight : AppColors::greyDark;
    auto item = [&](const QString &text, const IconGlyph &glyph, int index) {
        auto *b = new PageTabButton(bar);
        b->setObjectName(index == 0 ? QStringLiteral("calcTabItem") : QStringLiteral("listTabItem"));
        b->setText(text);
        b->setAccessibleName(text);
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(26, 26));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        QIcon icon;
        // The Off and On pixmaps let the icon follow the checked state without further code.
        icon.addPixmap(glyphIcon(glyph, off).pixmap(48), QIcon::Normal, QIcon::Off);
        icon.addPixmap(glyphIcon(glyph, on).pixmap(48), QIcon::Normal, QIcon::On);
        b->setIcon(icon);
        row->addWidget(b, 1);
        // A click, a key or assistive technology selects it; a selected tab stays selected.
        connect(b, &QToolButton::toggled, this, [this, index](bool on) {
            // Clicking the shown tab's button unchecks it while tabIndex_ still equals index, so
            // selectTab checks it again. On a switch from 0 to 1, tabIndex_ is already 1 when
            // button 0 reports that it is unchecked, so that report is ignored.
            if (on)
                selectTab(index);
            else if (tabIndex_ == index)
                selectTab(index);
        });
        return b;
    };
    calcItem_ = item(QStringLiteral("Calc"), kCalcGlyph, 0);
    listItem_ = item(QStringLiteral("List"), kListGlyph, 1);
    return bar;
}

// An index other than 1 gives Calc, so 5 shows tab 0. tabIndex_ is set before the buttons change,
// because setChecked emits toggled and the handler compares against it. That handler may call back
// in here, but the nesting ends since an unchanged button emits nothing.
void StowagePlanPortScreen::selectTab(int index) {
    tabIndex_ = index == 1 ? 1 : 0;
    tabs_->setCurrentIndex(tabIndex_);
    calcItem_->setChecked(tabIndex_ == 0);
    listItem_->setChecked(tabIndex_ == 1);
    add_->setVisible(tabIndex_ == 1);
    placeAddButton();
}

void StowagePlanPortScreen::resizeEvent(QResizeEvent *event) {
    CalculatorPage::resizeEvent(event);
    placeAddButton();
}

// Passes the height left above the bar: a page 800 high with a bar of 60 gives 740. Without a
// footer the full height is used.
void StowagePlanPortScreen::placeAddButton() {
    const int barHeight = footer() ? footer()->height() : 0;
    add_->place(height() - barHeight);
}

void StowagePlanPortScreen::pickStowagePortDate() {
    // Both pickers start at the moment the page was opened, whatever is stored.
    auto *dialog = new ReportDatePickerDialog(controller_->openedAt.date(), window());
    dialog->calendar()->setDateRange(kFirstArrivalDate, kLastArrivalDate);
    dialog->calendar()->setSelectedDate(controller_->openedAt.date());
    // The dialog is created on the window, not on this page, so the controller may be gone when a
    // date is accepted; the date is then dropped.
    QPointer<StowagePlanPortController> c(controller_);
    connect(dialog, &QDialog::accepted, dialog, [dialog, c] {
        if (c) c->setArrivalDate(dialog->selectedDate());
    });
    DialogHost::open(dialog);
}

void StowagePlanPortScreen::pickStowagePortTime() {
    const QTime opened = controller_->openedAt.time();
    // Seconds are cut off, so a page opened at 14:37:52 offers 14:37.
    auto *dialog = new ReportTimePickerDialog(QTime(opened.hour(), opened.minute()), window());
    QPointer<StowagePlanPortController> c(controller_);
    connect(dialog, &QDialog::accepted, dialog, [dialog, c] {
        if (c) c->setArrivalTime(dialog->selectedTime());
    });
    DialogHost::open(dialog);
}

void StowagePlanPortScreen::save() {
    // The form check comes first, so the controller is not asked to store a form that fails it.
    // Either refusal leaves the page open with what was typed.
    if (!validateForm(calc_)) return;
    if (!controller_->saveStowagePlanPort(port_.shipId, portKey_)) return;
    closeCurrentRoute();
}

void StowagePlanPortScreen::requestDelete() {
    // The confirmation answers later, when the page may already be closed; the callback then does
    // nothing.
    QPointer<StowagePlanPortScreen> self(this);
    DeleteConfirmDialog::open([self] {
        if (!self) return;
        const bool deleted = self->controller_->deleteStowagePlanPort();
        // Closed before the result is looked at, so a refused delete also returns to the page,
        // which then stays open.
        DialogHost::closeTop();  // the confirmation
        if (!deleted) return;
        Toasts::success(kDeletedMessage);
        closeCurrentRoute();
    }, title());
}

}  // namespace orrin
