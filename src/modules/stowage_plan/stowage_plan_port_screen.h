#pragma once
// The page of one stowage plan port: its hold capacities ("Calc") and its
// list of entries ("List"). Opened from the port list with the port record
// and the key it is stored under.
//
// Building it registers the port's controller and the entry list's
// controller with the page as owner; both go when the page closes. The two
// tabs stay built, so what is typed on one survives a visit to the other.
#include "app/controls/floating_add_button.h"
#include "app/controls/calculator_page.h"
#include "data/records/stowage_plan_port.h"

class QPushButton;
class QStackedWidget;
class QToolButton;

namespace orrin {

class LogBookItemsController;
class LogBookListTab;
class StowagePlanCalcTab;
class StowagePlanPortController;

class StowagePlanPortScreen : public CalculatorPage {
    Q_OBJECT
public:
    StowagePlanPortScreen(const QString &portKey, const StowagePlanPort &port, QWidget *parent = nullptr);

    StowagePlanPortController *controller() const { return controller_; }
    LogBookItemsController *itemsController() const { return items_; }
    StowagePlanCalcTab *calcTab() const { return calc_; }
    LogBookListTab *listTab() const { return list_; }
    QToolButton *deleteAction() const { return delete_; }
    QToolButton *tabButton(int index) const { return index == 0 ? calcItem_ : listItem_; }
    FloatingAddButton *addButton() const { return add_; }
    int tabIndex() const { return tabIndex_; }

    void selectTab(int index);
    // "save": checks the form, stores the port and closes the page.
    void save();
    // The app bar's delete: asks, then deletes the port and closes the page.
    void requestDelete();
    void pickStowagePortDate();
    void pickStowagePortTime();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildBottomBar();
    void placeAddButton();
    // Reading order: the app bar, the shown tab's inputs or entry cards, the
    // add button, the bottom bar; again whenever the cards are made anew.
    void chainFocus();

    QString portKey_;
    StowagePlanPort port_;
    StowagePlanPortController *controller_;
    LogBookItemsController *items_;
    StowagePlanCalcTab *calc_;
    LogBookListTab *list_;
    QStackedWidget *tabs_;
    QToolButton *delete_;
    QToolButton *calcItem_ = nullptr;
    QToolButton *listItem_ = nullptr;
    FloatingAddButton *add_;
    int tabIndex_ = 0;
};

}  // namespace orrin
