#pragma once
// The frame of the ballast and oil tank lists: the record list page with a
// report icon (primaryBlue) in the app bar and the footer bar "Total",
// "Weight, MT:" and the list total with two decimals in bold. Only the
// total's text follows the total; the cards follow the box.
#include "app/controls/record_list_page.h"
#include "app/ui/observable.h"

#include <optional>

class QLabel;
class QToolButton;

namespace orrin {

class TankListPage : public RecordListPage {
    Q_OBJECT
public:
    QToolButton *reportButton() const { return report_; }
    QLabel *totalLabel() const { return total_; }
    QWidget *footerBar() const { return footerBar_; }

protected:
    TankListPage(const QString &title, const QString &emptyTitle, const QString &emptySubtitle,
                 const QString &addName, ObservableDouble *total, QWidget *parent);
    // The report icon.
    virtual void onReport() = 0;
    // The row of a tank: its title, its weight (" MT" line left out while
    // unset), its date.
    static RecordRow tankRow(const std::optional<BoxKey> &key, qint64 id, const QString &title,
                             std::optional<double> weight, const QString &created);
    // A tap opens the tank 300 ms later.
    void onOpen(const RecordRow &row) override;
    virtual void openTank(const RecordRow &row) = 0;

private:
    void restyleFooter();
    void showTotal();
    ObservableDouble *totalWeight_;
    QToolButton *report_;
    QWidget *footerBar_;
    QLabel *total_;
};

}  // namespace orrin
