// Pictures of every page in both themes and both languages, kept when
// ORRIN_SCREENSHOT_DIR is set (skipped without it).
#include "calculator_pages_fixture.h"

#include "app/ui/navigator.h"
#include "modules/calculators/draft_gm/draft_gm_controller.h"
#include "modules/calculators/draft_gm/draft_gm_screen.h"
#include "modules/calculators/eta/eta_screen.h"
#include "modules/calculators/interpolation/interpolation_screen.h"
#include "modules/calculators/panel_toggle.h"

#include <QPushButton>

#include <QScrollArea>
#include <QScrollBar>

namespace orrin::test {
namespace {

TEST_F(CalculatorPagesTest, EveryPageInBothThemesAndLanguages) {
    // The check comes before any page is opened, so a plain test run costs nothing here. A
    // variable that is set but empty counts as not set.
    if (qEnvironmentVariableIsEmpty("ORRIN_SCREENSHOT_DIR")) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR is not set";
    // Types into the first field with each label on the page that is current at the moment of the
    // call, so it must run after the page is opened and settled. A second field with the same
    // label is out of its reach.
    const auto fill = [](const std::initializer_list<std::pair<const char *, const char *>> &values) {
        for (const auto &[label, text] : values) typeInto(field(currentPage(), QString::fromUtf8(label)), QString::fromUtf8(text));
    };
    // Has to be the last step of a callback: the scroll maximum grows when a panel unfolds. On a
    // page that is not a CalculatorPage it does nothing.
    const auto scrollToEnd = [] {
        if (auto *p = qobject_cast<CalculatorPage *>(currentPage()))
            p->scrollArea()->verticalScrollBar()->setValue(p->scrollArea()->verticalScrollBar()->maximum());
    };
    // Each callback opens its page and brings it to the state to be pictured. A failed ASSERT
    // inside leaves the callback, not the whole test.
    snapAllLooks(QStringLiteral("draft-gm"), [&] {
        ASSERT_TRUE(openPageByNameForTest(QStringLiteral("DraftGmCalcScreen")));
        settle();
        fill({{"Present Draft", "10"}, {"Present Displ", "20000"}, {"Present TPC", "30"}, {"Initial Density", "1.025"},
              {"Upon Arrive Density", "1.000"}});
    });
    snapAllLooks(QStringLiteral("draft-gm-panel"), [&] {
        ASSERT_TRUE(openPageByNameForTest(QStringLiteral("DraftGmCalcScreen")));
        settle();
        auto *s = qobject_cast<DraftGmCalcScreen *>(currentPage());
        click(s->gmToggle());
        // The panel repeats both density labels, so its pair is addressed by index 1; fill would
        // write into the upper pair instead.
        typeInto(field(s, QStringLiteral("Initial Density"), 1), QStringLiteral("1.025"));
        typeInto(field(s, QStringLiteral("Upon Arrive Density"), 1), QStringLiteral("1.000"));
        fill({{"Average Draft", "8.0"}, {"Keel to Metacentre", "9.5"}, {"Present GM", "1.2"}});
        scrollToEnd();
    });
    snapAllLooks(QStringLiteral("eta"), [&] {
        ASSERT_TRUE(openPageByNameForTest(QStringLiteral("EtaCalcScreen")));
        settle();
        fill({{"UTC Arrival", "3"}, {"Distance to Go, nm", "100"}, {"Speed, Kn", "12"}});
        auto *s = qobject_cast<EtaCalcScreen *>(currentPage());
        // Gives the departure row a real date in the picture in place of the zeros it shows before
        // a choice.
        click(s->dateRow(EtaMoment::Departure)->nowButton());
    });
    snapAllLooks(QStringLiteral("eta-panel"), [&] {
        ASSERT_TRUE(openPageByNameForTest(QStringLiteral("EtaCalcScreen")));
        settle();
        auto *s = qobject_cast<EtaCalcScreen *>(currentPage());
        click(s->arrivalToggle());
        typeInto(field(s, QStringLiteral("Distance to Go, nm"), 1), QStringLiteral("300"));
        scrollToEnd();
    });
    snapAllLooks(QStringLiteral("humidity"), [&] {
        ASSERT_TRUE(openPageByNameForTest(QStringLiteral("HumidityCalcScreen")));
        settle();
        fill({{"T dry", "20"}, {"T wet", "15"}});
    });
    snapAllLooks(QStringLiteral("list"), [&] {
        ASSERT_TRUE(openPageByNameForTest(QStringLiteral("ListCalcScreen")));
        settle();
        fill({{"Port (Mid)", "8.0"}, {"Stbd (Mid)", "8.2"}, {"Breadth (Mtr)", "32.2"}});
    });
    snapAllLooks(QStringLiteral("interpolation-menu"), [&] {
        ASSERT_TRUE(openPageByNameForTest(QStringLiteral("InterpolationCalcScreen")));
        settle();
    });
    snapAllLooks(QStringLiteral("interpolation-linear"), [&] {
        // The two interpolation pages are pushed as objects, while the pages above are opened by
        // name.
        Navigator::instance()->push(new LinearInterpolationScreen);
        settle();
        // These values lie on a straight line, so the pictured result is 15.
        fill({{"X1", "2"}, {"F(X1)", "10"}, {"X", "3"}, {"X2", "4"}, {"F(X2)", "20"}});
    });
    snapAllLooks(QStringLiteral("interpolation-bilinear"), [&] {
        Navigator::instance()->push(new BilinearInterpolationScreen);
        settle();
        // F4 is left out, so this picture shows an empty box among the filled ones.
        fill({{"X1", "10"}, {"X", "15"}, {"X2", "20"}, {"Y1", "1"}, {"F1", "100"}, {"F2", "200"}, {"Y", "1.5"},
              {"Y2", "2"}, {"F3", "300"}});
    });
}

}  // namespace
}  // namespace orrin::test
