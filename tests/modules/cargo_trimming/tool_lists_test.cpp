// The ship and port lists of both cargo tools, driven through their real
// pages and sheets: the empty states, ships added, renamed and deleted,
// only a ship's own ports, the new port records, and where a port leads.
#include "ship_port_pages_fixture.h"

#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/empty_state.h"
#include "app/controls/colored_button.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "app/calculator_pages.h"
#include "modules/cargo_trimming/cargo_trimming_controller.h"
#include "modules/cargo_trimming/cargo_trimming_registration.h"
#include "modules/stowage_plan/stowage_plan_registration.h"
#include "modules/cargo_trimming/cargo_trimming_lists.h"
#include "modules/cargo_trimming/cargo_trimming_port_card.h"
#include "modules/cargo_trimming/cargo_trimming_port_screen.h"
#include "record_list_driver.h"
#include "modules/stowage_plan/stowage_plan_controller.h"
#include "modules/stowage_plan/stowage_plan_lists.h"
#include "modules/stowage_plan/stowage_plan_port_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QLayout>
#include <QScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace orrin::test {
namespace {

// The English toast text, compared word for word with the last toast after a confirmed delete.
const QString kDeleted = QStringLiteral("Your data has been successfully deleted!");

// What the test needs to know of a tool.
struct Tool {
    // Serves as the test name suffix and as the prefix of the sheet class names, as in
    // "orrin::CargoTrimmingShipAddForm". It must therefore match the class prefix exactly and hold
    // only characters that GoogleTest accepts in a test name.
    const char *name;
    // The page type is a template argument of open(), which a table can't hold. Plain function
    // pointers hide it, and the lambdas in the table convert to them because they capture nothing.
    ToolShipListScreen *(*openShips)(Navigator *);
    ToolPortListScreen *(*openPorts)(Navigator *, qint64 shipId);
    const char *shipListTitle;
    const char *portListTitle;
};

// A further tool with the same kind of lists gets all the ToolListsTest cases by adding a row
// here.
const Tool kTools[] = {
    {"CargoTrimming",
     [](Navigator *n) -> ToolShipListScreen * { return n->open<CargoTrimmingShipListScreen>(); },
     [](Navigator *n, qint64 id) -> ToolPortListScreen * { return n->open<CargoTrimmingPortListScreen>(id); },
     "Choose ship", "Choose port"},
    {"StowagePlan",
     [](Navigator *n) -> ToolShipListScreen * { return n->open<StowagePlanShipListScreen>(); },
     [](Navigator *n, qint64 id) -> ToolPortListScreen * { return n->open<StowagePlanPortListScreen>(id); },
     "Choose ship", "Choose port"},
};

// GoogleTest finds this by argument lookup, so it has to stay in Tool's namespace. Without it a
// failure would print the parameter as raw bytes.
void PrintTo(const Tool &tool, std::ostream *os) { *os << tool.name; }

QStringList titles(const RecordListPage *page) { return page->titles(); }

// Null when no dialog is open, and also when the top one is of another type, such as the delete
// question. Tests use the null to show that a sheet has closed.
ToolNameSheet *topSheet() { return qobject_cast<ToolNameSheet *>(DialogHost::top()); }

// Each TEST_P on this fixture runs once for each row of kTools.
class ToolListsTest : public ShipPortPagesTest, public ::testing::WithParamInterface<Tool> {
protected:
    // Fills the open sheet's name and presses its save button.
    void saveSheet(const QString &name) {
        // An ASSERT in a helper leaves just the helper, not the calling test. The test goes on
        // with the failure recorded, and its own checks then show what was not stored.
        ToolNameSheet *sheet = topSheet();
        ASSERT_TRUE(sheet);
        // Typing replaces what the field holds: the edit test types "Beta II" over a prefilled
        // "Beta" and gets "Beta II".
        typeInto(sheet->nameField(), name);
        QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
        settle();
    }
};

TEST_P(ToolListsTest, EmptyListsSayNoShipsAndNoPorts) {
    ToolShipListScreen *ships = GetParam().openShips(nav());
    ASSERT_TRUE(ships);
    EXPECT_EQ(ships->title(), GetParam().shipListTitle);
    EXPECT_TRUE(ships->emptyState()->isVisible());
    // The search goes through all nested children, and two labels is a lower bound, so further
    // labels in the empty state do not break it.
    EXPECT_EQ(ships->emptyState()->findChildren<QLabel *>().size() >= 2, true);
    ships->addButton()->click();
    saveSheet("Ocean Pride");
    ASSERT_EQ(titles(ships), QStringList{"Ocean Pride"});
    const qint64 shipId = ships->controller()->ships().front().id;
    // A port of another ship does not show in this ship's list.
    ASSERT_TRUE(ships->controller()->addPort(shipId + 1));

    ToolPortListScreen *ports = GetParam().openPorts(nav(), shipId);
    ASSERT_TRUE(ports);
    EXPECT_EQ(ports->title(), GetParam().portListTitle);
    EXPECT_TRUE(ports->emptyState()->isVisible());
    // The port box is not empty at this point: it holds the port stored for shipId + 1. Zero rows
    // thus proves that the list filters by ship, and that a port can be stored for an id no ship
    // has.
    EXPECT_EQ(ports->rowCount(), 0);
}

TEST_P(ToolListsTest, ShipsAddedInOneMillisecondBothSurviveAndListById) {
    ToolShipListScreen *ships = GetParam().openShips(nav());
    ships->addButton()->click();
    ASSERT_TRUE(topSheet());
    // The two tools share the ToolNameSheet base, so the class name is what shows that the list
    // opened its own tool's form.
    EXPECT_EQ(QString::fromLatin1(topSheet()->metaObject()->className()),
              QStringLiteral("orrin::%1ShipAddForm").arg(GetParam().name));
    EXPECT_EQ(topSheet()->title(), "Add ship");
    EXPECT_EQ(topSheet()->saveButton()->label(), "Save ship");
    saveSheet("Alpha");
    ships->addButton()->click();
    saveSheet("Beta");  // the clock has not moved: same millisecond
    EXPECT_EQ(titles(ships), (QStringList{"Alpha", "Beta"}));
    const std::vector<ToolShipEntry> stored = ships->controller()->ships();
    ASSERT_EQ(stored.size(), 2u);
    // Both ships were made at the same clock reading, so an id taken from the time alone would be
    // the same twice and the second ship could overwrite the first. The second id has to come out
    // larger, which also keeps the list in the order of adding.
    EXPECT_NE(stored[0].key, stored[1].key);
    EXPECT_LT(stored[0].id, stored[1].id);
    // The date is written day first: the fixture's clock stands at 7 March 2025.
    EXPECT_EQ(stored[0].created, "07-03-2025");
    EXPECT_EQ(ships->controller()->shipNameField.text(), QString()) << "a save empties the field";
}

TEST_P(ToolListsTest, EmptyNameIsRefusedAndTheSheetStays) {
    ToolShipListScreen *ships = GetParam().openShips(nav());
    ships->addButton()->click();
    ToolNameSheet *sheet = topSheet();
    ASSERT_TRUE(sheet);
    // Clicked directly, since saveSheet would type a name first.
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    settle();
    // The same pointer means that the sheet stayed open, and was not closed and replaced by a new
    // one.
    EXPECT_EQ(topSheet(), sheet);
    EXPECT_EQ(sheet->nameField()->errorText(), "Obligatory field");
    EXPECT_TRUE(ships->controller()->ships().empty());
    // A name of spaces only is a name.
    saveSheet("   ");
    // The refusal is for an empty text alone; spaces are neither trimmed away nor counted as
    // empty.
    EXPECT_EQ(titles(ships), QStringList{"   "});
}

TEST_P(ToolListsTest, EditKeepsIdAndKeyAndDatesTheEdit) {
    ToolShipListScreen *ships = GetParam().openShips(nav());
    ships->addButton()->click();
    saveSheet("Alpha");
    ships->addButton()->click();
    saveSheet("Beta");
    // Taken before the clock moves and the edit is made, to compare ids and keys afterwards.
    const std::vector<ToolShipEntry> before = ships->controller()->ships();
    (**clock_).setNow(QDateTime(QDate(2025, 3, 9), QTime(8, 0)));

    // The slide actions read in capitals.
    EXPECT_EQ(ships->listView()->editLabel(), "EDIT");
    EXPECT_EQ(ships->listView()->deleteLabel(), "DELETE");
    EXPECT_EQ(ships->listView()->editButton()->accessibleName(), "Edit");
    // Row 1 is "Beta", so a wrong row index would show up both in the prefilled name and in the
    // unchanged "Alpha".
    clickEdit(ships->listView(), 1);
    ASSERT_TRUE(topSheet());
    EXPECT_EQ(QString::fromLatin1(topSheet()->metaObject()->className()),
              QStringLiteral("orrin::%1ShipEditForm").arg(GetParam().name));
    EXPECT_EQ(topSheet()->nameField()->text(), "Beta") << "the edit sheet opens with the stored name";
    saveSheet("Beta II");
    const std::vector<ToolShipEntry> after = ships->controller()->ships();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].title, "Alpha");
    EXPECT_EQ(after[1].title, "Beta II");
    // Ports refer to their ship by its id, so an edit that gave the ship a new one would leave its
    // ports behind.
    EXPECT_EQ(after[1].id, before[1].id);
    EXPECT_EQ(after[1].key, before[1].key);
    // Despite its name, the created field takes the day of the latest edit: the ship was added on
    // the 7th and edited on the 9th.
    EXPECT_EQ(after[1].created, "09-03-2025");
}

// The typed name lives in the controller's shipNameField, which the sheets of one list share.
// Saving empties it and closing does not, so the "Beta" loaded for editing is still there when the
// add sheet opens.
TEST_P(ToolListsTest, SheetClosedWithoutSavingLeavesItsTextForTheNextSheet) {
    ToolShipListScreen *ships = GetParam().openShips(nav());
    ships->addButton()->click();
    saveSheet("Beta");
    clickEdit(ships->listView(), 0);
    ASSERT_TRUE(topSheet());
    EXPECT_TRUE(DialogHost::closeTop());
    settle();
    ships->addButton()->click();
    ASSERT_TRUE(topSheet());
    EXPECT_EQ(topSheet()->nameField()->text(), "Beta");
    DialogHost::closeAll();
    settle();
    // One stored ship shows that neither closing the edit sheet nor closing the prefilled add
    // sheet saves anything.
    EXPECT_EQ(titles(ships), QStringList{"Beta"}) << "nothing was stored by the closed sheets";
}

TEST_P(ToolListsTest, DeleteAsksThenDeletesOnlyTheChosenShip) {
    ToolShipListScreen *ships = GetParam().openShips(nav());
    for (const char *name : {"Alpha", "Beta", "Gamma"}) {
        ships->addButton()->click();
        saveSheet(name);
    }
    // Read before the delete, because the id can't be looked up in the ship list afterwards.
    const qint64 betaId = ships->controller()->ships()[1].id;
    ASSERT_TRUE(ships->controller()->addPort(betaId));
    clickDelete(ships->listView(), 1);
    auto *dialog = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_TRUE(dialog);
    // Answering no comes first, on the same row, to show that opening the question changes nothing
    // by itself.
    dialog->noButton()->click();
    settle();
    EXPECT_EQ(titles(ships), (QStringList{"Alpha", "Beta", "Gamma"}));

    clickDelete(ships->listView(), 1);
    // The dialog is fetched again, as the first question was closed by its answer and the old
    // pointer must not be used.
    dialog = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_TRUE(dialog);
    dialog->deleteButton()->click();
    settle();
    EXPECT_EQ(titles(ships), (QStringList{"Alpha", "Gamma"}));
    EXPECT_EQ(Toasts::last(), kDeleted);
    EXPECT_EQ(DialogHost::count(), 0);
    // The ship's ports stay in the port box.
    ToolPortListScreen *ports = GetParam().openPorts(nav(), betaId);
    // Deleting a ship does not delete its ports, and the port list opens for an id whose ship is
    // gone. Code that reads the port box therefore can't assume that the ship still exists.
    EXPECT_EQ(ports->rowCount(), 1);
}

TEST_P(ToolListsTest, PortsAddedToTheirShipOpenFromTheShipCard) {
    ToolShipListScreen *ships = GetParam().openShips(nav());
    ships->addButton()->click();
    saveSheet("Alpha");
    tapRow(ships->listView(), 0);
    settle();
    // The clock is not advanced here: a ship card opens its ports at once, unlike a port card,
    // which waits.
    auto *ports = qobject_cast<ToolPortListScreen *>(nav()->currentPage());
    ASSERT_TRUE(ports);
    EXPECT_EQ(ports->shipId(), ships->controller()->ships().front().id);
    ports->addButton()->click();
    ASSERT_TRUE(topSheet());
    EXPECT_EQ(QString::fromLatin1(topSheet()->metaObject()->className()),
              QStringLiteral("orrin::%1PortAddForm").arg(GetParam().name));
    EXPECT_EQ(topSheet()->title(), "Add port");
    EXPECT_EQ(topSheet()->saveButton()->label(), "Save port");
    saveSheet("Santos");
    ports->addButton()->click();
    saveSheet("Santos");  // two ports may bear one name
    // Names are not keys. The second "Santos" becomes a record of its own and does not replace the
    // first.
    EXPECT_EQ(titles(ports), (QStringList{"Santos", "Santos"}));
    EXPECT_EQ(ports->controller()->portNameField.text(), QString());
}

// The name field is one line: Enter saves the sheet (refused while the
// name is empty), and a name pasted with line breaks around it is stored
// as the name alone.
TEST_P(ToolListsTest, EnterSavesAndAPastedNameIsStoredAsOneLine) {
    ToolShipListScreen *ships = GetParam().openShips(nav());
    ships->addButton()->click();
    ToolNameSheet *sheet = topSheet();
    ASSERT_TRUE(sheet);
    sheet->activateWindow();
    // Keys are sent to the inner editor and not to the field around it, since that is the widget
    // which handles Enter and paste.
    QWidget *editor = sheet->nameField()->editor();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(topSheet(), sheet) << "an empty name is refused";
    EXPECT_EQ(sheet->nameField()->errorText(), "Obligatory field");

    QApplication::clipboard()->setText(QStringLiteral("\nMV Baltic Star\n"));
    // Pasting by shortcut goes through the editor's own paste handling, which setting the text
    // from code could bypass.
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(topSheet(), nullptr) << "Enter saved the sheet";
    const std::vector<ToolShipEntry> stored = ships->controller()->ships();
    ASSERT_EQ(stored.size(), 1u);
    // The line breaks on both sides are gone while the spaces between the words stay. Together
    // with the spaces-only case this means that line breaks are dropped but spaces are kept.
    EXPECT_EQ(stored[0].title, "MV Baltic Star");
}

// The last argument names the runs after the tool, as in
// "BothTools/ToolListsTest.EmptyNameIsRefusedAndTheSheetStays/StowagePlan". The names have to be
// unique, or GoogleTest refuses the suite.
INSTANTIATE_TEST_SUITE_P(BothTools, ToolListsTest, ::testing::ValuesIn(kTools),
                         [](const ::testing::TestParamInfo<Tool> &i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// What each tool's port holds and opens

using CargoToolListsTest = ShipPortPagesTest;

TEST_F(CargoToolListsTest, NewPortHasEmptyHoldsAndZeroResultsAndShowsNoResults) {
    // No ship 42 is stored; the port list needs only the id.
    auto *ports = nav()->open<CargoTrimmingPortListScreen>(42);
    ports->addButton()->click();
    auto *sheet = qobject_cast<ToolNameSheet *>(DialogHost::top());
    typeInto(sheet->nameField(), "Santos");
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    settle();
    // controller() returns the shared base type. The unchecked cast holds because the page opened
    // above is the cargo trimming one; on the other tool's page it would be undefined behaviour.
    auto *controller = static_cast<CargoTrimmingController *>(ports->controller());
    const std::vector<CargoTrimmingPort> stored = controller->portsOfShip(42);
    ASSERT_EQ(stored.size(), 1u);
    const CargoTrimmingPort &p = stored.front();
    EXPECT_EQ(p.title, "Santos");
    EXPECT_EQ(p.chChoiceFirst, QString());
    EXPECT_EQ(p.chChoiceSecond, QString());
    // A new port's results are stored as 0.0 and not left out, and that zero is what keeps the
    // card from showing them.
    EXPECT_EQ(p.chFirst, 0.0);
    EXPECT_EQ(p.aftDraft, 0.0);
    // These inputs, unlike the results, start without a value, so an untouched field can be told
    // from an entered zero.
    EXPECT_FALSE(p.remainedCargo || p.lcf || p.autoData || p.fileUrlData);
    ASSERT_EQ(ports->rowCount(), 1);
    const RecordRow &card = ports->listModel()->row(0);
    EXPECT_TRUE(card.results.isEmpty());
    EXPECT_EQ(card.date, "07-03-2025");
}

// The other results are non-zero throughout, so fwdDraft alone decides whether the card shows its
// results.
TEST_F(CargoToolListsTest, CardShowsTheResultsUnlessOneIsZero) {
    struct Case {
        std::optional<double> fwd;
        bool shown;
    };
    // A missing value hides the results just as 0.0 does, but -0.0 shows them. Since -0.0 == 0.0
    // is true in C++, a plain comparison with zero in the card would hide that case and fail here.
    for (const Case &c : {Case{7.944, true}, Case{0.0, false}, Case{-0.0, true}, Case{std::nullopt, false}}) {
        CargoTrimmingPort p;
        p.title = "Santos";
        p.created = "07-03-2025";
        p.chChoiceFirst = "CH 7";
        p.chChoiceSecond = "CH 3";
        p.chFirst = 550.0;
        p.chSecond = 450.0;
        p.fwdDraft = c.fwd;
        p.aftDraft = 8.944;
        CargoTrimmingPortCard card(p);
        EXPECT_EQ(card.hasResults(), c.shown);
        if (c.shown) {
            // The order is first hold, its amount, second hold, its amount, then the forward and
            // aft drafts. Calling value() is fine here because the case without a number is not a
            // shown one; for -0.0 the expected text is "-0.0".
            EXPECT_EQ(card.resultTexts(), (QStringList{"CH 7", "550.0", "CH 3", "450.0",
                                                       CargoTrimmingPortCard::numberText(c.fwd).value(), "8.944"}));
        }
    }
    // What a screen reader says of the card has words, not the icons' private-use glyphs.
    CargoTrimmingPort p;
    p.title = "Santos";
    p.created = "07-03-2025";
    p.chChoiceFirst = "CH 7";
    p.chChoiceSecond = "CH 3";
    p.chFirst = 550.0;
    p.chSecond = 450.0;
    p.fwdDraft = 7.9;
    p.aftDraft = 8.9;
    RecordListModel model;
    // The card is turned into a row and read back through the model, since the accessible texts
    // are model roles that a screen reader asks for.
    model.setRows({CargoTrimmingPortCard(p).row()});
    const QString name = model.index(0).data(Qt::AccessibleTextRole).toString();
    const QString description = model.index(0).data(Qt::AccessibleDescriptionRole).toString();
    EXPECT_EQ(name, "Santos");
    EXPECT_TRUE(description.contains("CH 7 - 550.0")) << description.toStdString();
    EXPECT_TRUE(description.contains("07-03-2025")) << description.toStdString();
    for (QChar ch : name + description) EXPECT_FALSE(ch.category() == QChar::Other_PrivateUse);
    EXPECT_EQ(CargoTrimmingPortCard::numberText(-0.0), "-0.0");
    // Whole numbers keep one decimal, where QString::number would give a bare "12", and the sign
    // of a negative zero is kept as well.
    EXPECT_EQ(CargoTrimmingPortCard::numberText(12.0), "12.0");
}

TEST_F(CargoToolListsTest, PortCardOpensTheCaseAfterAPause) {
    auto *ports = nav()->open<CargoTrimmingPortListScreen>(42);
    ASSERT_TRUE(ports->controller()->addPort(42));
    settle();
    tapRow(ports->listView(), 0);
    // Right after the tap the list is still the current page. The pause runs on the test clock, so
    // the case opens when the clock is advanced by 100, with no real waiting.
    EXPECT_EQ(nav()->currentPage(), ports);
    (**clock_).advance(100);
    auto *screen = qobject_cast<CargoTrimmingPortScreen *>(nav()->currentPage());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->port().shipId, 42);
}

using StowageToolListsTest = ShipPortPagesTest;

TEST_F(StowageToolListsTest, HomeTilesOpenTheTwoShipLists) {
    // Pages can be opened by name only once their factories are registered, so both calls come
    // before the loop.
    registerCargoTrimmingPages();
    registerStowagePlanPages();
    for (const char *name : {"CargoTrimmingShipListScreen", "StowagePlanShipListScreen"}) {
        ASSERT_TRUE(hasPageFactory(name)) << name;
        ASSERT_TRUE(openPageByName(name)) << name;
        // The route is a slash and the page name, for example "/StowagePlanShipListScreen".
        EXPECT_EQ(nav()->currentRoute(), QStringLiteral("/") + name);
        EXPECT_TRUE(qobject_cast<ToolShipListScreen *>(nav()->currentPage())) << name;
        // Closes the list again, so the second name is opened from the same starting page as the
        // first.
        closeCurrentRoute();
        settle();
    }
}

TEST_F(StowageToolListsTest, PortCardShowsTheTitleAndOpensThePortWithItsKey) {
    auto *ports = nav()->open<StowagePlanPortListScreen>(7);
    ports->controller()->portNameField.setText("Rotterdam");
    ASSERT_TRUE(ports->controller()->addPort(7));
    auto *controller = static_cast<StowagePlanController *>(ports->controller());
    const StowagePlanPort stored = controller->portsOfShip(7).front();
    // id, shipId, title and created; the dates, the factor and the nine weights without a value.
    StowagePlanPort expected;
    // The id is made at run time, so it is copied from the stored port, and the check below makes
    // sure that it is not zero.
    expected.id = stored.id;
    expected.shipId = 7;
    expected.title = "Rotterdam";
    expected.created = "07-03-2025";
    EXPECT_NE(stored.id, 0);
    // The whole record is compared, so a new port that came with any other field filled in would
    // fail, with the stored record printed in the message.
    EXPECT_EQ(stored, expected) << stored.toString().toStdString();
    ASSERT_EQ(ports->rowCount(), 1);
    const RecordRow &card = ports->listModel()->row(0);
    EXPECT_EQ(card.title, "Rotterdam");
    // This tool's row carries the title alone, while a cargo trimming row also shows its date.
    EXPECT_FALSE(card.value);
    EXPECT_FALSE(card.date);
    tapRow(ports->listView(), 0);
    (**clock_).advance(100);
    auto *screen = qobject_cast<StowagePlanPortScreen *>(nav()->currentPage());
    ASSERT_TRUE(screen);
    // The title comes from the stored record, so seeing it on the page shows that the tapped port
    // was the one opened.
    EXPECT_EQ(screen->title(), "Rotterdam");
}

}  // namespace
}  // namespace orrin::test
