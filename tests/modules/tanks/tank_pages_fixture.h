#pragma once
// The ballast and oil pages driven as a user would: the window with its
// navigator, the record database and the clock of the ship and port pages'
// fixture, records stored as an earlier run would have left them, and the
// walk of the Tab key through a form.
#include "ship_port_pages_fixture.h"
#include "tank_test_support.h"

#include "data/storage.h"

#include <QStringList>
#include <optional>

namespace orrin::test {

class TankPagesTest : public ShipPortPagesTest {
protected:
    void TearDown() override;

    BallastShip storeBallastShip(const QString &key, qint64 id, const QString &title);
    BallastTank storeBallastTank(const QString &key, qint64 id, qint64 shipId, const QString &title,
                                 std::optional<double> totalWeight = std::nullopt);
    Oil storeOil(const QString &key, qint64 id, const QString &title, std::optional<double> weight = std::nullopt);

    // Clicks the widget and lets the queued work run.
    static void click(QWidget *w);
    // The accessible names (a drop-down's own, not its shown item) met by
    // Tab from `first` on until it comes back to `first`, leaves `root` or is
    // trapped (testing::tabStops).
    static QStringList tabWalk(QWidget *root, QWidget *first);
    static QString accessibleName(QWidget *w);
    // With ORRIN_SCREENSHOT_DIR set, keeps a picture of `w` under `name` (a
    // dialog over its window).
    static void snap(QWidget *w, const QString &name);
};

}  // namespace orrin::test
