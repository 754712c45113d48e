// The main-engine power, squat and UKC, propeller slip and unit converter
// pages driven through their real widgets: typing into the fields, reading
// the result boxes, the panel button, the drop-downs, reset, the
// accessibility tree and the tab chain.
#include "calculator_pages_fixture.h"

#include "app/calculator_pages.h"
#include "app/controls/app_bar.h"
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/result_box.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/navigator.h"
#include "modules/calculators/choice_dropdown.h"
#include "modules/calculators/me_power/me_power_screen.h"
#include "modules/calculators/panel_toggle.h"
#include "modules/calculators/slip/slip_screen.h"
#include "modules/calculators/squat_ukc/squat_ukc_controller.h"
#include "modules/calculators/squat_ukc/squat_ukc_screen.h"
#include "modules/calculators/unit_converter/unit_converter_screen.h"
#include "tab_walk.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace orrin {
namespace {

// Adds to the shared page fixture the helpers that find inputs and result boxes by their visible
// names, pick from drop-downs by keyboard and check the accessibility tree and the tab chain. Most
// helpers are static and take the screen as an argument, so they keep no state between calls.
class EngineCalculatorScreenTest : public test::CalculatorPagesTest {
protected:
    // Puts a new page on the navigator and lets it settle before handing it out, because the
    // visibility and focus checks need a page that is really on show. The tests use the returned
    // pointer but do not delete it.
    template <class S>
    S *open() {
        auto *s = new S;
        Navigator::instance()->push(s);
        settle();
        return s;
    }

    // The editor of the input labelled `name`.
    static QLineEdit *input(QWidget *screen, const QString &name) {
        AppInputField *f = field(screen, name);
        return f ? f->lineEdit() : nullptr;
    }
    // Searches all descendants, so a box inside a closed panel is found too. A missing name
    // records a failure and gives null without ending the test.
    static ResultBox *box(QWidget *screen, const QString &name) {
        for (ResultBox *b : screen->findChildren<ResultBox *>())
            if (b->accessibleName() == name) return b;
        ADD_FAILURE() << "no box " << name.toStdString();
        return nullptr;
    }
    // A missing box yields an empty string, so the caller's comparison with an expected text fails
    // instead of following a null pointer.
    static QString shown(QWidget *screen, const QString &name) {
        ResultBox *b = box(screen, name);
        return b ? b->shownText() : QString();
    }
    // Being static, it can be handed as an ordinary function pointer to the free functions below,
    // which have no access of their own to this protected member.
    static void type(QWidget *screen, const QString &name, const QString &text) { typeInto(field(screen, name), text); }
    // Chooses `item` in a drop-down with the keyboard, as a user would.
    static void choose(QComboBox *combo, const QString &item) {
        // A failed ASSERT leaves this helper and not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(combo);
        const int target = combo->findText(item);
        ASSERT_GE(target, 0) << item.toStdString();
        // Moves one entry per key press and reads the index again each time. From no choice (-1)
        // to "FT", the fifth length unit at index 4, takes five Down presses. The guard ends the
        // loop after 20 presses if the drop-down does not respond.
        for (int guard = 0; guard < 20 && combo->currentIndex() != target; ++guard)
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        settle();
    }

    // The names under which the inputs of the accessibility tree below
    // `root` are found: their own name and, for a drop-down showing a choice
    // (whose name on Linux is that choice), the label it is labelled by.
    // Result boxes are read-only text: found under "results", not here.
    static QStringList inputNames(QWidget *root) {
        QStringList out;
        // A drop-down may add two names here, its own and its label's, so the list can be longer
        // than the number of inputs.
        walkTree(root, [&](QAccessibleInterface *iface) {
            const QAccessible::Role role = iface->role();
            if (role == QAccessible::EditableText || role == QAccessible::ComboBox) {
                out << iface->text(QAccessible::Name);
                for (const auto &[other, relation] : iface->relations(QAccessible::Label))
                    out << other->text(QAccessible::Name);
            }
        });
        return out;
    }
    // The names of the result boxes in the tree: static text showing the
    // box's text, with no editing interface.
    static QStringList resultNames(QWidget *root) {
        QStringList out;
        // Checks each box while collecting the names, so calling this function is already a test
        // of the role, the value and the missing editing interface. The cast gives null for other
        // objects, which are passed over.
        walkTree(root, [&](QAccessibleInterface *iface) {
            auto *box = qobject_cast<ResultBox *>(iface->object());
            if (!box) return;
            EXPECT_EQ(iface->role(), QAccessible::StaticText) << box->accessibleName().toStdString();
            EXPECT_EQ(iface->text(QAccessible::Value), box->shownText());
            EXPECT_EQ(iface->editableTextInterface(), nullptr) << box->accessibleName().toStdString();
            out << iface->text(QAccessible::Name);
        });
        return out;
    }
    // Visits the tree depth first, parents before children. The inner function is a named
    // std::function captured by reference so that it can call itself; a null interface, at the
    // root or at a child, ends that branch.
    static void walkTree(QWidget *root, const std::function<void(QAccessibleInterface *)> &visit) {
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
            if (!iface) return;
            // Invisible elements are not reported, though their children are still walked. The
            // inputs of a closed panel therefore do not count as reachable, and a test has to open
            // the panel before looking for them.
            if (!iface->state().invisible) visit(iface);
            for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(root));
    }
    // Asks that the given names are present, not that they are the only ones. On failure the
    // message prints the whole list found, which shows a renamed label at once.
    static void expectReachable(QWidget *screen, const QStringList &inputs, const QStringList &results) {
        const QStringList tree = inputNames(screen);
        for (const QString &n : inputs)
            EXPECT_TRUE(tree.contains(n)) << "not in the accessibility tree: " << n.toStdString() << " in "
                                          << tree.join(" | ").toStdString();
        const QStringList boxes = resultNames(screen);
        for (const QString &n : results)
            EXPECT_TRUE(boxes.contains(n)) << "no result box in the accessibility tree: " << n.toStdString()
                                           << " in " << boxes.join(" | ").toStdString();
    }

    // Tab pressed from the first stop of `order` reaches the others in turn;
    // the whole round through the screen stops nowhere without a name.
    static void expectTabOrder(QWidget *screen, const QList<QWidget *> &order) {
        // The widgets often come straight from findChild or input, which give null when nothing
        // matches; stopping here keeps null out of the walk and the naming below.
        for (QWidget *w : order) ASSERT_TRUE(w);
        const QList<QWidget *> stops = testing::tabStops(screen, order.first());
        QStringList want, got, all;
        for (QWidget *w : order) want << testing::spokenName(w);
        // mid cuts off at the end of the list, so a round with too few stops gives a shorter list
        // and fails the comparison rather than reading past the end.
        for (QWidget *w : stops.mid(0, order.size())) got << testing::spokenName(w);
        for (QWidget *w : stops) all << testing::spokenName(w);
        // The names are compared first because they make a readable message; the widgets
        // themselves follow, since two different widgets could carry the same name.
        EXPECT_EQ(got, want);
        EXPECT_EQ(stops.mid(0, order.size()), order);
        // In Qt a null string equals an empty one, so this catches both kinds of missing name, and
        // in the whole round, not just in the expected part.
        EXPECT_FALSE(all.contains(QString())) << all.join(" | ").toStdString();
    }
};

// ---------------------------------------------------------------------------
// Main-engine power

const QStringList kMeInputs = {"Oil S.G. @15", "Oil Intel Temp", "Coefficient factor", "SFOC @ 100%, gm/kw.h",
                               "LCV @ Shop Trial, Kcal/Kg", "mt/day", "Net Specific Energy, MJ/KG", "HP"};
// These strings are looked up as exact accessible names, so a change of wording or spacing on the
// page has to be repeated here.
const QStringList kMeResults = {"Corrected S.G.", "Oil Cons, Ltr/hr", "Actual LCV, Kcal/Kg",
                                "TOTAL, BHP", "TOTAL, KW", "LOAD %"};

// Takes the typing function as a parameter because it stands outside the fixture and cannot reach
// the protected helper itself.
void typeMeExample(QWidget *s, void (*type)(QWidget *, const QString &, const QString &)) {
    // Pairs with kMeInputs by position; an input added or moved there needs its text added or
    // moved here.
    const QStringList texts = {"0.9911", "45", "0.00064", "171", "10200", "33.5", "41.2", "15000"};
    for (int i = 0; i < kMeInputs.size(); ++i) type(s, kMeInputs[i], texts[i]);
}

TEST_F(EngineCalculatorScreenTest, MePowerTypingShowsEveryResult) {
    auto *s = open<MePowerCalcScreen>();
    EXPECT_EQ(s->title(), "ME Power");
    for (const QString &r : kMeResults) EXPECT_EQ(shown(s, r), "0.0") << r.toStdString();
    // 24 tonnes a day is 1000 kg an hour, but without a specific gravity there is nothing to
    // divide by to get litres. The example typed next replaces this 24 with 33.5.
    type(s, "mt/day", "24");
    EXPECT_EQ(shown(s, "Oil Cons, Ltr/hr"), "0.0");  // no S.G. yet: no litres
    typeMeExample(s, &EngineCalculatorScreenTest::type);
    // 45 degrees is 30 above the reference of 15, so 0.9911 − 30 × 0.00064 = 0.9719.
    EXPECT_EQ(shown(s, "Corrected S.G."), "0.9719");
    // 33.5 tonnes a day is 1395.83 kg an hour, and divided by 0.9719 that is 1436.19 litres.
    EXPECT_EQ(shown(s, "Oil Cons, Ltr/hr"), "1436.19");
    EXPECT_EQ(shown(s, "Actual LCV, Kcal/Kg"), "9840.0");
    EXPECT_EQ(shown(s, "TOTAL, BHP"), "10707.0");
    // The 171 g/kWh holds for the shop trial fuel of 10200; with the actual 9840 it becomes 171 ×
    // 10200 / 9840 = 177.26. The 1395833 g burnt in an hour then give about 7874.7 kW, shown as
    // 7875.0.
    EXPECT_EQ(shown(s, "TOTAL, KW"), "7875.0");
    EXPECT_EQ(shown(s, "LOAD %"), "71.4");
    // Red is expected at an ordinary 71.4 percent, so the outline by itself does not signal an
    // overload.
    EXPECT_EQ(box(s, "LOAD %")->outlineColor(), AppColors::errorRed);
    // Without a rated power there is nothing to take a percentage of, so the load falls back to
    // zero; the power itself comes from the fuel and stays.
    type(s, "HP", "");
    EXPECT_EQ(shown(s, "LOAD %"), "0.0");
    EXPECT_EQ(shown(s, "TOTAL, BHP"), "10707.0");
}

TEST_F(EngineCalculatorScreenTest, MePowerFieldsTakeFifteenCharacters) {
    auto *s = open<MePowerCalcScreen>();
    for (const QString &n : kMeInputs) {
        // Sixteen characters are typed and the last one, the 6, has to be refused.
        type(s, n, "1234567890123456");
        EXPECT_EQ(input(s, n)->text(), "123456789012345") << n.toStdString();
    }
}

TEST_F(EngineCalculatorScreenTest, MePowerResetEmptiesTheFields) {
    auto *s = open<MePowerCalcScreen>();
    typeMeExample(s, &EngineCalculatorScreenTest::type);
    auto *reset = s->findChild<ColoredButton *>("resetButton");
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->label(), "Reset");
    // The button ends the scrolling column.
    EXPECT_TRUE(s->body()->isAncestorOf(reset));
    click(reset);
    for (const QString &n : kMeInputs) EXPECT_TRUE(input(s, n)->text().isEmpty()) << n.toStdString();
    // The results must follow the emptied fields; clearing the texts alone would leave the old
    // figures standing.
    for (const QString &r : kMeResults) EXPECT_EQ(shown(s, r), "0.0") << r.toStdString();
}

TEST_F(EngineCalculatorScreenTest, MePowerAccessibleAndTabOrder) {
    auto *s = open<MePowerCalcScreen>();
    expectReachable(s, kMeInputs, kMeResults);
    // The result boxes are left out on purpose of the check: were one of them a tab stop between
    // these widgets, the sequence would no longer match.
    QList<QWidget *> order{s->appBar()->backButton()};
    for (const QString &n : kMeInputs) order << input(s, n);
    order << s->findChild<ColoredButton *>("resetButton");
    expectTabOrder(s, order);
}

// ---------------------------------------------------------------------------
// Squat and UKC

void typeSquatShip(QWidget *s, void (*type)(QWidget *, const QString &, const QString &)) {
    type(s, "Displ, m3", "50000");
    type(s, "Length, m", "200");
    type(s, "Breadth, m", "32");
    type(s, "Draft, m", "12");
    type(s, "Speed, kn", "10");
}

TEST_F(EngineCalculatorScreenTest, SquatWorkedExampleAndTransitSpeed) {
    auto *s = open<SquatUkcCalcScreen>();
    EXPECT_EQ(s->title(), "Squat and UKC");
    // The mark stands in for the closed panel, so exactly one of the two is visible before and
    // after the click.
    EXPECT_FALSE(s->ukcPanel()->isVisible());
    EXPECT_TRUE(s->closedPanelMark()->isVisible());
    typeSquatShip(s, &EngineCalculatorScreenTest::type);
    EXPECT_EQ(shown(s, "Cb"), "0.651");
    // 0.651 × 10 × 10 / 50 = 1.3 in confined water; the open water figure is half of that.
    EXPECT_EQ(shown(s, "Squat (confined)"), "1.3");
    EXPECT_EQ(shown(s, "Squat (open)"), "0.65");
    click(s->findChild<ColoredButton *>("ukcToggle"));
    EXPECT_TRUE(s->ukcPanel()->isVisible());
    EXPECT_FALSE(s->closedPanelMark()->isVisible());
    type(s, "Max Draft, m", "12.5");
    type(s, "Channel Depth, m", "15");
    // With the transit speed still empty the panel takes the speed of 10 from above, hence the
    // same 1.3. The draft becomes 12.5 + 1.3 = 13.8, which leaves 1.2 of the 15 m.
    EXPECT_EQ(shown(s, "Squat, m"), "1.3");
    EXPECT_EQ(shown(s, "Deepest Nav. Draft, m"), "13.8");
    EXPECT_EQ(shown(s, "UKC, m"), "1.2");
    // The channel is passed at the transit speed.
    type(s, "Transit speed, kn", "8");
    // 0.651 × 8 × 8 / 50 = 0.83, so the draft is 13.33 and the clearance 1.67. The confined squat
    // above the panel keeps to the speed of 10 and must not move.
    EXPECT_EQ(shown(s, "Squat, m"), "0.83");
    EXPECT_EQ(shown(s, "Deepest Nav. Draft, m"), "13.33");
    EXPECT_EQ(shown(s, "UKC, m"), "1.67");
    EXPECT_EQ(shown(s, "Squat (confined)"), "1.3");
    type(s, "Channel Depth, m", "13");
    // 13 − 13.33: a ship too deep for the channel shows a negative clearance, not one cut off at
    // zero.
    EXPECT_EQ(shown(s, "UKC, m"), "-0.33");
    EXPECT_EQ(box(s, "UKC, m")->outlineColor(), AppColors::errorRed);
}

TEST_F(EngineCalculatorScreenTest, SquatPanelButtonShowsItsState) {
    auto *s = open<SquatUkcCalcScreen>();
    auto *toggle = s->findChild<ColoredButton *>("ukcToggle");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->label(), "UKC CALCULATION");
    // The colours carry the state: red with white text while the panel is closed, light with black
    // text while it is open.
    EXPECT_EQ(toggle->backgroundColor(), AppColors::errorRed);
    EXPECT_EQ(toggle->textColor(), AppColors::white);
    click(toggle);
    EXPECT_EQ(toggle->backgroundColor(), AppColors::cardLight);
    EXPECT_EQ(toggle->textColor(), AppColors::black);
    type(s, "Max Draft, m", "12.5");
    click(toggle);
    EXPECT_FALSE(s->ukcPanel()->isVisible());
    EXPECT_EQ(toggle->backgroundColor(), AppColors::errorRed);
    click(toggle);
    // Closing the panel hides the fields without emptying them, so the draft typed before is still
    // there.
    EXPECT_EQ(input(s, "Max Draft, m")->text(), "12.5");
    // No ship has been entered, so the squat is zero and the deepest draft equals the maximum
    // draft.
    EXPECT_EQ(shown(s, "Deepest Nav. Draft, m"), "12.5");
}

TEST_F(EngineCalculatorScreenTest, SquatResetKeepsTheOpenPanelOpen) {
    auto *s = open<SquatUkcCalcScreen>();
    type(s, "Speed, kn", "123456789");
    EXPECT_EQ(input(s, "Speed, kn")->text(), "12345678");  // the fields' default of 8
    // Types 10 over the eight digits left in the speed field by the length check.
    typeSquatShip(s, &EngineCalculatorScreenTest::type);
    click(s->findChild<ColoredButton *>("ukcToggle"));
    type(s, "Max Draft, m", "12.5");
    type(s, "Transit speed, kn", "8");
    type(s, "Channel Depth, m", "15");
    auto *reset = s->findChild<ColoredButton *>("resetButton");
    ASSERT_TRUE(reset);
    EXPECT_FALSE(s->body()->isAncestorOf(reset));  // fixed below the column
    click(reset);
    // The open panel is a way of viewing the page and not an input, so the reset empties its three
    // fields but leaves it open.
    EXPECT_TRUE(s->ukcPanel()->isVisible());
    for (const char *n : {"Displ, m3", "Length, m", "Breadth, m", "Draft, m", "Speed, kn", "Max Draft, m",
                          "Transit speed, kn", "Channel Depth, m"})
        EXPECT_TRUE(input(s, n)->text().isEmpty()) << n;
    for (const char *r : {"Cb", "Squat (confined)", "Squat (open)", "Squat, m", "Deepest Nav. Draft, m", "UKC, m"})
        EXPECT_EQ(shown(s, r), "0.0") << r;
}

TEST_F(EngineCalculatorScreenTest, SquatAccessibleAndTabOrder) {
    auto *s = open<SquatUkcCalcScreen>();
    auto *toggle = s->findChild<ColoredButton *>("ukcToggle");
    auto *reset = s->findChild<ColoredButton *>("resetButton");
    QList<QWidget *> closed{s->appBar()->backButton()};
    for (const char *n : {"Displ, m3", "Length, m", "Breadth, m", "Draft, m", "Speed, kn"}) closed << input(s, n);
    // With the panel closed, Tab goes from the toggle straight to the reset button; the hidden
    // fields must not be stops on the way.
    closed << toggle << reset;
    expectTabOrder(s, closed);
    click(toggle);
    // Comes after the click because the tree walk passes over invisible elements, and the panel's
    // inputs and boxes would be missing.
    expectReachable(s,
                    {"Displ, m3", "Length, m", "Breadth, m", "Draft, m", "Speed, kn", "Max Draft, m",
                     "Transit speed, kn", "Channel Depth, m"},
                    {"Cb", "Squat (confined)", "Squat (open)", "Squat, m", "Deepest Nav. Draft, m", "UKC, m"});
    // Starts the walk at the toggle, as the part of the chain before it was checked above.
    QList<QWidget *> open{toggle};
    for (const char *n : {"Max Draft, m", "Transit speed, kn", "Channel Depth, m"}) open << input(s, n);
    open << reset;
    expectTabOrder(s, open);
}

// ---------------------------------------------------------------------------
// Propeller slip

const QStringList kSlipInputs = {"Propeller pitch, mm", "Daily distance, nm", "Steaming Time, hrs", "Actual",
                                 "Previous"};

// The pitch, distance and time of the worked example with the two counter readings.
void typeSlip(QWidget *s, const char *actual, const char *previous,
              void (*type)(QWidget *, const QString &, const QString &)) {
    // At 1852 mm a revolution carries the ship a thousandth of a nautical mile, so the counter
    // difference divided by 1000 is the engine distance: 1000 − 100 gives 0.9.
    type(s, "Propeller pitch, mm", "1852");
    type(s, "Daily distance, nm", "0.8");
    type(s, "Steaming Time, hrs", "0.25");
    type(s, "Actual", actual);
    type(s, "Previous", previous);
}

TEST_F(EngineCalculatorScreenTest, SlipTypingShowsEveryResult) {
    auto *s = open<SlipCalcScreen>();
    EXPECT_EQ(s->title(), "Slip Calculator");
    for (const char *r : {"RPM", "Engine Speed", "Dist by Engine", "SLIP"}) EXPECT_EQ(shown(s, r), "0.0") << r;
    typeSlip(s, "1000", "100", &EngineCalculatorScreenTest::type);
    // 900 revolutions in a quarter of an hour, 15 minutes, are 60 a minute; 0.9 nm in the same
    // time is 3.6 knots.
    EXPECT_EQ(shown(s, "RPM"), "60.0");
    EXPECT_EQ(shown(s, "Engine Speed"), "3.6");
    EXPECT_EQ(shown(s, "Dist by Engine"), "0.9");
    // The ship made 0.8 of the 0.9 nm turned by the engine, and the missing 0.1 is 11.11 percent
    // of 0.9.
    EXPECT_EQ(shown(s, "SLIP"), "11.11");
    // A ship that goes further than the engine distance has a negative slip: (0.9 − 1.0) / 0.9.
    type(s, "Daily distance, nm", "1.0");
    EXPECT_EQ(shown(s, "SLIP"), "-11.11");
    EXPECT_EQ(box(s, "SLIP")->outlineColor(), AppColors::errorRed);
}

TEST_F(EngineCalculatorScreenTest, SlipWithoutEngineDistanceShowsThePlaceholder) {
    auto *s = open<SlipCalcScreen>();
    // Equal readings mean no revolutions and an engine distance of zero, which slip cannot be
    // divided by. The box then shows a dash, unlike the 0.0 of an untouched page.
    typeSlip(s, "500", "500", &EngineCalculatorScreenTest::type);
    EXPECT_EQ(shown(s, "Dist by Engine"), "0.0");
    EXPECT_EQ(shown(s, "SLIP"), "—");
    EXPECT_TRUE(box(s, "SLIP")->isWarning());
    type(s, "Actual", "1000");
    type(s, "Previous", "100");
    EXPECT_EQ(shown(s, "SLIP"), "11.11");
    // The warning has to go away as soon as the slip can be worked out again; it must not stick to
    // the box.
    EXPECT_FALSE(box(s, "SLIP")->isWarning());
}

TEST_F(EngineCalculatorScreenTest, SlipFieldsTakeFifteenCharactersAndResetEmptiesThem) {
    auto *s = open<SlipCalcScreen>();
    for (const QString &n : kSlipInputs) {
        type(s, n, "1234567890123456");
        EXPECT_EQ(input(s, n)->text(), "123456789012345") << n.toStdString();
    }
    auto *reset = s->findChild<ColoredButton *>("resetButton");
    ASSERT_TRUE(reset);
    EXPECT_TRUE(s->body()->isAncestorOf(reset));
    click(reset);
    for (const QString &n : kSlipInputs) EXPECT_TRUE(input(s, n)->text().isEmpty()) << n.toStdString();
    for (const char *r : {"RPM", "Engine Speed", "Dist by Engine", "SLIP"}) EXPECT_EQ(shown(s, r), "0.0") << r;
}

TEST_F(EngineCalculatorScreenTest, SlipAccessibleAndTabOrder) {
    auto *s = open<SlipCalcScreen>();
    expectReachable(s, kSlipInputs, {"RPM", "Engine Speed", "Dist by Engine", "SLIP"});
    QList<QWidget *> order{s->appBar()->backButton()};
    for (const QString &n : kSlipInputs) order << input(s, n);
    order << s->findChild<ColoredButton *>("resetButton");
    expectTabOrder(s, order);
}

// ---------------------------------------------------------------------------
// Unit converter

TEST_F(EngineCalculatorScreenTest, UnitConverterOpensEmpty) {
    auto *s = open<UnitConverterScreen>();
    EXPECT_EQ(s->title(), "Unit Converter");
    EXPECT_EQ(s->resultText()->text(), "0.0");
    // Qt uses the index -1 for no choice, so no category is picked in advance.
    EXPECT_EQ(s->categoryDropdown()->comboBox()->currentIndex(), -1);
    EXPECT_EQ(s->categoryDropdown()->items(),
              QStringList({"Stowage Factor", "Temperature", "Length", "Volume", "Speed"}));
    // There are no units to offer until a category is chosen, so the panel with them stays hidden.
    EXPECT_FALSE(s->unitPanel()->isVisible());
}

TEST_F(EngineCalculatorScreenTest, UnitConverterConvertsWhatIsChosen) {
    auto *s = open<UnitConverterScreen>();
    choose(s->categoryDropdown()->comboBox(), "Length");
    EXPECT_TRUE(s->unitPanel()->isVisible());
    EXPECT_EQ(s->fromDropdown()->items(), QStringList({"CM", "MTR", "MM", "KM", "FT", "Mile", "Inches"}));
    EXPECT_EQ(s->fromDropdown()->comboBox()->currentIndex(), -1);
    type(s, "Value", "1");
    choose(s->fromDropdown()->comboBox(), "MTR");
    // A source unit alone converts nothing and, unlike a target unit alone, puts no name after the
    // zero.
    EXPECT_EQ(s->resultText()->text(), "0.0");
    choose(s->toDropdown()->comboBox(), "FT");
    EXPECT_EQ(s->resultText()->text(), "3.28084 FT");
    // −2.5 × 3.28084 is −8.2021; the sign is kept and no zeros are added to fill up the decimals.
    type(s, "Value", "-2.5");
    EXPECT_EQ(s->resultText()->text(), "-8.2021 FT");
    // Another category empties both units.
    choose(s->categoryDropdown()->comboBox(), "Temperature");
    EXPECT_EQ(s->resultText()->text(), "0.0");
    EXPECT_EQ(s->fromDropdown()->items(), QStringList({"Celsius", "Fahrenheit"}));
    // The new list must start without a choice, or a unit would look chosen while the result says
    // otherwise.
    EXPECT_EQ(s->fromDropdown()->comboBox()->currentIndex(), -1);
    EXPECT_EQ(s->toDropdown()->comboBox()->currentIndex(), -1);
    type(s, "Value", "-17.8");
    choose(s->fromDropdown()->comboBox(), "Celsius");
    choose(s->toDropdown()->comboBox(), "Fahrenheit");
    // −17.8 × 1.8 + 32 = −0.04, which rounds to zero at one decimal but keeps its minus sign.
    EXPECT_EQ(s->resultText()->text(), "-0.0 Fahrenheit");
}

TEST_F(EngineCalculatorScreenTest, UnitConverterReciprocalOfNothingShowsThePlaceholder) {
    auto *s = open<UnitConverterScreen>();
    choose(s->categoryDropdown()->comboBox(), "Stowage Factor");
    choose(s->toDropdown()->comboBox(), "FT³/MT");
    EXPECT_EQ(s->resultText()->text(), "0.0 FT³/MT");  // a "To" unit without a "From" unit
    choose(s->fromDropdown()->comboBox(), "LT/M³");
    // The value is still empty and counts as zero. Weight per volume to volume per weight takes a
    // reciprocal, so there is no number to show until a value is typed.
    EXPECT_EQ(s->resultText()->text(), "— FT³/MT");
    EXPECT_FALSE(s->resultText()->text().contains("Infinity"));
    type(s, "Value", "1");
    EXPECT_EQ(s->resultText()->text(), "34.76286 FT³/MT");
}

TEST_F(EngineCalculatorScreenTest, UnitConverterValueTakesEightCharactersAndResetEmptiesAll) {
    auto *s = open<UnitConverterScreen>();
    type(s, "Value", "123456789");
    EXPECT_EQ(input(s, "Value")->text(), "12345678");
    choose(s->categoryDropdown()->comboBox(), "Speed");
    choose(s->fromDropdown()->comboBox(), "m/s");
    choose(s->toDropdown()->comboBox(), "Km/hr");
    // 12345678 × 3.6, written out in full: a result this large must not switch to exponent form.
    EXPECT_EQ(s->resultText()->text(), "44444440.8 Km/hr");
    auto *reset = s->findChild<ColoredButton *>("resetButton");
    ASSERT_TRUE(reset);
    EXPECT_FALSE(s->body()->isAncestorOf(reset));
    click(reset);
    EXPECT_TRUE(input(s, "Value")->text().isEmpty());
    EXPECT_EQ(s->categoryDropdown()->comboBox()->currentIndex(), -1);
    // The reset drops the category as well, and the unit panel disappears with it.
    EXPECT_FALSE(s->unitPanel()->isVisible());
    EXPECT_EQ(s->resultText()->text(), "0.0");
}

TEST_F(EngineCalculatorScreenTest, UnitConverterAccessibleAndTabOrder) {
    auto *s = open<UnitConverterScreen>();
    // A category is needed first, since it brings up the panel with From and To. It also gives the
    // drop-down a shown choice, so on Linux "Make a choice" is found through the label relation.
    choose(s->categoryDropdown()->comboBox(), "Volume");
    expectReachable(s, {"Make a choice", "Value", "From", "To"}, {});
    expectTabOrder(s, {s->appBar()->backButton(), s->categoryDropdown()->comboBox(), input(s, "Value"),
                    s->fromDropdown()->comboBox(), s->toDropdown()->comboBox(),
                    s->findChild<ColoredButton *>("resetButton")});
}

// ---------------------------------------------------------------------------
// Home tiles, and the pictures of the pages.

TEST_F(EngineCalculatorScreenTest, HomeTilesOpenThesePages) {
    for (const char *name : {"MePowerCalcScreen", "SquatUkcCalcScreen", "SlipCalcScreen", "UnitConverterScreen"}) {
        ASSERT_TRUE(hasPageFactory(QString::fromLatin1(name))) << name;
        // Makes the page straight from its factory without the navigator, so the test itself has
        // to delete it below.
        Page *p = pageFactory(QString::fromLatin1(name))();
        ASSERT_TRUE(p);
        // The meta-object reports the full name with its namespace, and shows that the factory
        // registered under this name makes this very class.
        EXPECT_EQ(QString::fromLatin1(p->metaObject()->className()), QStringLiteral("orrin::") + name);
        delete p;
        // The registry is shared by the whole program, so it is emptied after each page to keep
        // one page's controllers from reaching the next.
        ControllerRegistry::instance().clear();
    }
}

// A page closed with its back button and opened again starts empty: its
// controller goes with the page.
TEST_F(EngineCalculatorScreenTest, APageOpenedAgainStartsEmpty) {
    ASSERT_TRUE(openPageByName("SquatUkcCalcScreen"));
    auto *s = qobject_cast<SquatUkcCalcScreen *>(currentPage());
    ASSERT_TRUE(s);
    typeSquatShip(s, &EngineCalculatorScreenTest::type);
    click(s->findChild<ColoredButton *>("ukcToggle"));
    // The refusal keeps a second click on the same tile from stacking another copy, which would
    // also leave a page behind after the single step back below.
    EXPECT_FALSE(openPageByName("SquatUkcCalcScreen"));  // already the current page
    click(s->appBar()->backButton());
    EXPECT_FALSE(ControllerRegistry::instance().isRegistered<SquatUkcCalcController>());
    ASSERT_TRUE(openPageByName("SquatUkcCalcScreen"));
    // Fetches the page anew, because the earlier pointer belongs to the page that was closed.
    s = qobject_cast<SquatUkcCalcScreen *>(currentPage());
    ASSERT_TRUE(s);
    EXPECT_TRUE(input(s, "Displ, m3")->text().isEmpty());
    EXPECT_EQ(shown(s, "Cb"), "0.0");
    // The panel was open when the page closed; finding it shut shows that the panel state went
    // with the old controller too.
    EXPECT_FALSE(s->ukcPanel()->isVisible());
}

// Light and dark, English and Russian, kept in the folder named by
// ORRIN_SCREENSHOT_DIR (skipped without it).
TEST_F(EngineCalculatorScreenTest, Screenshots) {
    if (qEnvironmentVariableIsEmpty("ORRIN_SCREENSHOT_DIR")) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR not set";
    snapAllLooks("me-power", [&] { typeMeExample(open<MePowerCalcScreen>(), &EngineCalculatorScreenTest::type); });
    snapAllLooks("squat-closed", [&] { typeSquatShip(open<SquatUkcCalcScreen>(), &EngineCalculatorScreenTest::type); });
    // The panel has to be opened before its three fields are filled, so the picture shows the
    // clearance results as well.
    snapAllLooks("squat-open", [&] {
        auto *sq = open<SquatUkcCalcScreen>();
        typeSquatShip(sq, &EngineCalculatorScreenTest::type);
        click(sq->ukcToggle());
        type(sq, "Max Draft, m", "12.5");
        type(sq, "Transit speed, kn", "8");
        type(sq, "Channel Depth, m", "15");
    });
    // Equal counter readings put the dash and its warning in the picture; the next one shows an
    // ordinary slip of 11.11.
    snapAllLooks("slip-no-distance", [&] { typeSlip(open<SlipCalcScreen>(), "500", "500", &EngineCalculatorScreenTest::type); });
    snapAllLooks("slip", [&] { typeSlip(open<SlipCalcScreen>(), "1000", "100", &EngineCalculatorScreenTest::type); });
    snapAllLooks("unit-converter-empty", [&] { open<UnitConverterScreen>(); });
    snapAllLooks("unit-converter", [&] {
        auto *uc = open<UnitConverterScreen>();
        // The category comes first because the two unit lists are filled from it.
        choose(uc->categoryDropdown()->comboBox(), "Stowage Factor");
        type(uc, "Value", "45");
        choose(uc->fromDropdown()->comboBox(), "FT³/LT");
        choose(uc->toDropdown()->comboBox(), "M³/MT");
    });
}

}  // namespace
}  // namespace orrin
