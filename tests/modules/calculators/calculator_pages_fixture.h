#pragma once
// The calculator pages driven as a user would: the application window with
// its navigator, the pages opened through their home-tile names, the test
// clock, and helpers that type, click, walk Tab and read the
// accessibility tree.
#include "app/controls/app_input_field.h"
#include "app/controls/calculator_page.h"
#include "app/root_app.h"
#include "app_test_support.h"
#include "core/clock.h"
#include "tab_walk.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace orrin::test {

class CalculatorPagesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the page of a home tile ("EtaCalcScreen") and returns it.
    template <class P>
    P *openTile(const QString &pageName) {
        EXPECT_TRUE(openPageByNameForTest(pageName)) << pageName.toStdString();
        settle();
        return qobject_cast<P *>(currentPage());
    }
    static bool openPageByNameForTest(const QString &pageName);
    static Page *currentPage();
    static void settle();

    // The page's input whose label is `label` (the n-th of that label).
    static AppInputField *field(QWidget *page, const QString &label, int n = 0);
    // Replaces the field's text by typing.
    static void typeInto(AppInputField *field, const QString &text);
    static void click(QWidget *w);

    // The accessible names (with their values after " = ") of every
    // editable text, button, combo box and label under `root`.
    static QStringList accessibleEntries(QWidget *root);

    // With ORRIN_SCREENSHOT_DIR set, keeps a picture of the window.
    void snap(const QString &name);
    // Light and dark, English and Russian: runs `show` for each and snaps.
    void snapAllLooks(const QString &name, const std::function<void()> &show);

    std::unique_ptr<ScopedManualClock> clock_;
    std::unique_ptr<ScreenTestEnv> env_;
    std::unique_ptr<AppWindow> window_;
};

}  // namespace orrin::test
