/*
 * Types, pastes, dictates and sets text in AppInputField and checks what reaches the editor, the
 * text controller and the bound number. User input runs through comma conversion, filtering and a
 * length limit before it is parsed; text set by code bypasses the limit and leaves the number
 * alone. Validation covers empty required fields and numbers that do not parse, and the layout
 * tests measure the outline after the pending events have run. Controllers and bound values are
 * held by pointer, so the tests declare them before the fields that use them.
 */
#include "app/controls/app_input_field.h"
#include "app/controls/form_validator.h"
#include "app/controls/numeric_input.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/ui/dialogs.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

namespace orrin {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    test::ScreenTestEnv env;
    // Starts at -1 so that a 0 written by the field can be told from a number that was never
    // written.
    ObservableDouble number{-1.0};
    TextFieldController text;

    // Without a length the field uses its default limit, which the tests below show to be 8
    // characters. The field points to the fixture's number and controller, so it has to be
    // destroyed before them.
    std::unique_ptr<AppInputField> numericField(std::optional<int> maxLength = std::nullopt) {
        AppInputFieldOptions o;
        o.label = "Draft";
        o.hint = "Draft";
        o.isNumeric = true;
        o.boundNumber = &number;
        o.textController = &text;
        o.numericMaxLength = maxLength;
        auto f = std::make_unique<AppInputField>(o);
        f->show();
        return f;
    }
};

TEST_F(InputFieldTest, TypedTextFollowsTheNumericRulesAndSetsTheBoundNumber) {
    // Input that keeps only allowed characters can still fail to parse, as "1-2" does: the text
    // stays for the user to correct, the number becomes 0 and the field is invalid.
    const struct {
        const char *typed;
        std::optional<int> limit;
        const char *text;
        double number;
        bool invalid;
    } cases[] = {
        {"12,5", std::nullopt, "12.5", 12.5, false},
        {"-3.25", std::nullopt, "-3.25", -3.25, false},
        {"a1b2", std::nullopt, "12", 12.0, false},
        {"123456789", std::nullopt, "12345678", 12345678.0, false},
        {"1234567890123456", 15, "123456789012345", 123456789012345.0, false},
        {"1-2", std::nullopt, "1-2", 0.0, true},
        {"-", std::nullopt, "-", 0.0, true},
        {".", std::nullopt, ".", 0.0, true},
        {"1.2.3", std::nullopt, "1.2.3", 0.0, true},
        {".5", std::nullopt, ".5", 0.5, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Number and controller are shared by the cases and have to be reset before a new field is
        // tied to them.
        number.set(-1.0);
        text.clear();
        auto f = numericField(c.limit);
        // Sent key by key, so the rules run on every intermediate text too: "-3.25" passes through
        // "-", which does not parse on its own.
        QTest::keyClicks(f->lineEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(f->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(text.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(number.get(), c.number);
        EXPECT_EQ(f->isInvalid(), c.invalid);
        EXPECT_EQ(f->property("invalid").toBool(), c.invalid);
        // A number that does not parse is refused by the form.
        EXPECT_EQ(f->validate(), !c.invalid);
    }
}

// The limit counts the text that would result, not the keys: replacing a selection of eight
// characters by one leaves one.
TEST_F(InputFieldTest, AFullFieldRefusesTheNextCharacterButTakesAReplacedSelection) {
    auto f = numericField();
    QTest::keyClicks(f->lineEdit(), "12345678");
    QTest::keyClick(f->lineEdit(), Qt::Key_9);
    EXPECT_EQ(f->text(), "12345678");
    f->lineEdit()->selectAll();
    QTest::keyClick(f->lineEdit(), Qt::Key_9);
    EXPECT_EQ(f->text(), "9");
    EXPECT_EQ(number.get(), 9.0);
}

TEST_F(InputFieldTest, PastedTextIsCutToTheLimitThenFiltered) {
    auto f = numericField();
    QApplication::clipboard()->setText("abc12345678");
    if (QApplication::clipboard()->text() != "abc12345678") GTEST_SKIP() << "no clipboard on this platform";
    QTest::keyClick(f->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    // The eleven pasted characters are cut to eight, "abc12345", and then lose their letters.
    // Filtering first would have kept all eight digits.
    EXPECT_EQ(f->text(), "12345");
    EXPECT_EQ(number.get(), 12345.0);
}

TEST_F(InputFieldTest, ClearingGivesZeroAndCodeNeverTouchesTheBoundNumber) {
    auto f = numericField();
    QTest::keyClicks(f->lineEdit(), "1-2");
    ASSERT_TRUE(f->isInvalid());
    f->lineEdit()->selectAll();
    QTest::keyClick(f->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(f->text(), "");
    // Emptying by key counts as an edit: the number goes to 0, and the field is valid again since
    // an empty one is no parse failure.
    EXPECT_EQ(number.get(), 0.0);
    EXPECT_FALSE(f->isInvalid());

    number.set(7.0);
    // Changed through the controller: the field shows it, but the bound number keeps its 7, so
    // loading a stored value cannot overwrite it.
    text.setText("3.5");  // the screen's controller loads a stored value
    EXPECT_EQ(f->text(), "3.5");
    EXPECT_EQ(number.get(), 7.0);
    // A stored number longer than the typing limit is shown whole.
    f->setText("0.30000000000000004");
    // Nineteen characters against a limit of eight: the limit holds for typing, not for text set
    // by code.
    EXPECT_EQ(f->text(), "0.30000000000000004");
    EXPECT_EQ(text.text(), "0.30000000000000004");
    EXPECT_EQ(number.get(), 7.0);
    text.clear();
    EXPECT_EQ(f->text(), "");
    // Unlike emptying by key above, which wrote 0, clearing in code leaves the number as it is.
    EXPECT_EQ(number.get(), 7.0);
}

TEST_F(InputFieldTest, TextSetByAssistiveTechnologyReachesTheControllerAndTheNumber) {
    // Dictation and screen readers set the editor's text through the
    // accessibility interface; no key is pressed, and no textEdited comes.
    auto f = numericField();
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f->lineEdit());
    ASSERT_NE(a, nullptr);
    a->setText(QAccessible::Value, QStringLiteral("2000"));
    EXPECT_EQ(f->text(), "2000");
    EXPECT_EQ(text.text(), "2000");
    EXPECT_EQ(number.get(), 2000.0);
    // Goes through the same parsing as typed text, so a dictated value that is no number is
    // refused as well.
    a->setText(QAccessible::Value, QStringLiteral("1-2"));
    EXPECT_TRUE(f->isInvalid());
    EXPECT_FALSE(f->validate());

    // A plain text field: the controller holds what was dictated.
    TextFieldController name;
    AppInputFieldOptions o;
    o.label = "Name ship";
    o.textController = &name;
    o.maxLines = 1;
    AppInputField plain(o);
    QAccessible::queryAccessibleInterface(plain.lineEdit())->setText(QAccessible::Value, QStringLiteral("Orrin Star"));
    EXPECT_EQ(name.text(), "Orrin Star");
}

TEST_F(InputFieldTest, IntegerFieldsReadWholeNumbers) {
    // Starts at 5, so that both a read number and a written 0 are visible changes.
    ObservableInt whole{5};
    AppInputFieldOptions o;
    o.label = "Dry bulb";
    o.hint = "Dry bulb";
    o.isInteger = true;
    o.boundInteger = &whole;
    AppInputField f(o);
    QTest::keyClicks(f.lineEdit(), "25");
    EXPECT_EQ(whole.get(), 25);
    // Appended to what is there, giving "25.5". That is no whole number, so the value falls to 0
    // instead of being rounded or staying at 25.
    QTest::keyClicks(f.lineEdit(), ".5");
    EXPECT_EQ(whole.get(), 0);
    EXPECT_TRUE(f.isInvalid());
    f.lineEdit()->selectAll();
    QTest::keyClick(f.lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(whole.get(), 0);
    EXPECT_FALSE(f.isInvalid());
}

TEST_F(InputFieldTest, RequiredFieldsFailOnlyWhenEmptyAndShowTheirMessage) {
    AppInputFieldOptions o;
    o.label = "Name";
    o.hint = "Name";
    o.requiredMessage = QStringLiteral("Required field");
    AppInputField f(o);
    f.show();
    // Asked before anything was typed: validate() itself brings up the message, without waiting
    // for an edit.
    EXPECT_FALSE(f.validate());
    EXPECT_EQ(f.errorText(), "Required field");
    EXPECT_EQ(f.errorLabel()->text(), "Required field");
    EXPECT_FALSE(f.errorLabel()->isHidden());
    EXPECT_TRUE(f.property("invalid").toBool());

    // Three blanks satisfy the rule, as only an empty text fails it.
    QTest::keyClicks(f.editor(), "   ");
    EXPECT_TRUE(f.validate());
    EXPECT_EQ(f.errorText(), "");
    EXPECT_TRUE(f.errorLabel()->isHidden());

    // Without a required message the field is optional, and empty passes.
    AppInputFieldOptions optional;
    optional.label = "Note";
    AppInputField g(optional);
    EXPECT_TRUE(g.validate());
}

TEST_F(InputFieldTest, FormValidationAsksEveryFieldAlsoOnHiddenPanels) {
    QWidget form;
    auto *visible = new QWidget(&form);
    auto *hidden = new QWidget(&form);
    AppInputFieldOptions o;
    o.label = "Name";
    o.requiredMessage = QStringLiteral("Obligatory field");
    auto *a = new AppInputField(o, visible);
    auto *b = new AppInputField(o, hidden);
    form.show();
    hidden->hide();
    QTest::keyClicks(a->editor(), "Vessel");
    // One field passes and the other fails on a hidden panel, so the result is false only if
    // hidden fields are asked too.
    EXPECT_FALSE(validateForm(&form));
    EXPECT_EQ(a->errorText(), "");
    EXPECT_EQ(b->errorText(), "Obligatory field");
    // isHidden() reads the label's own state. isVisible() would be false here in any case, because
    // the panel around it is hidden.
    EXPECT_FALSE(b->errorLabel()->isHidden());
    b->setText("Port");
    // The message set before does not stick: the fields are judged again by their present text.
    EXPECT_TRUE(validateFields({a, b}));
}

// A field that shows its message keeps its outline's height, and its
// neighbour in the row stays level with it; in a window too small for both
// the outline still keeps its height.
TEST_F(InputFieldTest, AMessageKeepsTheOutlineHeightAndTheRowLevel) {
    QWidget form;
    auto *row = new QHBoxLayout(&form);
    AppInputFieldOptions o;
    o.label = "Lightship";
    o.hint = "Lightship";
    o.requiredMessage = QStringLiteral("Obligatory field");
    auto *a = new AppInputField(o, &form);
    o.label = "LBP";
    auto *b = new AppInputField(o, &form);
    row->addWidget(a);
    row->addWidget(b);
    form.resize(600, 200);
    form.show();
    QCoreApplication::processEvents();
    const int outline = a->outline()->height();
    const int top = a->outline()->mapTo(&form, QPoint(0, 0)).y();
    // Only this field gets a text, so only its neighbour shows a message and needs more height.
    b->setText("120");
    EXPECT_FALSE(a->validate());
    EXPECT_TRUE(b->validate());
    QCoreApplication::processEvents();
    EXPECT_EQ(a->outline()->height(), outline);
    EXPECT_EQ(b->outline()->height(), outline);
    // Equal heights are not enough: centring the fields in the row would push one outline up or
    // down once the message appears.
    EXPECT_EQ(a->outline()->mapTo(&form, QPoint(0, 0)).y(), top);
    EXPECT_EQ(b->outline()->mapTo(&form, QPoint(0, 0)).y(), top);
    EXPECT_TRUE(a->errorLabel()->isVisible());
    // Squeezed from below: the outline keeps its height.
    form.setMinimumSize(0, 0);
    // Half an outline's height leaves too little room for even one field, so the layout has to cut
    // elsewhere than in the outline.
    form.resize(600, outline / 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(a->outline()->height(), outline);
}

TEST_F(InputFieldTest, TheEditorCarriesTheLabelAsItsAccessibleName) {
    auto f = numericField();
    EXPECT_EQ(f->lineEdit()->accessibleName(), "Draft");
    // Empty and without focus, the label rests inside the field; after the focus and a typed digit
    // it has moved up.
    EXPECT_FALSE(f->labelFloats());
    f->lineEdit()->setFocus();
    QTest::keyClicks(f->lineEdit(), "1");
    EXPECT_TRUE(f->labelFloats());
}

// The relative luminance of a colour, as contrast ratios are counted.
double luminance(const QColor &c) {
    // Undoes the sRGB curve for each channel before weighting, with a straight piece for very dark
    // values. Black gives 0 and white gives 1.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, and black against white gives 1.05 / 0.05 = 21.
double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focused outline is what shows the keyboard focus on a field: it stands
// out at least 3:1 from every surface a field is laid on, in both themes
// (the page, a dialog, a sheet in the card colour).
TEST_F(InputFieldTest, TheFocusedOutlineStandsOutOnEverySurface) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        // Set before the list of surfaces is built, because the background and the dialog colour
        // are read from the current theme.
        AppThemes::instance().setMode(mode);
        const bool dark = mode == ThemeMode::Dark;
        for (const QColor &surface : {AppThemes::current().background, DialogHost::surfaceColor(),
                                      dark ? AppColors::cardDark : AppColors::white}) {
            SCOPED_TRACE((dark ? "dark on " : "light on ") + surface.name().toStdString());
            QWidget holder;
            // Without this the holder would not paint its palette colour, and the image would not
            // show the outline on the surface under test.
            holder.setAutoFillBackground(true);
            QPalette pal = holder.palette();
            pal.setColor(QPalette::Window, surface);
            holder.setPalette(pal);
            auto *lay = new QVBoxLayout(&holder);
            lay->setContentsMargins(20, 20, 20, 20);
            AppInputFieldOptions o;
            o.label = "Name port";
            o.hint = "Name port";
            auto *field = new AppInputField(o, &holder);
            lay->addWidget(field);
            holder.resize(400, 140);
            holder.show();
            QApplication::setActiveWindow(&holder);
            field->editor()->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            // Ends the test if the focus is missing; otherwise the colour of an unfocused outline
            // would be measured.
            ASSERT_TRUE(field->editor()->hasFocus());
            const QImage img = holder.grab().toImage();
            const QWidget *outline = field->outline();
            // The middle of the outline's lowest pixel row, on the edge itself and away from the
            // corners.
            const QPoint bottom = outline->mapTo(&holder, QPoint(outline->width() / 2, outline->height() - 1));
            const QColor edge = img.pixelColor(bottom);
            EXPECT_GE(contrast(edge, surface), 3.0) << edge.name().toStdString();
        }
    }
    // The theme belongs to the whole process, so later tests would otherwise start in the dark
    // one.
    AppThemes::instance().setMode(ThemeMode::Light);
}

// Free text without a line count is one line that grows as it wraps and
// shrinks back; a line count of 1 gives a single-line editor; numbers are
// always one line.
TEST_F(InputFieldTest, FreeTextGrowsWithItsTextUnlessALineCountIsGiven) {
    AppInputFieldOptions o;
    o.label = "Name ship";
    o.hint = "Name ship";
    AppInputField grows(o);
    // The width is fixed at 300 so that the eighty letters below cannot fit on one line.
    grows.resize(300, grows.sizeHint().height());
    grows.show();
    ASSERT_NE(grows.plainTextEdit(), nullptr);
    EXPECT_EQ(grows.lineEdit(), nullptr);
    QCoreApplication::processEvents();
    const int one = grows.outline()->height();
    grows.setText(QString(80, QLatin1Char('w')));  // one long line wraps
    QCoreApplication::processEvents();
    EXPECT_GT(grows.outline()->height(), one);
    grows.setText("Orrin");
    QCoreApplication::processEvents();
    EXPECT_EQ(grows.outline()->height(), one);
    // A click on the text area gives the editor the focus.
    QTest::mouseClick(grows.plainTextEdit()->viewport(), Qt::LeftButton);
    // Asked of the field's window rather than the application, so the answer does not depend on
    // the window being active.
    EXPECT_EQ(grows.window()->focusWidget(), grows.editor());

    o.maxLines = 1;
    AppInputField single(o);
    EXPECT_NE(single.lineEdit(), nullptr);
    EXPECT_EQ(single.plainTextEdit(), nullptr);
    // This local hides the fixture's number inside the test, while numericField() still binds the
    // member.
    auto number = numericField();
    EXPECT_NE(number->lineEdit(), nullptr);
}

TEST_F(InputFieldTest, MultiLineFieldsKeepTheirLengthLimit) {
    AppInputFieldOptions o;
    o.label = "Message";
    o.maxLines = 12;
    // QPlainTextEdit has no length limit of its own, so the field has to enforce this one: seven
    // typed letters leave five.
    o.maxLength = 5;
    AppInputField f(o);
    ASSERT_NE(f.plainTextEdit(), nullptr);
    QTest::keyClicks(f.plainTextEdit(), "abcdefg");
    EXPECT_EQ(f.text(), "abcde");
}

TEST(InputRulesTest, CommaToDotKeepsTheSelectionAndTheFilterKeepsNumberStretches) {
    // Text, then selection start and end. Each comma is replaced by exactly one dot, so the length
    // stays the same and both positions remain right.
    const EditingValue in{"1,5,", 2, 4};
    const EditingValue out = CommaToDotFormatter().formatEditUpdate({}, in);
    EXPECT_EQ(out.text, "1.5.");
    EXPECT_EQ(out.selectionStart, 2);
    EXPECT_EQ(out.selectionEnd, 4);

    // The cursor stays after the same kept characters.
    int cursor = 5;  // before the "3"
    EXPECT_EQ(filterNumericText("ab12x3", &cursor), "123");
    // Of the five characters before the cursor, "ab12x", two are kept, so it moves to 2. At the
    // end, 6, three are kept and it moves to 3.
    EXPECT_EQ(cursor, 2);
    cursor = 6;
    filterNumericText("ab12x3", &cursor);
    EXPECT_EQ(cursor, 3);
    // The filter judges characters, not numbers: a text that cannot be parsed passes it and is
    // caught later as invalid.
    EXPECT_EQ(filterNumericText("--5"), "--5");
    // The filter drops a comma instead of converting it, which changes the value. The comma
    // therefore has to become a dot first, as it does when "12,5" is typed into a field and gives
    // 12.5.
    EXPECT_EQ(filterNumericText("1 000,5"), "10005");
}

}  // namespace
}  // namespace orrin

namespace orrin {
namespace {

// Names, titles, ports and values are one line: Enter submits (or moves on
// when nothing listens), a line break typed or pasted becomes a space, and
// the controller keeps the text without the blanks around it. Only a field
// given more than one line takes new lines.
TEST_F(InputFieldTest, OneLineFieldsTakeNoLineBreaks) {
    TextFieldController name;
    AppInputFieldOptions o;
    o.label = "Name ship";
    o.hint = "Name ship";
    o.textController = &name;
    QWidget window;
    auto *col = new QVBoxLayout(&window);
    auto *field = new AppInputField(o);
    auto *next = new QLineEdit;
    col->addWidget(field);
    col->addWidget(next);
    window.resize(400, 200);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    field->editor()->setFocus();
    QTest::keyClicks(field->editor(), "MV Baltic");
    QTest::keyClick(field->editor(), Qt::Key_Return);
    EXPECT_EQ(field->text(), "MV Baltic");
    // Nothing is connected to returnPressed yet, so Enter acts like Tab; after the connection
    // below it submits instead.
    EXPECT_EQ(QApplication::focusWidget(), next) << "Enter moves on while nothing takes it";

    int submitted = 0;
    QObject::connect(field, &AppInputField::returnPressed, &window, [&submitted] { ++submitted; });
    field->editor()->setFocus();
    // The Enter key of the number pad, which has its own key code; it has to act like Return
    // above.
    QTest::keyClick(field->editor(), Qt::Key_Enter);
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(field->text(), "MV Baltic");

    // A paste of lines: the clipboard's text, as Ctrl+V inserts it.
    field->clear();
    QApplication::clipboard()->setText(QStringLiteral("\nMV Baltic Star\n"));
    field->editor()->setFocus();
    QTest::keyClick(field->editor(), Qt::Key_V, Qt::ControlModifier);
    // Each line break becomes one space, also at the two ends, where the field keeps them and the
    // controller does not.
    EXPECT_EQ(field->text(), " MV Baltic Star ");
    EXPECT_EQ(name.text(), "MV Baltic Star") << "the blanks around it are not kept";
    QTest::keyClicks(field->editor(), "II");
    EXPECT_EQ(name.text(), "MV Baltic Star II");
    // The trimmed text is not written back into the field. If it were, the blank after "Star"
    // would be gone and the typing would run on as "StarII".
    EXPECT_EQ(field->text(), " MV Baltic Star II") << "the field keeps what the user is typing";

    // The message of the feedback form keeps its lines.
    AppInputFieldOptions m;
    m.label = "Message";
    m.maxLines = 12;
    AppInputField message(m);
    QTest::keyClicks(message.editor(), "Hello");
    // With twelve lines allowed, the same key inserts a line break instead of submitting.
    QTest::keyClick(message.editor(), Qt::Key_Return);
    QTest::keyClicks(message.editor(), "there");
    EXPECT_EQ(message.text(), "Hello\nthere");
}

}  // namespace
}  // namespace orrin
