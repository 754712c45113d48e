/*
 * Pins down what a ResultBox shows with and without a value, and how a ColoredButton sizes and
 * labels itself. The box tests set options, change the value through the setters and read back
 * text, colours and the warning state. A box with no value is in the warning look, whether it
 * never had one or was cleared. The last test reads the same state through Qt's accessibility
 * interface.
 */
#include "app/controls/colored_button.h"
#include "app/controls/result_box.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace orrin {
namespace {

class ResultBoxTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so this is built before the test body creates
    // its widgets and is destroyed after them.
    test::ScreenTestEnv env;
};

TEST_F(ResultBoxTest, ShowsTheNumberTextOrThePlaceholderInRed) {
    const struct {
        const char *name;
        std::optional<double> value;
        std::optional<QColor> border;
        // 0.1 + 0.2 is not the double nearest 0.3, so its shortest exact text needs 17 digits;
        // rounding to fewer would show 0.3.
        const char *shown;
        QColor outline;
        bool warning;
    } cases[] = {
        {"zero", 0.0, std::nullopt, "0.0", AppColors::primaryBlue, false},
        {"shortest text", 0.1 + 0.2, std::nullopt, "0.30000000000000004", AppColors::primaryBlue, false},
        {"whole number", 12.0, std::nullopt, "12.0", AppColors::primaryBlue, false},
        {"given border", 2.5, AppColors::errorRed, "2.5", AppColors::errorRed, false},
        {"no value", std::nullopt, AppColors::primaryBlue, "7", AppColors::errorRed, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResultBoxOptions o;
        o.borderColor = c.border;
        o.placeholder = "7";
        ResultBox box(o);
        // The "no value" row skips this, so the box is checked as constructed: the placeholder
        // shows and red replaces even the blue border it was given.
        if (c.value) box.setValue(*c.value);
        EXPECT_EQ(box.shownText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box.outlineColor(), c.outline);
        EXPECT_EQ(box.isWarning(), c.warning);
        EXPECT_EQ(box.textColor(), c.warning ? AppColors::errorRed : AppThemes::current().text);
    }
}

TEST_F(ResultBoxTest, HeightAccessibleNameAndWholeNumbers) {
    ResultBox plain;
    EXPECT_EQ(plain.height(), 60);
    ResultBoxOptions o;
    o.height = 54;
    o.accessibleName = "Squat";
    ResultBox box(o);
    EXPECT_EQ(box.height(), 54);
    EXPECT_EQ(box.accessibleName(), "Squat");
    EXPECT_TRUE(box.isReadOnly());
    // An integer is shown without a fraction, whereas setValue(12.0) gives "12.0".
    box.setIntegerValue(1234);
    EXPECT_EQ(box.shownText(), "1234");
    box.clearValue();
    EXPECT_TRUE(box.isWarning());
}

TEST_F(ResultBoxTest, ColoredButtonFillsTheContentBoxAndShowsAmpersands) {
    QWidget page;
    auto *lay = new QVBoxLayout(&page);
    lay->setContentsMargins(0, 0, 0, 0);
    int pressed = 0;
    auto *b = new ColoredButton("Squat & UKC", AppColors::primaryBlue, AppColors::white, [&] { ++pressed; });
    lay->addWidget(b);
    // The stretch takes the spare height of the 400 pixel page, so the button keeps its own 50.
    lay->addStretch(1);
    page.resize(1170, 400);
    page.show();
    QApplication::processEvents();
    EXPECT_EQ(b->width(), 1170);
    EXPECT_EQ(b->height(), 50);
    // Qt reads a single & in a button's text as a shortcut mark and draws && as one &, so the text
    // is doubled while the accessible name stays plain.
    EXPECT_EQ(b->text(), "Squat && UKC");
    EXPECT_EQ(b->accessibleName(), "Squat & UKC");
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
}

// A shown result cannot be changed from outside the screen: assistive
// technology sees read-only text named by its row, with no editing
// interface, and a value it sets is ignored.
TEST_F(ResultBoxTest, IsReadOnlyToAssistiveTechnology) {
    ResultBoxOptions o;
    o.accessibleName = QStringLiteral("FP, m");
    ResultBox box(o);
    box.setValue(4.989);
    // Qt owns the returned interface, so the test does not delete it.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&box);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(QAccessible::Name), "FP, m");
    EXPECT_EQ(a->text(QAccessible::Value), "4.989");
    EXPECT_TRUE(a->state().readOnly);
    EXPECT_FALSE(a->state().editable);
    EXPECT_EQ(a->editableTextInterface(), nullptr);
    a->setText(QAccessible::Value, QStringLiteral("999.0"));
    EXPECT_EQ(box.shownText(), "4.989");
    EXPECT_EQ(a->text(QAccessible::Value), "4.989");
    QAccessibleTextInterface *text = a->textInterface();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(0, text->characterCount()), "4.989");
    // The warning look reads its text too.
    box.clearValue();
    box.setPlaceholder(QStringLiteral("7"));
    EXPECT_EQ(a->text(QAccessible::Value), "7");
}

}  // namespace
}  // namespace orrin
