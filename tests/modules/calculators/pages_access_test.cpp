// Every input and result of the calculator pages is found in the
// accessibility tree under its label, and Tab walks each page in reading order.
#include <QSet>
#include "app/controls/app_input_field.h"
#include "calculator_pages_fixture.h"

#include "app/controls/image_card.h"
#include "app/controls/result_box.h"
#include "app/ui/navigator.h"
#include "modules/calculators/draft_gm/draft_gm_screen.h"
#include "modules/calculators/eta/eta_screen.h"
#include "modules/calculators/interpolation/interpolation_screen.h"
#include "modules/calculators/panel_toggle.h"
#include "tab_walk.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace orrin::test {
namespace {

// Adds two checks to the shared page fixture: the entries a screen reader can meet, and the order
// of the tab stops. Both work on currentPage(), so the page must be open, and the panels under
// test unfolded, before they are called.
class PagesAccessTest : public CalculatorPagesTest {
protected:
    // Each `expected` entry ("Draft Correction = 0.17", "Present Draft") is
    // in the page's accessibility tree.
    void expectEntries(const QStringList &expected) {
        // The tree is read once, after the typing, so the entries carry the current values. The
        // check is for presence alone: order and additional entries do not matter here, the order
        // being the business of walkTab.
        const QStringList entries = accessibleEntries(currentPage());
        for (const QString &e : expected)
            EXPECT_TRUE(entries.contains(e)) << e.toStdString() << "\nin: " << entries.join(" | ").toStdString();
    }
    // The names of the tab stops from `first` on, as Tab reaches them on the
    // page until it comes back to `first`, leaves the page or is trapped.
    static QStringList walkTab(QWidget *first) { return testing::tabWalk(currentPage(), first); }
    // Gives the editor inside the field, the widget a tab walk can start from. n picks among
    // fields that share a label, counting from 0.
    QWidget *firstEditor(const QString &label, int n = 0) { return field(currentPage(), label, n)->editor(); }
};

TEST_F(PagesAccessTest, DraftGm) {
    auto *s = openTile<DraftGmCalcScreen>(QStringLiteral("DraftGmCalcScreen"));
    ASSERT_TRUE(s);
    // The panel is unfolded first, because its fields belong to both lists below.
    click(s->gmToggle());
    typeInto(field(s, QStringLiteral("Present Draft")), QStringLiteral("10"));
    typeInto(field(s, QStringLiteral("Present GM")), QStringLiteral("1.2"));
    // Results are present before their inputs are complete: with no densities typed the
    // corrections are 0.0, so the arrival draft equals the typed 10 and the corrected GM the typed
    // 1.2. These results are missing from the tab order below, since they are read but take no
    // focus.
    expectEntries({"Present Draft = 10", "Present Displ", "Present TPC", "Initial Density", "Upon Arrive Density",
                   "Draft Correction = 0.0", "Arrival Draft, m = 10.0", "GM CHANGE", "GM change, Initial Density",
                   "GM change, Upon Arrive Density", "Average Draft",
                   "Keel to Metacentre", "Present GM = 1.2", "GM Correction = 0.0", "GM Corrected = 1.2", "Reset"});
    EXPECT_EQ(walkTab(firstEditor(QStringLiteral("Present Draft"))),
              (QStringList{"Present Draft", "Present Displ", "Present TPC", "Initial Density", "Upon Arrive Density",
                           "GM CHANGE", "GM change, Initial Density", "GM change, Upon Arrive Density", "Average Draft",
                           "Keel to Metacentre", "Present GM", "Reset", "Back"}));
    // No two inputs of the page share a name.
    QStringList names;
    for (AppInputField *f : s->findChildren<AppInputField *>()) names << testing::spokenName(f->editor());
    // A set drops duplicates, so equal sizes mean that the names are distinct. The two density
    // labels occur twice on this page, which is why the panel's pair is spoken with the prefix "GM
    // change".
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(" | ").toStdString();
}

TEST_F(PagesAccessTest, Eta) {
    auto *s = openTile<EtaCalcScreen>(QStringLiteral("EtaCalcScreen"));
    ASSERT_TRUE(s);
    click(s->arrivalToggle());
    typeInto(field(s, QStringLiteral("Distance to Go, nm")), QStringLiteral("100"));
    typeInto(field(s, QStringLiteral("Speed, Kn")), QStringLiteral("12"));
    // Index 1 is the distance field in the arrival panel. It needs a value other than 0 for the
    // dash expected below, because requiredSpeed gives 0.0 for no distance even when the two
    // moments are equal.
    typeInto(field(s, QStringLiteral("Distance to Go, nm"), 1), QStringLiteral("5"));
    // The departure rows still show zeros as nothing was picked, yet the passage has a starting
    // moment: 16:20 less the steaming time of 8 h 20 min is 08:00 on 27.12.2026. The empty UTC
    // field adds no correction.
    expectEntries({"Make a choice", "UTC Arrival", "Departure date = 00.00.0000", "Departure time = 00:00",
                   "Pick departure date", "Departure date now", "Distance to Go, nm = 100", "Speed, Kn = 12",
                   "Arrival date / time: = 27.12.2026 | 16:20", "Steaming time: = 0 d / 8 hr / 20 m",
                   "Your Arrival Time?", "Current date = 00.00.0000", "Arrival time = 00:00",
                   QStringLiteral("Speed, Kn: = —"), "Reset"});
    // Each moment contributes four buttons, date before time and picker before "now". %1 takes the
    // lower-case name and %2 the capitalised one, as a label carries just one of the two markers.
    const QStringList moment = {"Pick %1 date", "%2 date now", "Pick %1 time", "%2 time now"};
    QStringList order{"Make a choice", "UTC Arrival"};
    const auto addMoment = [&](const QString &lower, const QString &upper) {
        // m is a copy on purpose: replace() edits the string in place, and the templates are
        // needed again for the next moment.
        for (QString m : moment) order << m.replace(QLatin1String("%1"), lower).replace(QLatin1String("%2"), upper);
    };
    addMoment("departure", "Departure");
    order << "Distance to Go, nm" << "Speed, Kn" << "Your Arrival Time?";
    addMoment("current", "Current");
    addMoment("arrival", "Arrival");
    order << "Distance to Go, nm" << "Reset" << "Back";
    EXPECT_EQ(walkTab(s->signSelector()->comboBox()), order);
}

TEST_F(PagesAccessTest, Humidity) {
    ASSERT_TRUE(openTile<Page>(QStringLiteral("HumidityCalcScreen")));
    typeInto(field(currentPage(), QStringLiteral("T dry")), QStringLiteral("20"));
    typeInto(field(currentPage(), QStringLiteral("T wet")), QStringLiteral("15"));
    expectEntries({"T dry = 20", "T wet = 15", "Diff = 5", "RH = 59 %", "Picture: humidity calc", "Reset"});
    // The walk starts at the part of the picture that can be tapped, which comes before the inputs
    // in the order.
    EXPECT_EQ(walkTab(currentPage()->findChild<ImageCard *>()->tapTarget()),
              (QStringList{"Picture: humidity calc", "T dry", "T wet", "Reset", "Back"}));
}

TEST_F(PagesAccessTest, List) {
    ASSERT_TRUE(openTile<Page>(QStringLiteral("ListCalcScreen")));
    // With one draft typed and no breadth the angle reads 0.0, so the result line has a value from
    // the start.
    typeInto(field(currentPage(), QStringLiteral("Port (Mid)")), QStringLiteral("8"));
    expectEntries({"Port (Mid) = 8", "Stbd (Mid)", "Breadth (Mtr)", QStringLiteral("List ° = 0.0"), "Reset"});
    EXPECT_EQ(walkTab(currentPage()->findChild<ImageCard *>()->tapTarget()),
              (QStringList{"Picture: list calc", "Port (Mid)", "Stbd (Mid)", "Breadth (Mtr)", "Reset", "Back"}));
}

TEST_F(PagesAccessTest, Interpolation) {
    auto *menu = openTile<InterpolationCalcScreen>(QStringLiteral("InterpolationCalcScreen"));
    ASSERT_TRUE(menu);
    expectEntries({"Linear", "Bilinear"});

    // The page is pushed directly instead of through its menu card; table_pages_test.cpp covers
    // the cards. settle() has to come before currentPage() is used again.
    Navigator::instance()->push(new LinearInterpolationScreen);
    settle();
    typeInto(field(currentPage(), QStringLiteral("X1")), QStringLiteral("2"));
    expectEntries({"X1 = 2", "F(X1)", "X", "X2", "F(X2)", "F(X) = 0.0", "F(X) = 0.0", "Reset"});
    EXPECT_EQ(walkTab(currentPage()->findChild<ImageCard *>()->tapTarget()),
              (QStringList{"Picture: linear interpolation calc", "X1", "F(X1)", "X", "X2", "F(X2)", "Reset", "Back"}));
    // Returns to the menu, so that the bilinear page is not stacked on the linear one.
    closeCurrentRoute();
    settle();

    Navigator::instance()->push(new BilinearInterpolationScreen);
    settle();
    typeInto(field(currentPage(), QStringLiteral("X1")), QStringLiteral("10"));
    typeInto(field(currentPage(), QStringLiteral("F1")), QStringLiteral("7"));
    expectEntries({"X1 = 10", "X", "X2", "Y1", "F1 = 7", "F2", "Y", "Y2", "F3", "F4", "F = 0.0", "Reset"});
    // The order follows the grid row by row: the X values first, then Y1 with F1 and F2, then Y
    // alone, then Y2 with F3 and F4.
    EXPECT_EQ(walkTab(currentPage()->findChild<ImageCard *>()->tapTarget()),
              (QStringList{"Picture: bilinear interpolation calc", "X1", "X", "X2", "Y1", "F1", "F2", "Y", "Y2", "F3", "F4", "Reset", "Back"}));
}

// The icon-font glyphs (drop-down arrows, the closed-panel mark, the date and
// time buttons) are never read out as text: each is painted, named, or part
// of a named button; and no text or control is met without a name (an empty
// unit beside a box, a drop-down's caption before a choice).
TEST_F(PagesAccessTest, NoIconGlyphOrNamelessTextIsMet) {
    // The range is the Unicode private use area of the basic plane, where icon fonts keep their
    // glyphs. One such character anywhere in the entry is enough.
    const auto isGlyph = [](const QString &s) {
        for (QChar ch : s)
            if (ch.unicode() >= 0xE000 && ch.unicode() <= 0xF8FF) return true;
        return false;
    };
    for (const char *page : {"DraftGmCalcScreen", "EtaCalcScreen", "HumidityCalcScreen", "ListCalcScreen",
                             "MePowerCalcScreen", "SquatUkcCalcScreen", "SlipCalcScreen", "UnitConverterScreen"}) {
        ASSERT_TRUE(openTile<Page>(QString::fromLatin1(page))) << page;
        for (const QString &e : accessibleEntries(currentPage())) {
            EXPECT_FALSE(isGlyph(e)) << page << ": " << e.toStdString();
            EXPECT_FALSE(e.isEmpty()) << page << ": a text or control without a name";
        }
        // Each page is closed before the next tile is opened, so an entry reported under a page
        // name comes from that page.
        closeCurrentRoute();
        settle();
    }
}

}  // namespace
}  // namespace orrin::test
