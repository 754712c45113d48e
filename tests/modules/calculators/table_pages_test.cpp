// The humidity, list and interpolation pages, driven through their widgets.
#include "calculator_pages_fixture.h"

#include "app/controls/image_card.h"
#include "app/controls/menu_tile.h"
#include "app/controls/navigation_card.h"
#include "app/controls/result_box.h"
#include "app/ui/navigator.h"
#include "modules/calculators/calculator_form_parts.h"
#include "modules/calculators/humidity/humidity_screen.h"
#include "modules/calculators/interpolation/interpolation_controller.h"
#include "modules/calculators/interpolation/interpolation_screen.h"
#include "modules/calculators/interpolation/linear_interpolation_route.h"
#include "modules/calculators/list/list_screen.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace orrin::test {
namespace {

// Looks the button up by its object name, so the tests do not depend on its caption. The result is
// null if the page has no such button.
QPushButton *resetButton(QWidget *page) { return page->findChild<QPushButton *>(QStringLiteral("resetButton")); }

// The cases pin the edges of the lookup as well as its middle. The difference has no sign: 15 and
// 17 give 2 and are looked up as such. A wet reading of 0 shows a difference of 0, not 10, and no
// humidity, while -2 against 4 counts as 6. Readings without a table value, such as a difference
// of 11 or a dry reading of -3, show 0 %.
TEST_F(CalculatorPagesTest, HumidityLooksTheReadingsUpInTheTable) {
    auto *s = openTile<HumidityCalcScreen>(QStringLiteral("HumidityCalcScreen"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title(), QStringLiteral("Humidity"));
    auto *picture = s->findChild<ImageCard *>();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(QFile::exists(assetResourcePath(picture->imagePath())));
    EXPECT_EQ(s->humidityLine()->text(), QStringLiteral("RH = 0 %"));

    struct Case {
        const char *dry, *wet, *diff, *line;
    } const cases[] = {
        {"20", "15", "5", "RH = 59 %"}, {"10", "1", "9", "RH = 5 %"},   {"10", "0", "0", "RH = 0 %"},
        {"30", "20", "10", "RH = 39 %"}, {"31", "20", "11", "RH = 0 %"}, {"25", "14", "11", "RH = 0 %"},
        {"15", "17", "2", "RH = 80 %"},  {"-3", "-5", "2", "RH = 0 %"},  {"4", "-2", "6", "RH = 14 %"},
    };
    // The same page serves all the cases, each overwriting the last. The checks wait until both
    // readings are in, since after the first one the page holds a mix of two cases.
    for (const Case &c : cases) {
        typeInto(field(s, QStringLiteral("T dry")), QString::fromLatin1(c.dry));
        typeInto(field(s, QStringLiteral("T wet")), QString::fromLatin1(c.wet));
        EXPECT_EQ(s->differenceBox()->shownText(), QString::fromLatin1(c.diff)) << c.dry << " " << c.wet;
        // The difference always shows in the warning look.
        EXPECT_TRUE(s->differenceBox()->isWarning());
        EXPECT_EQ(s->humidityLine()->text(), QString::fromLatin1(c.line)) << c.dry << " " << c.wet;
    }
}

// Follows one field through valid, invalid and valid again. The wet reading stays at 10, so the
// dry readings 12 and 14 are looked up with differences of 2 and 4, and the result shows which dry
// value is in use.
TEST_F(CalculatorPagesTest, HumidityReadingThatIsNoWholeNumberMarksTheField) {
    auto *s = openTile<HumidityCalcScreen>(QStringLiteral("HumidityCalcScreen"));
    ASSERT_TRUE(s);
    AppInputField *dry = field(s, QStringLiteral("T dry"));
    typeInto(dry, QStringLiteral("12"));
    typeInto(field(s, QStringLiteral("T wet")), QStringLiteral("10"));
    EXPECT_EQ(s->humidityLine()->text(), QStringLiteral("RH = 78 %"));
    EXPECT_FALSE(dry->isInvalid());
    // "12.5" is not a reading: the field is marked and the old 12 does not stay in use.
    typeInto(dry, QStringLiteral("12.5"));
    EXPECT_TRUE(dry->isInvalid());
    EXPECT_EQ(s->humidityLine()->text(), QStringLiteral("RH = 0 %"));
    // Letters are filtered out.
    typeInto(dry, QStringLiteral("1a4"));
    EXPECT_EQ(dry->text(), QStringLiteral("14"));
    EXPECT_FALSE(dry->isInvalid());
    EXPECT_EQ(s->humidityLine()->text(), QStringLiteral("RH = 60 %"));

    // Reset has to clear the typed texts and the values behind them; the difference and the
    // humidity line show whether the values went too.
    click(resetButton(s));
    EXPECT_EQ(dry->text(), QString());
    EXPECT_EQ(field(s, QStringLiteral("T wet"))->text(), QString());
    EXPECT_EQ(s->differenceBox()->shownText(), QStringLiteral("0"));
    EXPECT_EQ(s->humidityLine()->text(), QStringLiteral("RH = 0 %"));
}

// The list is the angle whose slope is starboard draft less port draft, over the breadth: 0.2 /
// 32.2 is 0.00621, or 0.356 degrees, shown as 0.36. A deeper starboard side is positive.
TEST_F(CalculatorPagesTest, ListAngleFromTheTypedDrafts) {
    auto *s = openTile<ListCalcScreen>(QStringLiteral("ListCalcScreen"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title(), QStringLiteral("List Calculator"));
    EXPECT_TRUE(QFile::exists(assetResourcePath(s->findChild<ImageCard *>()->imagePath())));
    EXPECT_EQ(s->listLine()->text(), QStringLiteral("List ° = 0.0"));
    typeInto(field(s, QStringLiteral("Port (Mid)")), QStringLiteral("8.0"));
    // A decimal comma is accepted and turned into a point in the field itself, as the next line
    // checks.
    typeInto(field(s, QStringLiteral("Stbd (Mid)")), QStringLiteral("8,2"));
    EXPECT_EQ(field(s, QStringLiteral("Stbd (Mid)"))->text(), QStringLiteral("8.2"));
    // Both drafts are in, but without a breadth there is no slope to take, so the line keeps its
    // 0.0.
    EXPECT_EQ(s->listLine()->text(), QStringLiteral("List ° = 0.0"));
    typeInto(field(s, QStringLiteral("Breadth (Mtr)")), QStringLiteral("32.2"));
    EXPECT_EQ(s->listLine()->text(), QStringLiteral("List ° = 0.36"));
    // Port is now the deeper side by the same 0.2 m, so the angle keeps its size and changes sign.
    typeInto(field(s, QStringLiteral("Port (Mid)")), QStringLiteral("8.4"));
    EXPECT_EQ(s->listLine()->text(), QStringLiteral("List ° = -0.36"));
    // A typed breadth of 0 is treated like a missing one and gives 0.0 instead of a division by
    // zero.
    typeInto(field(s, QStringLiteral("Breadth (Mtr)")), QStringLiteral("0"));
    EXPECT_EQ(s->listLine()->text(), QStringLiteral("List ° = 0.0"));

    click(resetButton(s));
    for (AppInputField *f : s->findChildren<AppInputField *>()) EXPECT_EQ(f->text(), QString());
    EXPECT_EQ(s->listLine()->text(), QStringLiteral("List ° = 0.0"));
    typeInto(field(s, QStringLiteral("Port (Mid)")), QStringLiteral("8"));
    EXPECT_EQ(s->listLine()->text(), QStringLiteral("List ° = 0.0"));
}

TEST_F(CalculatorPagesTest, InterpolationMenuOpensTheLinearPageWithItsResults) {
    auto *menu = openTile<InterpolationCalcScreen>(QStringLiteral("InterpolationCalcScreen"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), QStringLiteral("Interpolation"));
    EXPECT_EQ(menu->linearCard()->title(), QStringLiteral("Linear"));
    EXPECT_EQ(menu->bilinearCard()->title(), QStringLiteral("Bilinear"));
    // The page is reached through the card here, so the card's own wiring is tested along with the
    // calculation.
    click(menu->linearCard());
    auto *s = qobject_cast<LinearInterpolationScreen *>(currentPage());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title(), QStringLiteral("Linear"));
    EXPECT_TRUE(QFile::exists(assetResourcePath(s->findChild<ImageCard *>()->imagePath())));
    EXPECT_EQ(s->resultBox()->shownText(), QStringLiteral("0.0"));
    EXPECT_EQ(s->resultLine()->text(), QStringLiteral("F(X) = 0.0"));

    typeInto(field(s, QStringLiteral("X1")), QStringLiteral("2"));
    typeInto(field(s, QStringLiteral("F(X1)")), QStringLiteral("10"));
    typeInto(field(s, QStringLiteral("X2")), QStringLiteral("4"));
    typeInto(field(s, QStringLiteral("F(X2)")), QStringLiteral("20"));
    // The empty X counts as 0 and the formula really runs: 10 + (0 - 2) * (20 - 10) / (4 - 2) is
    // 0.
    EXPECT_EQ(s->resultBox()->shownText(), QStringLiteral("0.0"));  // X of 0 is a value
    // X lies halfway between 2 and 4, so the result is halfway between 10 and 20.
    typeInto(field(s, QStringLiteral("X")), QStringLiteral("3"));
    EXPECT_EQ(s->resultBox()->shownText(), QStringLiteral("15.0"));
    EXPECT_EQ(s->resultLine()->text(), QStringLiteral("F(X) = 15.0"));
    // X may lie outside X1 to X2; the line is simply continued: 10 + (5 - 2) * 5 = 25.
    typeInto(field(s, QStringLiteral("X")), QStringLiteral("5"));
    EXPECT_EQ(s->resultLine()->text(), QStringLiteral("F(X) = 25.0"));
    // Equal arguments with different values: a placeholder, never a number text of a division by 0.
    typeInto(field(s, QStringLiteral("X2")), QStringLiteral("2"));
    EXPECT_TRUE(s->resultBox()->isWarning());
    EXPECT_EQ(s->resultBox()->shownText(), QString::fromUtf8(kNoCalculatorResult));
    EXPECT_EQ(s->resultLine()->text(), QStringLiteral("F(X) = ") + QString::fromUtf8(kNoCalculatorResult));

    click(resetButton(s));
    for (AppInputField *f : s->findChildren<AppInputField *>()) EXPECT_EQ(f->text(), QString());
    EXPECT_EQ(s->resultBox()->shownText(), QStringLiteral("0.0"));
    closeCurrentRoute();
    settle();
    // Compares pointers: closing the page must bring back the same menu object, not a new one.
    EXPECT_EQ(currentPage(), menu);
}

TEST_F(CalculatorPagesTest, BilinearPageFromTheMenu) {
    auto *menu = openTile<InterpolationCalcScreen>(QStringLiteral("InterpolationCalcScreen"));
    ASSERT_TRUE(menu);
    click(menu->bilinearCard());
    auto *s = qobject_cast<BilinearInterpolationScreen *>(currentPage());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->title(), QStringLiteral("Bilinear"));
    EXPECT_EQ(field(s, QStringLiteral("F3"))->options().hint, QStringLiteral("---"));
    const std::pair<const char *, const char *> inputs[] = {
        {"X1", "10"}, {"X", "15"}, {"X2", "20"}, {"Y1", "1"}, {"F1", "100"},
        {"F2", "200"}, {"Y", "1.5"}, {"Y2", "2"}, {"F3", "300"}, {"F4", "400"},
    };
    for (const auto &[label, text] : inputs) typeInto(field(s, QString::fromLatin1(label)), QString::fromLatin1(text));
    // Interpolated along X first: halfway between 100 and 200 is 150, between 300 and 400 it is
    // 350. Y of 1.5 is then halfway between the two rows, which gives 250.
    EXPECT_EQ(s->resultBox()->shownText(), QStringLiteral("250.0"));
    EXPECT_EQ(s->resultLine()->text(), QStringLiteral("F = 250.0"));
    EXPECT_EQ(s->resultBox()->outlineColor(), QColor(0xE6, 0x4C, 0x3C));
    // Y1 and Y2 are now both 1 while the rows still give 150 and 350, so no single value fits and
    // the placeholder appears.
    typeInto(field(s, QStringLiteral("Y2")), QStringLiteral("1"));
    EXPECT_EQ(s->resultLine()->text(), QStringLiteral("F = ") + QString::fromUtf8(kNoCalculatorResult));
    // Equal rows: the row value whatever the Ys.
    typeInto(field(s, QStringLiteral("F3")), QStringLiteral("100"));
    typeInto(field(s, QStringLiteral("F4")), QStringLiteral("200"));
    // Both rows now give 150, so the equal Ys no longer stand in the way of a result.
    EXPECT_EQ(s->resultLine()->text(), QStringLiteral("F = 150.0"));

    // The linear group is not touched by the bilinear reset, and the other way round.
    InterpolationCalcController *c = s->controller();
    // An input of the controller holds a text and a number. They are set here one by one because
    // no field on this page feeds fx1, and both are checked after the reset.
    c->fx1.text.setText(QStringLiteral("4"));
    c->fx1.number.set(4.0);
    click(resetButton(s));
    for (AppInputField *f : s->findChildren<AppInputField *>()) EXPECT_EQ(f->text(), QString());
    EXPECT_EQ(s->resultLine()->text(), QStringLiteral("F = 0.0"));
    EXPECT_EQ(c->fx1(), 4.0);
    EXPECT_EQ(c->fx1.text.text(), QStringLiteral("4"));
    // The opposite direction: f1 belongs to the bilinear group and must outlive resetLinear(),
    // while fx1 goes back to 0.
    c->f1.number.set(3.0);
    c->resetLinear();
    EXPECT_EQ(c->f1(), 3.0);
    EXPECT_EQ(c->fx1(), 0.0);
}

TEST_F(CalculatorPagesTest, TheRouteBuilderGivesTheLinearPage) {
    Page *page = buildLinearInterpolationScreen();
    // This check also covers the static_cast at the end of the test, which does not verify the
    // type itself.
    ASSERT_TRUE(qobject_cast<LinearInterpolationScreen *>(page));
    ASSERT_TRUE(Navigator::instance()->push(page));
    settle();
    // The route name is set by the page or its push, not by the caller, so code that compares
    // routes relies on this exact text.
    EXPECT_EQ(Navigator::instance()->currentRoute(), QStringLiteral("/LinearInterpolationScreen"));
    typeInto(field(page, QStringLiteral("X1")), QStringLiteral("0"));
    typeInto(field(page, QStringLiteral("F(X1)")), QStringLiteral("1"));
    typeInto(field(page, QStringLiteral("X2")), QStringLiteral("3"));
    typeInto(field(page, QStringLiteral("F(X2)")), QStringLiteral("2"));
    typeInto(field(page, QStringLiteral("X")), QStringLiteral("1"));
    // 1 + (1 - 0) * (2 - 1) / (3 - 0) is 1.333, shown with two decimals. Whole results such as
    // 15.0 keep one.
    EXPECT_EQ(static_cast<LinearInterpolationScreen *>(page)->resultBox()->shownText(), QStringLiteral("1.33"));
}

}  // namespace
}  // namespace orrin::test
