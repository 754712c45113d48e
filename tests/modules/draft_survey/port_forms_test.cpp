// The add-port and edit-port sheets opened from the port list: the saved
// record, the refused empty name, the rename that keeps key, id and ship,
// and the one name field the two sheets share.
#include "tab_walk.h"
#include "ship_port_pages_fixture.h"

#include "app/controls/colored_button.h"
#include "app/ui/dialogs.h"
#include "record_list_driver.h"
#include "modules/draft_survey/draft_survey_port_list_screen.h"
#include "modules/draft_survey/port_add_form.h"
#include "modules/draft_survey/port_edit_form.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace orrin::test {
namespace {

// Each test starts with one stored ship, whose id is kShip, and no ports. The sheets open on top
// of that ship's port list and are fetched from DialogHost::top(), so a test drives the real list
// and the real sheet together.
class PortFormsTest : public ShipPortPagesTest {
protected:
    // The base fixture is set up first, because storeShip writes into the storage the test runs
    // on.
    void SetUp() override {
        ShipPortPagesTest::SetUp();
        storeShip(QStringLiteral("s1"), kShip, QStringLiteral("Orrin Star"));
    }
    DraftSurveyPortListScreen *openPorts() {
        nav()->open<DraftSurveyPortListScreen>(kShip);
        return current<DraftSurveyPortListScreen>();
    }
    // Gives null when the top dialog is absent or is not an add form, so a wrong dialog shows up
    // as a null pointer and not as a failed text comparison.
    PortFormSheet *openAddSheet(DraftSurveyPortListScreen *list) {
        QTest::mouseClick(list->addButton(), Qt::LeftButton);
        return qobject_cast<DraftSurveyPortAddForm *>(DialogHost::top());
    }
    // The index is the row in the shown list, not a port id.
    PortFormSheet *openEditSheet(DraftSurveyPortListScreen *list, int index) {
        clickEdit(list->listView(), index);
        return qobject_cast<DraftSurveyPortEditForm *>(DialogHost::top());
    }
    // Relies on the sheet having a child label with the object name "sheetTitle"; findChild gives
    // null without it.
    static QString sheetTitle(PortFormSheet *sheet) {
        return sheet->findChild<QLabel *>(QStringLiteral("sheetTitle"))->text();
    }
    // Counts the ports of all ships, whereas the list's rowCount() counts those of the open ship.
    // Several tests compare the two.
    static std::vector<Port> ports() { return recordBox<Port>().values(); }
    // Needs 64 bits: an id cut to 32 bits on its way to the stored port would fail the shipId
    // comparisons.
    static constexpr qint64 kShip = 1503202508000000LL;
};

TEST_F(PortFormsTest, TabWalksTheSheetInReadingOrderAlsoWithItsMessage) {
    PortFormSheet *sheet = openAddSheet(openPorts());
    EXPECT_EQ(testing::tabWalk(sheet), QStringList({"Name port", "Save port"}));
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);  // "Obligatory field" shows
    EXPECT_EQ(testing::tabWalk(sheet), QStringList({"Name port", "Save port"}));
    EXPECT_EQ(testing::tabWalk(sheet, sheet->saveButton(), true), QStringList({"Save port", "Name port"}));
}

// "Obligatory field" under the name: the field keeps its height, the sheet
// grows upwards and stays on the bottom edge, Save stays inside it.
TEST_F(PortFormsTest, TheMessageKeepsTheFieldAndSaveInTheSheet) {
    PortFormSheet *sheet = openAddSheet(openPorts());
    // The layout has to come to rest before the heights are taken, or the comparison after the
    // refused save would start from interim figures.
    settle();
    const int outline = sheet->nameField()->outline()->height();
    const int bottom = sheet->geometry().bottom();
    const int before = sheet->height();
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(sheet->nameField()->errorText(), "Obligatory field");
    EXPECT_EQ(sheet->nameField()->outline()->height(), outline);
    EXPECT_GT(sheet->height(), before);
    // The same bottom edge with a greater height means that the top edge moved up.
    EXPECT_EQ(sheet->geometry().bottom(), bottom);
    // The button's corner is mapped into the sheet's own coordinates, so the check holds however
    // deeply the button is nested.
    const QRect save(sheet->saveButton()->mapTo(sheet, QPoint(0, 0)), sheet->saveButton()->size());
    // QRect::bottom() is y + height - 1. A button at y 100 with height 50 ends at 149, so the
    // sheet must be at least 165 high.
    EXPECT_LE(save.bottom() + 16, sheet->height());  // its margin below it is kept
    EXPECT_EQ(save.height(), 50);
}

TEST_F(PortFormsTest, AddSheetStoresThePortOfTheShip) {
    DraftSurveyPortListScreen *list = openPorts();
    PortFormSheet *sheet = openAddSheet(list);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheetTitle(sheet), "Add port");
    EXPECT_EQ(sheet->nameField()->label(), "Name port");

    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    EXPECT_EQ(sheet->nameField()->errorText(), "Obligatory field");
    EXPECT_EQ(DialogHost::top(), sheet) << "the sheet stays open";
    // The refused save must not leave a record behind, not even one without a name.
    EXPECT_TRUE(ports().empty());

    typeInto(sheet->nameField(), " Quay 7 ");
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(DialogHost::count(), 0);
    const std::vector<Port> stored = ports();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].title, "Quay 7") << "stored without the blanks around it";
    EXPECT_EQ(stored[0].shipId, kShip);
    // The digits of now; an id handed out before in this run moves up.
    EXPECT_TRUE(QString::number(stored[0].id).startsWith("7032025101530")) << stored[0].id;
    EXPECT_EQ(QString::number(stored[0].id).size(), 16);
    // The key is text and keeps the leading zero of the day, "07032025..."; the numeric id loses
    // it and starts with 7.
    EXPECT_TRUE(stored[0].storedKey->textValue().startsWith("07032025"));
    EXPECT_EQ(stored[0].created, "07-03-2025");
    ASSERT_EQ(list->rowCount(), 1);

    // The next add sheet starts with an empty name.
    PortFormSheet *next = openAddSheet(list);
    EXPECT_EQ(next->nameField()->text(), "");
}

TEST_F(PortFormsTest, RenameKeepsKeyIdAndShipAndTypingIsNeverUndone) {
    storePort(QStringLiteral("p1"), 42, kShip, QStringLiteral("Rotterdam"));
    DraftSurveyPortListScreen *list = openPorts();
    PortFormSheet *sheet = openEditSheet(list, 0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheetTitle(sheet), "Rotterdam");
    EXPECT_EQ(sheet->nameField()->text(), "Rotterdam");

    typeInto(sheet->nameField(), "Antwerp");
    // The list below rebuilds (another port arrives); the sheet keeps what was typed.
    storePort(QStringLiteral("p9"), 99, 555, QStringLiteral("Other ship's port"));
    settle();
    EXPECT_EQ(sheet->nameField()->text(), "Antwerp");
    // The title is the stored name, so it follows neither the typing nor the rebuild.
    EXPECT_EQ(sheetTitle(sheet), "Rotterdam");

    (*clock_)->setNow(QDateTime(QDate(2025, 3, 8), QTime(12, 0)));
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(DialogHost::count(), 0);
    const std::optional<Port> p = recordBox<Port>().get(BoxKey(QStringLiteral("p1")));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->id, 42);
    EXPECT_EQ(p->shipId, kShip);
    EXPECT_EQ(p->title, "Antwerp");
    // An edit writes the day of the save into created: the clock was moved to 8 March before the
    // click.
    EXPECT_EQ(p->created, "08-03-2025");
    // Two records are p1, overwritten under its own key, and p9. A rename that stored a new record
    // would give three.
    EXPECT_EQ(recordBox<Port>().length(), 2);
    ASSERT_EQ(list->rowCount(), 1);
}

TEST_F(PortFormsTest, ANameLeftInTheEditSheetShowsInTheAddSheet) {
    storePort(QStringLiteral("p1"), 42, kShip, QStringLiteral("Rotterdam"));
    DraftSurveyPortListScreen *list = openPorts();
    openEditSheet(list, 0);
    // Closes the sheet without saving, so the loaded name is left behind in the field's shared
    // state. After a successful save, by contrast, the next add sheet starts empty.
    closeCurrentRoute();
    settle();
    EXPECT_EQ(DialogHost::count(), 0);
    PortFormSheet *add = openAddSheet(list);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->nameField()->text(), "Rotterdam");
    // Showing the left-over name stores nothing; "Rotterdam" is still the one record.
    EXPECT_EQ(ports().size(), 1u);
}

TEST_F(PortFormsTest, PortsOfDifferentShipsMayShareAName) {
    storePort(QStringLiteral("p1"), 42, 555, QStringLiteral("Rotterdam"));
    DraftSurveyPortListScreen *list = openPorts();
    // The stored port belongs to ship 555, so the list opened for kShip starts empty.
    EXPECT_TRUE(list->rowCount() == 0);
    PortFormSheet *sheet = openAddSheet(list);
    typeInto(sheet->nameField(), "Rotterdam");
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(ports().size(), 2u);
    ASSERT_EQ(list->rowCount(), 1);
}

}  // namespace
}  // namespace orrin::test
