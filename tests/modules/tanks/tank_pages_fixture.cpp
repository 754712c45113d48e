/*
 * Puts ballast ship, ballast tank and oil records straight into their boxes, and gives page tests
 * their clicks, accessible names, Tab walks and pictures. Each store helper fills a record, puts
 * it under the given key and hands back what the box then holds. The walk turns every widget it
 * meets into a name through the same lookup that tests can call for a single widget.
 */
#include "tank_pages_fixture.h"
#include "window_shot.h"

#include "app/ui/picked_files.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTest>

namespace orrin::test {

void TankPagesTest::TearDown() { ShipPortPagesTest::TearDown(); }

BallastShip TankPagesTest::storeBallastShip(const QString &key, qint64 id, const QString &title) {
    BallastShip s;
    s.id = id;
    s.title = title;
    s.created = QStringLiteral("01-03-2025");
    TypedBox<BallastShip> box = recordBox<BallastShip>();
    EXPECT_TRUE(box.put(BoxKey(key), s));
    // The record is read back from the box, so a test goes on with the stored record, not with the
    // local one that was filled in.
    return *box.get(BoxKey(key));
}

BallastTank TankPagesTest::storeBallastTank(const QString &key, qint64 id, qint64 shipId, const QString &title,
                                            std::optional<double> totalWeight) {
    BallastTank t;
    t.id = id;
    t.shipId = shipId;
    t.title = title;
    t.totalWeight = totalWeight;
    t.created = QStringLiteral("01-03-2025");
    TypedBox<BallastTank> box = recordBox<BallastTank>();
    EXPECT_TRUE(box.put(BoxKey(key), t));
    return *box.get(BoxKey(key));
}

Oil TankPagesTest::storeOil(const QString &key, qint64 id, const QString &title, std::optional<double> weight) {
    Oil t;
    t.id = id;
    t.title = title;
    t.weight = weight;
    t.created = QStringLiteral("01-03-2025");
    TypedBox<Oil> box = recordBox<Oil>();
    EXPECT_TRUE(box.put(BoxKey(key), t));
    return *box.get(BoxKey(key));
}

void TankPagesTest::click(QWidget *w) {
    ASSERT_NE(w, nullptr);
    // The press lands in the middle of the widget, so that point must not be covered by a child
    // that takes the click.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

QString TankPagesTest::accessibleName(QWidget *w) {
    if (!w) return QStringLiteral("<none>");
    // A drop-down names itself after its shown item once one is chosen.
    if (qobject_cast<QComboBox *>(w)) return w->accessibleName();
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

QStringList TankPagesTest::tabWalk(QWidget *root, QWidget *first) {
    QStringList names;
    for (QWidget *w : testing::tabStops(root, first)) names << accessibleName(w);
    return names;
}

void TankPagesTest::snap(QWidget *w, const QString &name) {
    const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
    if (dir.isEmpty() || !w) return;
    QDir().mkpath(dir);
    // A dialog or sheet is pictured over its page, as the user meets it.
    QWidget *parent = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    // A dialog without a parent has no page to be shown over and is grabbed alone, like any other
    // widget.
    const QImage picture = qobject_cast<QDialog *>(w) && parent ? testing::windowWithDialogs(parent) : w->grab().toImage();
    picture.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace orrin::test
