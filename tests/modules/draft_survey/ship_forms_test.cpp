// The add-ship and edit-ship pages driven through their widgets: what a
// save stores, the rules of the draft-mark positions, the refused forms,
// the edit that keeps the ship's key and id, and the delete icon.
#include "ship_port_pages_fixture.h"
#include "tab_walk.h"

#include "app/controls/colored_button.h"
#include "app/ui/dialogs.h"
#include "record_list_driver.h"
#include "modules/draft_survey/draft_survey_ship_list_screen.h"
#include "modules/draft_survey/ship_add_screen.h"
#include "modules/draft_survey/ship_controller.h"
#include "modules/draft_survey/ship_edit_controller.h"
#include "modules/draft_survey/ship_edit_screen.h"
#include "modules/draft_survey/ship_form.h"
#include "modules/draft_survey/ship_lcf_reference_dropdown.h"
#include "modules/draft_survey/ship_mark_position_choice.h"

#include <QAccessible>
#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace orrin::test {
namespace {

// One row of draft-mark input. The distance is text, not a number, so that a test can also type
// nothing or something unusual.
struct MarkEntry {
    MarkSite site;
    QString distance;
    QString position;  // empty: none chosen
};

// The defaults make a complete form that saves. A refused-form test spoils a single part of it, so
// the message it finds comes from that part.
struct ShipEntry {
    QString title = QStringLiteral("Orrin Star");
    QString lightShip = QStringLiteral("4500");
    QString lbp = QStringLiteral("120");
    int lcfDownPresses = 1;  // 1: "From AFT", 2: "From Middle"
    // Tests replace entries by index: 0 forward, 1 midship, 2 aft. fill() goes by the site inside
    // the entry, so a replacement has to name its site again.
    MarkEntry marks[3] = {{MarkSite::Forward, QStringLiteral("0"), QStringLiteral("Exact on FP")},
                          {MarkSite::Midship, QStringLiteral("-1.5"), QStringLiteral("Behind MP")},
                          {MarkSite::Aft, QStringLiteral("3"), QStringLiteral("Front of AP")}};
};

// Reads the choices on show, which depend on the distance: one "Exact on" choice at 0, the "Front
// of" and "Behind" pair otherwise.
QStringList shownTexts(ShipMarkPositionChoice *choice) {
    QStringList out;
    for (QRadioButton *r : choice->shownChoices()) out << r->text();
    return out;
}

// Looks at shown choices alone. A side that is remembered while its button is hidden does not
// appear here; the tests read it from the controller instead.
QStringList checkedTexts(ShipMarkPositionChoice *choice) {
    QStringList out;
    for (QRadioButton *r : choice->shownChoices())
        if (r->isChecked()) out << r->text();
    return out;
}

// No ship is stored beforehand, so ships() holds just what a test saved or stored itself.
class ShipFormsTest : public ShipPortPagesTest {
protected:
    DraftSurveyShipListScreen *openList() {
        nav()->open<DraftSurveyShipListScreen>();
        return current<DraftSurveyShipListScreen>();
    }
    // Presses the add button of the list on top, or opens a new list first when another page is on
    // top. Reusing the list matters to the test that goes back and returns to a half-typed form.
    DraftSurveyShipAddScreen *openAddPage() {
        auto *list = current<DraftSurveyShipListScreen>();
        if (!list) list = openList();
        QTest::mouseClick(list->addButton(), Qt::LeftButton);
        return current<DraftSurveyShipAddScreen>();
    }
    // Types in the order a user would. Within a mark the distance comes before the position,
    // because the distance decides which choices are shown and can be clicked.
    static void fill(ShipForm *form, const ShipEntry &e) {
        typeInto(form->titleField(), e.title);
        typeInto(form->lightShipField(), e.lightShip);
        typeInto(form->lbpField(), e.lbp);
        QComboBox *combo = form->lcfReference()->comboBox();
        // The presses count from the current selection. On a new form nothing is selected, so one
        // press takes the first entry, two the second, and zero leaves the reference missing.
        for (int i = 0; i < e.lcfDownPresses; ++i) QTest::keyClick(combo, Qt::Key_Down);
        for (const MarkEntry &m : e.marks) {
            typeInto(form->markField(m.site), m.distance);
            // With an empty position no choice is clicked, so a side chosen earlier on the same
            // form survives fill().
            if (!m.position.isEmpty()) QTest::mouseClick(form->markPositions(m.site)->choice(m.position), Qt::LeftButton);
        }
    }
    static void save(ShipForm *form) { QTest::mouseClick(form->saveButton(), Qt::LeftButton); }
    // A fresh copy of the stored records on each call; a vector taken before a save does not show
    // its result.
    static std::vector<Ship> ships() { return recordBox<Ship>().values(); }
};

TEST_F(ShipFormsTest, AddStoresTheShipAsTypedAndEmptiesTheForm) {
    DraftSurveyShipAddScreen *page = openAddPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "Add ship");
    ShipEntry e;
    e.title = QStringLiteral("  Orrin Star ");
    // Two presses select the second entry, which is stored by its text "From Middle".
    e.lcfDownPresses = 2;
    fill(page->form(), e);
    save(page->form());

    // Checked before the records: the list being on top again shows that the save was accepted.
    ASSERT_NE(current<DraftSurveyShipListScreen>(), nullptr) << "the page closes after the save";
    const std::vector<Ship> stored = ships();
    ASSERT_EQ(stored.size(), 1u);
    const Ship &s = stored[0];
    EXPECT_TRUE(s.storedKey->textValue().startsWith("07032025")) << s.storedKey->textValue().toStdString();
    // The digits of now (16: the day is below 10); an id handed out before in this run moves up.
    EXPECT_TRUE(QString::number(s.id).startsWith("7032025101530")) << s.id;
    EXPECT_EQ(QString::number(s.id).size(), 16);
    EXPECT_EQ(s.title, "Orrin Star") << "stored without the blanks around it";
    // Typed text is stored as numbers. The figures used here (4500, 120, -1.5, 3) have exact
    // binary forms, so plain equality is enough.
    EXPECT_EQ(s.lightShip, 4500.0);
    EXPECT_EQ(s.lbp, 120.0);
    EXPECT_EQ(s.fromAFTorMiddle, "From Middle");
    EXPECT_EQ(s.dFMarkValue, 0.0);
    EXPECT_EQ(s.dFMarkSelect, "Exact on FP");
    EXPECT_EQ(s.dMMarkValue, -1.5);
    EXPECT_EQ(s.dMMarkSelect, "Behind MP");
    EXPECT_EQ(s.dAMarkValue, 3.0);
    EXPECT_EQ(s.dAMarkSelect, "Front of AP");
    // Without a picked workbook the text "NONE" is stored, not an empty path.
    EXPECT_EQ(s.urlFile, QString("NONE"));
    EXPECT_EQ(s.created, "07-03-2025");
    ASSERT_EQ(current<DraftSurveyShipListScreen>()->rowCount(), 1);

    // The next add starts empty: no LCF, no workbook, each mark only "Exact on ..." unselected.
    DraftSurveyShipAddScreen *again = openAddPage();
    ASSERT_NE(again, nullptr);
    ShipForm *form = again->form();
    EXPECT_EQ(form->titleField()->text(), "");
    EXPECT_EQ(form->lbpField()->text(), "");
    // Index -1 is a combo box with nothing selected, which a save refuses.
    EXPECT_EQ(form->lcfReference()->comboBox()->currentIndex(), -1);
    // isVisibleTo(form) asks whether the mark would show inside the form, whatever the state of
    // the window around it.
    EXPECT_FALSE(form->loadedMark()->isVisibleTo(form));
    for (MarkSite site : ShipFormController::kMarkSites) {
        EXPECT_EQ(form->markField(site)->text(), "");
        // An empty distance counts as 0, so the single "Exact on" choice is shown, and it is not
        // preselected.
        EXPECT_EQ(shownTexts(form->markPositions(site)).size(), 1);
        EXPECT_TRUE(checkedTexts(form->markPositions(site)).isEmpty());
    }
}

// Tab through the form as it is read, before and after it is filled: each
// mark's choices (one stop, a group of radio buttons) sit between its
// distance and the next distance, and the focus leaves the form after Save.
TEST_F(ShipFormsTest, TabWalksTheFormInReadingOrder) {
    ShipForm *form = openAddPage()->form();
    // Name, numbers, files and Save hold the same stops before and after filling; only the middle
    // part with the marks changes.
    const QStringList head = {"Name ship", "Lightship", "LBP"};
    const QStringList tail = {"Download (Example) - Hydrostatic.xlsx", "Upload - Hydrostatic.xlsx", "Save ship"};
    const QStringList empty = {"LCF in hydrostatic tables", "dF", "Exact on FP", "dM", "Exact on MP", "dA", "Exact on AP"};
    EXPECT_EQ(testing::tabWalk(form), head + empty + tail);
    fill(form, ShipEntry{});
    // A group's one stop is its checked button. At -1.5 with "Behind MP" chosen the stop is the
    // second choice shown, not the first.
    const QStringList filled = {"LCF in hydrostatic tables", "dF", "Exact on FP", "dM", "Behind MP", "dA", "Front of AP"};
    EXPECT_EQ(testing::tabWalk(form), head + filled + tail);
    // Backwards the same way.
    const QList<QWidget *> stops = testing::tabStops(form);
    // QList::last() must not be called on an empty list.
    ASSERT_FALSE(stops.isEmpty());
    // Starts at the last stop and walks backwards. Turned round, the result has to equal the
    // forward walk, so a stop reached in one direction only would show up.
    QStringList back = testing::tabWalk(form, stops.last(), true);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, testing::tabWalk(form));
    // The choices are radio buttons to assistive technology, the checked one
    // told as checked.
    QRadioButton *behind = form->markPositions(MarkSite::Midship)->choice("Behind MP");
    // Asks the accessibility layer rather than the widget, since the role and state it reports are
    // what a screen reader announces.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(behind);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
    EXPECT_TRUE(a->state().checked);
}

// A distance typed or cleared swaps the choices shown; Tab from the distance
// still reaches them, whichever choice had the focus before (Qt gives a group
// of radio buttons one Tab stop, moved by the focus).
TEST_F(ShipFormsTest, TabFromTheDistanceReachesTheChoicesItShows) {
    const struct {
        const char *before;  // typed, then Tab walked onto the choice shown
        const char *after;   // typed next
        const char *reached;  // Tab from the distance
    } cases[] = {
        {"", "2.5", "Front of FP"},
        {"2", "0", "Exact on FP"},
        {"-1", "", "Exact on FP"},
        {"0", "3", "Front of FP"},
    };
    // Each case ends on its add page, so openAddPage() finds no list on top in the next one and
    // opens a new list and form over it.
    for (const auto &c : cases) {
        ShipForm *form = openAddPage()->form();
        AppInputField *distance = form->markField(MarkSite::Forward);
        typeInto(distance, QString::fromLatin1(c.before));
        // The stops are counted from the distance itself: index 0 is the field, index 1 the first
        // stop after it.
        const QList<QWidget *> first = testing::tabStops(form, distance->lineEdit());
        ASSERT_GE(first.size(), 2) << c.before;
        // value(0) gives null when no choice is shown, so the comparison fails instead of reading
        // past the list.
        EXPECT_EQ(first[1], form->markPositions(MarkSite::Forward)->shownChoices().value(0)) << c.before;
        typeInto(distance, QString::fromLatin1(c.after));
        // For "2" then "0" the focus had been on "Front of FP", which is now hidden. The group's
        // stop has to move to "Exact on FP", or Tab would skip the choices.
        const QStringList walk = testing::tabWalk(form, distance->lineEdit());
        ASSERT_GE(walk.size(), 2) << c.before << " then " << c.after;
        EXPECT_EQ(walk[1], QString::fromLatin1(c.reached)) << c.before << " then " << c.after;
    }
}

TEST_F(ShipFormsTest, MarkChoicesFollowTheTypedDistance) {
    // All distances go into one form in turn, so each case also tests the change from the one
    // before, such as from "-1.5" back to an empty field.
    ShipForm *form = openAddPage()->form();
    // The sign plays no part in which choices appear: 2 and -1.5 show the same pair. The number
    // counts and not its spelling, so "0.0" acts like "0".
    const struct {
        const char *typed;
        QStringList shown;
    } cases[] = {
        {"0", {"Exact on FP"}},
        {"2", {"Front of FP", "Behind FP"}},
        {"-1.5", {"Front of FP", "Behind FP"}},
        {"", {"Exact on FP"}},
        {"0.0", {"Exact on FP"}},
    };
    for (const auto &c : cases) {
        typeInto(form->markField(MarkSite::Forward), QString::fromLatin1(c.typed));
        EXPECT_EQ(shownTexts(form->markPositions(MarkSite::Forward)), c.shown) << "typed " << c.typed;
    }
}

// Retyping a distance passes through an empty field (0): the chosen side
// stays, shows again once the distance is off the perpendicular, and is what
// a save at 0 stores.
TEST_F(ShipFormsTest, PositionIsKeptWhileTheDistanceIsRetyped) {
    DraftSurveyShipAddScreen *page = openAddPage();
    ShipForm *form = page->form();
    // The controller tells what is remembered and the widget what is shown. At 0 the two differ,
    // which is the point of this test.
    DraftSurveyShipController *c = page->controller();
    ShipMarkPositionChoice *aft = form->markPositions(MarkSite::Aft);
    AppInputField *distance = form->markField(MarkSite::Aft);

    typeInto(distance, "3");
    QTest::mouseClick(aft->choice("Behind AP"), Qt::LeftButton);
    EXPECT_EQ(c->dAMarkSelect(), "Behind AP");
    EXPECT_EQ(checkedTexts(aft), QStringList{"Behind AP"});

    // Backspace by backspace to nothing, then the new figure.
    distance->lineEdit()->setFocus();
    // Puts the cursor at the end without selecting, so that a single Backspace removes the "3" and
    // leaves the field empty.
    distance->lineEdit()->end(false);
    QTest::keyClick(distance->lineEdit(), Qt::Key_Backspace);
    // An empty field reads as 0.0 in the controller, although a save would refuse the empty text.
    EXPECT_EQ(c->dAMarkValue(), 0.0);
    EXPECT_EQ(shownTexts(aft), QStringList{"Exact on AP"});
    EXPECT_TRUE(checkedTexts(aft).isEmpty()) << "no shown choice is selected at 0";
    EXPECT_EQ(c->dAMarkSelect(), "Behind AP");
    QTest::keyClicks(distance->lineEdit(), "4.5");
    EXPECT_EQ(c->dAMarkSelect(), "Behind AP");
    // The side is checked again without a new click, because it was remembered while its button
    // was hidden.
    EXPECT_EQ(checkedTexts(aft), QStringList{"Behind AP"});

    // At 0 the earlier side is stored as it is.
    typeInto(distance, "0");
    EXPECT_EQ(c->dAMarkSelect(), "Behind AP");
    ShipEntry e;
    // The empty position makes fill() skip the aft choices. The stored "Behind AP" therefore comes
    // from the click made at distance 3.
    e.marks[2] = {MarkSite::Aft, "0", ""};
    fill(form, e);
    save(form);
    const std::vector<Ship> stored = ships();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].dAMarkValue, 0.0);
    // A ship can therefore be stored with distance 0 and a side other than "Exact on AP"; code
    // that reads the record must expect this pair.
    EXPECT_EQ(stored[0].dAMarkSelect, "Behind AP");
}

// "Exact on" chosen at 0 is no side: a distance typed afterwards needs one.
TEST_F(ShipFormsTest, ADistanceOffThePerpendicularStillNeedsItsSide) {
    DraftSurveyShipAddScreen *page = openAddPage();
    ShipForm *form = page->form();
    DraftSurveyShipController *c = page->controller();
    ShipMarkPositionChoice *aft = form->markPositions(MarkSite::Aft);
    ShipEntry e;
    // The aft mark is first completed at 0, where "Exact on AP" is the choice on show.
    e.marks[2] = {MarkSite::Aft, "0", "Exact on AP"};
    fill(form, e);
    typeInto(form->markField(MarkSite::Aft), "2");
    EXPECT_EQ(c->dAMarkSelect(), "Exact on AP") << "never reset";
    // At 2 the pair "Front of AP" and "Behind AP" is shown. The remembered "Exact on AP" matches
    // neither, so none is checked.
    EXPECT_TRUE(checkedTexts(aft).isEmpty());
    save(form);
    EXPECT_EQ(current<DraftSurveyShipAddScreen>(), page) << "the page stays open";
    // The remembered text alone must not satisfy the check, or a mark 2 off the perpendicular
    // would be stored as exactly on it.
    EXPECT_TRUE(ships().empty());
    EXPECT_EQ(aft->errorLabel()->text(), "Obligatory field");
    QTest::mouseClick(aft->choice("Front of AP"), Qt::LeftButton);
    save(form);
    const std::vector<Ship> stored = ships();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].dAMarkValue, 2.0);
    EXPECT_EQ(stored[0].dAMarkSelect, "Front of AP");
}

TEST_F(ShipFormsTest, MarksOnTheirPerpendicularMayStayUnset) {
    ShipEntry e;
    for (MarkEntry &m : e.marks) {
        m.distance = QStringLiteral("0");
        // No choice is clicked for any of the three marks, which is allowed because each distance
        // is 0.
        m.position.clear();
    }
    DraftSurveyShipAddScreen *page = openAddPage();
    fill(page->form(), e);
    save(page->form());
    const std::vector<Ship> stored = ships();
    ASSERT_EQ(stored.size(), 1u);
    // A position never chosen is stored as the text "NONE", not as "Exact on ..." and not as an
    // empty string.
    EXPECT_EQ(stored[0].dFMarkSelect, "NONE");
    EXPECT_EQ(stored[0].dMMarkSelect, "NONE");
    EXPECT_EQ(stored[0].dAMarkSelect, "NONE");
}

TEST_F(ShipFormsTest, RefusesAnIncompleteFormWithTheFieldsMessage) {
    using Message = std::function<QString(ShipForm *)>;
    // A case is one change to a complete entry, the place where the message must appear, and its
    // text. LBP has two places: an empty field reports in the field itself, a value of 0 or below
    // in a label of its own.
    const struct {
        const char *name;
        std::function<void(ShipEntry &)> change;
        Message message;
        QString expected;
    } cases[] = {
        {"empty name", [](ShipEntry &e) { e.title.clear(); },
         [](ShipForm *f) { return f->titleField()->errorText(); }, "Obligatory field"},
        {"name of blanks passes the name check but LBP 0 fails",
         [](ShipEntry &e) { e.title = "  "; e.lbp = "0"; },
         [](ShipForm *f) { return f->lbpErrorLabel()->text(); }, "LBP must be greater than 0"},
        {"negative LBP", [](ShipEntry &e) { e.lbp = "-5"; },
         [](ShipForm *f) { return f->lbpErrorLabel()->text(); }, "LBP must be greater than 0"},
        {"empty LBP", [](ShipEntry &e) { e.lbp.clear(); },
         [](ShipForm *f) { return f->lbpField()->errorText(); }, "Obligatory field"},
        {"lone minus as light ship", [](ShipEntry &e) { e.lightShip = "-"; },
         [](ShipForm *f) { return f->lightShipField()->errorText(); }, "Enter a valid number"},
        {"no LCF reference", [](ShipEntry &e) { e.lcfDownPresses = 0; },
         [](ShipForm *f) { return f->lcfReference()->errorLabel()->text(); }, "Obligatory field"},
        {"forward mark off FP without a side", [](ShipEntry &e) { e.marks[0] = {MarkSite::Forward, "2", ""}; },
         [](ShipForm *f) { return f->markPositions(MarkSite::Forward)->errorLabel()->text(); }, "Obligatory field"},
        {"empty midship distance", [](ShipEntry &e) { e.marks[1] = {MarkSite::Midship, "", ""}; },
         [](ShipForm *f) { return f->markField(MarkSite::Midship)->errorText(); }, "Obligatory field"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DraftSurveyShipAddScreen *page = openAddPage();
        ASSERT_NE(page, nullptr);
        ShipEntry e;
        // The change is made before fill(), so the form is typed once, already with its fault.
        c.change(e);
        fill(page->form(), e);
        save(page->form());
        EXPECT_EQ(current<DraftSurveyShipAddScreen>(), page) << "the page stays open";
        // No case ever saves a ship, so the box is expected to be empty throughout the loop.
        EXPECT_TRUE(ships().empty());
        EXPECT_EQ(c.message(page->form()), c.expected);
        // Compared with the text as typed: for the name of blanks the field still holds both
        // blanks, untrimmed.
        EXPECT_EQ(page->form()->titleField()->text(), e.title) << "nothing is emptied";
        // A fresh list (and with it a fresh form) for the next case.
        nav()->pop();
        // The first pop leaves the add page, the second the list. With the list still open the
        // next case would meet what this one typed.
        nav()->pop();
        settle();
    }
}

// What assistive technology meets after a refused save: the focus on the
// first refused field, which says why as its description (the message
// under it is a separate label), and says nothing more once put right.
TEST_F(ShipFormsTest, ARefusedFieldSaysWhyToAssistiveTechnology) {
    // Reads the accessible description, which is separate from the accessible name: the name says
    // which field it is, the description what is wrong with it.
    auto described = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); };
    // Each case names the widget that takes the input, not the wrapper around it, as that is the
    // one a screen reader lands on.
    const struct {
        const char *name;
        std::function<void(ShipEntry &)> change;
        std::function<QWidget *(ShipForm *)> refused;
        std::function<void(ShipForm *)> putRight;
    } cases[] = {
        {"empty name", [](ShipEntry &e) { e.title.clear(); },
         [](ShipForm *f) { return f->titleField()->editor(); },
         [](ShipForm *f) { QTest::keyClicks(f->titleField()->editor(), "Aurora"); }},
        {"no LCF reference", [](ShipEntry &e) { e.lcfDownPresses = 0; },
         [](ShipForm *f) { return static_cast<QWidget *>(f->lcfReference()->comboBox()); },
         [](ShipForm *f) { f->lcfReference()->comboBox()->setCurrentIndex(0); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DraftSurveyShipAddScreen *page = openAddPage();
        ASSERT_NE(page, nullptr);
        ShipEntry e;
        c.change(e);
        fill(page->form(), e);
        save(page->form());
        QWidget *refused = c.refused(page->form());
        EXPECT_EQ(described(refused), "Obligatory field");
        // The std::string makes this compare the characters, not the two pointers. Where the focus
        // lands is checked for the name field alone.
        if (std::string(c.name) == "empty name") {
            EXPECT_EQ(QApplication::focusWidget(), refused) << "the focus lands on the refused field";
            EXPECT_EQ(QAccessible::queryAccessibleInterface(refused)->text(QAccessible::Name), "Name ship");
        }
        // Mends the field without another save, so the description has to go away through the
        // change itself.
        c.putRight(page->form());
        settle();
        // QString() compares equal to any empty string, so this asks for no description at all.
        EXPECT_EQ(described(refused), QString());
        nav()->pop();
        nav()->pop();
        settle();
    }
}

TEST_F(ShipFormsTest, ChoosingTheMissingSideClearsItsMessage) {
    DraftSurveyShipAddScreen *page = openAddPage();
    ShipEntry e;
    // Distance 3 is off the perpendicular and no side is chosen, which makes the aft mark the one
    // incomplete part.
    e.marks[2] = {MarkSite::Aft, "3", ""};
    fill(page->form(), e);
    save(page->form());
    ShipMarkPositionChoice *aft = page->form()->markPositions(MarkSite::Aft);
    EXPECT_EQ(aft->errorLabel()->text(), "Obligatory field");
    QTest::mouseClick(aft->choice("Front of AP"), Qt::LeftButton);
    // The message goes with the click, before the next save checks the form again.
    EXPECT_EQ(aft->errorLabel()->text(), "");
    save(page->form());
    EXPECT_EQ(ships().size(), 1u);
}

TEST_F(ShipFormsTest, TwoShipsAddedInOneInstantGetTheirOwnKeysAndIds) {
    // The clock is not moved between the two saves, so keys and ids taken from the time alone
    // would coincide and the second ship would overwrite the first.
    for (const char *name : {"First", "Second"}) {
        DraftSurveyShipAddScreen *page = openAddPage();
        ShipEntry e;
        e.title = QString::fromLatin1(name);
        fill(page->form(), e);
        save(page->form());
    }
    const std::vector<Ship> stored = ships();
    ASSERT_EQ(stored.size(), 2u);
    // Dereferenced, so the keys themselves are compared.
    EXPECT_NE(*stored[0].storedKey, *stored[1].storedKey);
    EXPECT_NE(stored[0].id, stored[1].id);
}

TEST_F(ShipFormsTest, BackKeepsWhatWasTypedWhileTheListIsOpen) {
    DraftSurveyShipAddScreen *page = openAddPage();
    typeInto(page->form()->titleField(), "Half typed");
    typeInto(page->form()->markField(MarkSite::Forward), "2");
    QTest::mouseClick(page->form()->markPositions(MarkSite::Forward)->choice("Behind FP"), Qt::LeftButton);
    // Leaves through the back button without saving. The list below stays open, and the next add
    // page opened from it still has the typed values.
    QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
    settle();
    DraftSurveyShipAddScreen *again = openAddPage();
    EXPECT_EQ(again->form()->titleField()->text(), "Half typed");
    // The chosen side comes back along with its distance: "Behind FP" can be shown as checked only
    // while the distance is not 0.
    EXPECT_EQ(checkedTexts(again->form()->markPositions(MarkSite::Forward)), QStringList{"Behind FP"});
    EXPECT_TRUE(ships().empty());
}

TEST_F(ShipFormsTest, HydrostaticButtonsRunTheirHooksAndTheWorkbookIsStored) {
    DraftSurveyShipAddScreen *page = openAddPage();
    ShipForm *form = page->form();
    // Without hooks the buttons do nothing.
    QTest::mouseClick(form->downloadButton(), Qt::LeftButton);
    QTest::mouseClick(form->uploadButton(), Qt::LeftButton);
    EXPECT_FALSE(form->loadedMark()->isVisibleTo(form));

    int downloads = 0;
    page->controller()->downloadHydrostaticTemplateHook = [&] { ++downloads; };
    // Stands in for the file picker. It sets the path, which the save later stores, and the flag
    // for a loaded workbook.
    page->controller()->pickHydrostaticFileHook = [](ShipFormController &c) {
        c.urlFile.set(QStringLiteral("copies/Hydrostatic.xlsx"));
        c.hydrostaticFileLoaded.set(true);
    };
    QTest::mouseClick(form->downloadButton(), Qt::LeftButton);
    EXPECT_EQ(downloads, 1);
    QTest::mouseClick(form->uploadButton(), Qt::LeftButton);
    EXPECT_TRUE(form->loadedMark()->isVisibleTo(form));

    // Filling in the rest of the form must not disturb the workbook picked before it.
    fill(form, ShipEntry{});
    save(form);
    ASSERT_EQ(ships().size(), 1u);
    EXPECT_EQ(ships()[0].urlFile, QString("copies/Hydrostatic.xlsx"));
}

TEST_F(ShipFormsTest, EditLoadsTheShipAndKeepsItsKeyAndId) {
    const QString key = QStringLiteral("01032025101010000");
    // The id is the key read as a number: "01032025101010000" has 17 characters, the id 16 digits,
    // as the leading zero is gone.
    storeShip(key, 1032025101010000LL, QStringLiteral("Old Name"));
    DraftSurveyShipListScreen *list = openList();
    ASSERT_EQ(list->rowCount(), 1);
    clickEdit(list->listView(), 0);
    auto *page = current<DraftSurveyShipEditScreen>();
    ASSERT_NE(page, nullptr);
    settle();  // the ready hook loads the ship

    ShipForm *form = page->form();
    EXPECT_EQ(page->title(), "Old Name");
    EXPECT_EQ(form->titleField()->text(), "Old Name");
    // Loaded numbers are shown with a decimal, "4500.0", although a user may type "4500".
    EXPECT_EQ(form->lightShipField()->text(), "4500.0");
    EXPECT_EQ(form->lbpField()->text(), "120.0");
    EXPECT_EQ(form->lcfReference()->comboBox()->currentText(), "From AFT");
    EXPECT_EQ(form->markField(MarkSite::Forward)->text(), "0.0");
    EXPECT_EQ(checkedTexts(form->markPositions(MarkSite::Forward)), QStringList{"Exact on FP"});
    EXPECT_EQ(form->markField(MarkSite::Midship)->text(), "1.5");
    EXPECT_EQ(checkedTexts(form->markPositions(MarkSite::Midship)), QStringList{"Behind MP"});
    EXPECT_EQ(checkedTexts(form->markPositions(MarkSite::Aft)), QStringList{"Front of AP"});
    EXPECT_FALSE(form->loadedMark()->isVisibleTo(form));

    typeInto(form->titleField(), "New Name");
    // The page title keeps the stored name while the field is edited.
    EXPECT_EQ(page->title(), "Old Name");
    (*clock_)->setNow(QDateTime(QDate(2025, 3, 8), QTime(9, 0)));
    save(form);

    ASSERT_NE(current<DraftSurveyShipListScreen>(), nullptr);
    const std::vector<Ship> stored = ships();
    ASSERT_EQ(stored.size(), 1u);
    // The save replaces the record in place. A new key would leave two ships, and a new id would
    // cut the ship off from its ports, which refer to it by id.
    EXPECT_EQ(stored[0].storedKey->textValue(), key);
    EXPECT_EQ(stored[0].id, 1032025101010000LL);
    EXPECT_EQ(stored[0].title, "New Name");
    // A mark nobody touched goes through loading and saving unchanged.
    EXPECT_EQ(stored[0].dMMarkSelect, "Behind MP");
    // Unlike key and id, created is renewed by the edit: the clock stood at 8 March when Save was
    // pressed.
    EXPECT_EQ(stored[0].created, "08-03-2025");
    ASSERT_EQ(current<DraftSurveyShipListScreen>()->rowCount(), 1);
}

TEST_F(ShipFormsTest, EditShowsTheStoredWorkbook) {
    Ship s = storeShip(QStringLiteral("k1"), 11, QStringLiteral("With table"));
    s.urlFile = QStringLiteral("copies/Hydrostatic.xlsx");
    // Written under the same key, so it replaces the ship stored just above instead of adding
    // another.
    ASSERT_TRUE(recordBox<Ship>().put(BoxKey(QStringLiteral("k1")), s).ok());
    openList();
    // The page gets the record as read back from the box, with the workbook path in it.
    nav()->open<DraftSurveyShipEditScreen>(*recordBox<Ship>().get(BoxKey(QStringLiteral("k1"))));
    settle();
    auto *page = current<DraftSurveyShipEditScreen>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->form()->loadedMark()->isVisibleTo(page->form()));
    EXPECT_EQ(page->controller()->urlFile(), "copies/Hydrostatic.xlsx");
}

TEST_F(ShipFormsTest, SaveOfAShipDeletedMeanwhileStoresNothing) {
    const Ship s = storeShip(QStringLiteral("k1"), 11, QStringLiteral("Gone"));
    openList();
    nav()->open<DraftSurveyShipEditScreen>(s);
    settle();
    auto *page = current<DraftSurveyShipEditScreen>();
    // The record goes away while the page still holds its loaded copy, so the form itself is
    // complete and would otherwise be accepted.
    ASSERT_TRUE(deleteRecord(recordBox<Ship>(), BoxKey(QStringLiteral("k1"))).ok());
    save(page->form());
    EXPECT_EQ(current<DraftSurveyShipEditScreen>(), page);
    // Writing the copy back under its old key would bring the deleted ship back.
    EXPECT_TRUE(ships().empty());
}

TEST_F(ShipFormsTest, DeleteIconDeletesTheShipAtOnceAndKeepsItsPorts) {
    const Ship s = storeShip(QStringLiteral("k1"), 11, QStringLiteral("Doomed"));
    storePort(QStringLiteral("p1"), 21, 11, QStringLiteral("Rotterdam"));
    openList();
    nav()->open<DraftSurveyShipEditScreen>(s);
    settle();
    auto *page = current<DraftSurveyShipEditScreen>();
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    // No dialog opens here, unlike the delete action of the ship list, which asks first.
    EXPECT_EQ(DialogHost::count(), 0);
    ASSERT_NE(current<DraftSurveyShipListScreen>(), nullptr);
    EXPECT_TRUE(ships().empty());
    EXPECT_TRUE(current<DraftSurveyShipListScreen>()->rowCount() == 0);
    // The port's shipId is 11, the id of the deleted ship; the port stays stored all the same.
    EXPECT_EQ(recordBox<Port>().length(), 1);
}

}  // namespace
}  // namespace orrin::test
