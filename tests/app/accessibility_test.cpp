// What assistive technology is told by the shared controls: where the focus
// goes on a slid card, alerts of toasts and snackbars, refused fields,
// states, names and places, in both languages of the application.
#include "accessible_events.h"
#include "accessible_texts.h"
#include "app/controls/accessible_overrides.h"
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/form_validator.h"
#include "app/controls/icon_font.h"
#include "app/controls/record_list_model.h"
#include "app/controls/record_list_view.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "app_test_support.h"
#include "modules/cargo_trimming/cargo_trimming_form_parts.h"
#include "reports/report_pickers.h"
#include "record_list_driver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace orrin {
namespace {

// Keyboard focus is granted only inside the active window, so tests that check hasFocus() or
// focusChild() go through here first. The event pass lets the activation and the first layout
// finish before anything is measured.
void activate(QWidget *w) {
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
}

// The returned interface belongs to Qt's own cache: callers must not delete it.
QAccessibleInterface *iface(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

class AccessibilityTest : public ::testing::Test {
protected:
    // Built anew for each test, so the English literals below hold even after a test that
    // installed ru_RU. Being declared first it is destroyed last: the recorder is gone before
    // env's destructor closes the overlays.
    test::ScreenTestEnv env;
    test::AccessibleEventRecorder events;
};

// A sliding record list with the keyboard on its second card.
struct SlidingList {
    SlidingList() {
        model.setRows(test::shipRows(3));
        // The hint is looked up right here, so a test in another language has to install its
        // locale before it builds a SlidingList.
        model.setRowHint(t("record_row_hint"));
        RecordListStyle style;
        style.slideActions = true;
        view = std::make_unique<RecordListView>(&model, style);
        view->resize(400, 600);
        activate(view.get());
        view->setFocus(Qt::TabFocusReason);
        view->setCurrentIndex(model.index(1));
    }
    // The view keeps working on a pointer to this model. Declared before the view, the model is
    // destroyed after it; swapping the two members would leave the view with a dead model.
    RecordListModel model;
    std::unique_ptr<RecordListView> view;
};

// The two steps build on each other: Left moves the focus from the list to the edit button, then
// Right moves it from there to the delete button. The rows are numbered from zero, so the second
// card is "Ship 1" in both.
TEST_F(AccessibilityTest, TheFocusOnASlideActionIsAnnouncedInsideTheNamedCard) {
    SlidingList list;
    QAccessibleInterface *listIface = iface(list.view.get());
    struct Step {
        Qt::Key key;
        QPushButton *button;
        const char *name;
    } steps[] = {{Qt::Key_Left, list.view->editButton(), "Edit"}, {Qt::Key_Right, list.view->deleteButton(), "Delete"}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        events.clear();
        // The key goes to whatever holds the focus now, as a real key press would: the list in the
        // first step, the edit button in the second. That is why a button without focus ends the
        // test below.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QApplication::processEvents();
        ASSERT_TRUE(step.button->hasFocus());
        bool announced = false;
        // Other focus events may come along; one that carries both the right object and the right
        // name is enough. The clear() above keeps an event of the previous step from counting.
        for (const auto &n : events.of(QAccessible::Focus)) announced |= n.object == step.button && n.name == step.name;
        EXPECT_TRUE(announced) << "the focus on the action is announced";
        QAccessibleInterface *action = iface(step.button);
        QAccessibleInterface *card = action->parent();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->role(), QAccessible::ListItem);
        EXPECT_EQ(card->text(QAccessible::Name), "Ship 1") << "the slid card keeps its name";
        EXPECT_GE(card->indexOfChild(action), 0) << "the action is a child of its card";
        EXPECT_EQ(card->child(card->indexOfChild(action)), action);
        EXPECT_EQ(card->parent(), listIface);
        // Followed from the top, the focus leads from the list to the card and from the card to
        // the button. The list must answer with the card, not with the button, or the card's name
        // would be skipped.
        EXPECT_EQ(listIface->focusChild(), card);
        EXPECT_EQ(card->focusChild(), action);
    }
}

TEST_F(AccessibilityTest, ShiftF10OpensTheCardMenuWithItsFirstItemActive) {
    SlidingList list;
    QTest::keyClick(list.view.get(), Qt::Key_F10, Qt::ShiftModifier);
    QApplication::processEvents();
    auto *menu = list.view->findChild<QMenu *>(QStringLiteral("slideActionsMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction(), menu->actions().constFirst());
    menu->close();
}

// The dialog is never shown: its descriptions must be complete once it is constructed. The
// record's name goes only to the descriptions, while the visible question keeps its general
// wording.
TEST_F(AccessibilityTest, TheDeleteConfirmationNamesTheRecordItDeletes) {
    DeleteConfirmDialog dialog([] {}, nullptr, QStringLiteral("Ocean Star"));
    EXPECT_TRUE(iface(&dialog)->text(QAccessible::Description).contains("Ocean Star"));
    EXPECT_TRUE(iface(dialog.deleteButton())->text(QAccessible::Description).contains("Ocean Star"));
    auto *question = dialog.findChild<QLabel *>(QStringLiteral("dialogQuestion"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), "Are you sure you want to delete this data?") << "the shown text stays";
}

// The field is left empty, so its required rule refuses it. The message must then appear as the
// editor's description, beside the unchanged name, and go again with the first typed character.
TEST_F(AccessibilityTest, ARefusedFieldSaysWhyAndStopsOnceValid) {
    QWidget form;
    auto *lay = new QHBoxLayout(&form);
    AppInputFieldOptions o;
    o.label = QStringLiteral("Name ship");
    o.hint = o.label;
    o.requiredMessage = QStringLiteral("Obligatory field");
    auto *field = new AppInputField(o, &form);
    lay->addWidget(field);
    activate(&form);
    // Drops what showing the form raised, so that the DescriptionChanged event found below comes
    // from the validation.
    events.clear();
    EXPECT_FALSE(validateFields({field}));
    ASSERT_TRUE(field->editor()->hasFocus()) << "the focus lands on the refused field";
    QAccessibleInterface *editor = iface(field->editor());
    EXPECT_EQ(editor->text(QAccessible::Name), "Name ship");
    EXPECT_EQ(editor->text(QAccessible::Description), "Obligatory field");
    EXPECT_FALSE(events.of(QAccessible::DescriptionChanged).isEmpty()) << "the change is told";
    EXPECT_EQ(editor->role(), QAccessible::EditableText) << "Qt's own editor interface answers the rest";
    QTest::keyClicks(field->editor(), "A");
    EXPECT_EQ(iface(field->editor())->text(QAccessible::Description), QString());
}

TEST_F(AccessibilityTest, ToastsAndSnackbarsRaiseAnAlertWithTheirText) {
    auto window = test::makeWindow(800, 600);
    QApplication::processEvents();
    struct Case {
        const char *what;
        std::function<void()> show;
        QString text;
    } cases[] = {
        {"error toast", [] { Toasts::error(QStringLiteral("Check your details")); }, QStringLiteral("Check your details")},
        {"success toast", [] { Toasts::success(QStringLiteral("Data applied successfully")); },
         QStringLiteral("Data applied successfully")},
        {"snackbar", [] { Snackbars::show(QStringLiteral("Download"), QStringLiteral("File - a.xlsx")); },
         QStringLiteral("File - a.xlsx")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        c.show();
        // The test processes no events between show and this check, so the alert has to be raised
        // within the call itself. Exactly one is allowed: a second would have the same message
        // read out twice.
        const auto alerts = events.of(QAccessible::Alert);
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts[0].role == QAccessible::AlertMessage || alerts[0].role == QAccessible::Notification);
        EXPECT_TRUE(alerts[0].name.contains(c.text)) << alerts[0].name.toStdString();
        EXPECT_FALSE(alerts[0].state.invisible) << "shown when told";
    }
}

TEST_F(AccessibilityTest, TheProgressBarIsNamed) {
    auto window = test::makeWindow(800, 600);
    ProgressOverlay::show(QStringLiteral("Downloading the update..."), 0.0);
    auto *bar = window->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(iface(bar)->text(QAccessible::Name), "Downloading the update...");
    // ScreenTestEnv's destructor closes dialogs, snackbars and toasts but does not hide the
    // progress overlay, so the test does it itself.
    ProgressOverlay::hide();
}

TEST_F(AccessibilityTest, ASwitchIsPlacedWhereItIsDrawn) {
    QWidget holder;
    auto *lay = new QHBoxLayout(&holder);
    auto *sw = new CargoTrimmingSwitch(&holder);
    sw->setAccessibleName(QStringLiteral("Auto data"));
    lay->addWidget(sw);
    activate(&holder);
    // Taken after activate(), when the layout has placed the switch. Accessible rectangles are in
    // screen coordinates, hence the mapping to global.
    const QRect shown(sw->mapToGlobal(QPoint(0, 0)), sw->size());
    QAccessibleInterface *a = iface(sw);
    EXPECT_EQ(a->rect(), shown);
    EXPECT_GE(a->rect().width(), 44);
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_TRUE(a->state().checkable);
}

TEST_F(AccessibilityTest, AnExpandableToggleSaysWhetherItIsOpen) {
    ColoredButton button(QStringLiteral("Click if mark dist. changed"), AppColors::primaryBlue, AppColors::white, [] {});
    // The first pass sets a fresh button to closed and must still raise a state change, since that
    // is when it becomes expandable. The later passes cover opening and closing again.
    for (bool open : {false, true, false}) {
        events.clear();
        setAccessibleExpanded(&button, open);
        const QAccessible::State s = iface(&button)->state();
        EXPECT_TRUE(s.expandable);
        // The state flags are one-bit integer fields; the casts give both sides the same type.
        EXPECT_EQ(bool(s.expanded), open);
        EXPECT_EQ(bool(s.collapsed), !open);
        EXPECT_FALSE(events.of(QAccessible::StateChanged).isEmpty());
    }
    EXPECT_EQ(iface(&button)->role(), QAccessible::Button);
}

TEST_F(AccessibilityTest, TheTimePickersHourAndMinuteAreRadioButtons) {
    ReportTimePickerDialog picker(QTime(10, 30));
    for (const char *name : {"pickerHour", "pickerMinute"}) {
        auto *b = picker.findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(iface(b)->role(), QAccessible::RadioButton) << name;
    }
}

TEST_F(AccessibilityTest, ACalendarDayIsNamedByItsFullDate) {
    // The dates include a leap day, the last day of a year and the first day of a month, so
    // neighbouring months share the page with the chosen one.
    struct Case {
        const char *locale;
        QDate date;
    } cases[] = {{"en_EN", QDate(2025, 3, 7)}, {"ru_RU", QDate(2024, 2, 29)}, {"en_EN", QDate(2024, 12, 31)},
                 {"ru_RU", QDate(2025, 6, 1)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        // Comes before the picker is built, so that its calendar and appLocale() below speak the
        // same language.
        test::installLocale(QString::fromLatin1(c.locale));
        ReportDatePickerDialog picker(c.date);
        activate(&picker);
        auto *view = picker.findChild<QAbstractItemView *>();
        ASSERT_NE(view, nullptr);
        view->setFocus();
        QAccessibleInterface *day = iface(view)->focusChild();
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(day->text(QAccessible::Name), appLocale().toString(c.date, QLocale::LongFormat));
        // Every day of the shown page is named by a date whose day is its number.
        QAccessibleInterface *grid = iface(view);
        int named = 0;
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface *cell = grid->child(i);
            // Row 0 holds the weekday headings, which have no date, so only rows from 1 on are
            // checked.
            if (!cell || !cell->tableCellInterface() || cell->tableCellInterface()->rowIndex() < 1) continue;
            const QString name = cell->text(QAccessible::Name);
            // The name is parsed back with the format that should have made it. For 7 March 2025
            // the parsed day is 7, and the model must show "7" at the same row and column.
            const QDate d = appLocale().toDate(name, QLocale::LongFormat);
            ASSERT_TRUE(d.isValid()) << name.toStdString();
            EXPECT_EQ(QString::number(d.day()), view->model()->data(view->model()->index(
                                                      cell->tableCellInterface()->rowIndex(),
                                                      cell->tableCellInterface()->columnIndex())).toString());
            ++named;
        }
        // Six weeks of seven days. March 2025 fills 31 of the cells, so the other 11 belong to its
        // neighbours and need full dates too. The count also keeps the loop from passing by
        // skipping cells.
        EXPECT_EQ(named, 42);
        picker.close();
    }
}

// The shared controls' own texts for assistive technology, in Russian: a
// sliding list with a card slid open (its name, the rows' hint and
// actions, the slide buttons), icons, the progress bar, a toast.
TEST_F(AccessibilityTest, InRussianTheSharedControlsSpeakRussian) {
    test::installLocale(QStringLiteral("ru_RU"));
    auto window = test::makeWindow(800, 600);
    SlidingList list;
    QTest::keyClick(list.view.get(), Qt::Key_Left);
    QWidget icons;
    // The layout installs itself on the widget, which then owns it; icons.layout() below returns
    // it.
    new QHBoxLayout(&icons);
    // The last glyph is put together by hand instead of being taken from Glyphs, so an icon
    // outside the named set is searched as well.
    for (const IconGlyph &g : {Glyphs::messageCircleOutline, Glyphs::close, IconGlyph{0xE000, IconFamily::Material}})
        icons.layout()->addWidget(makeIconLabel(g, 20, AppColors::white, &icons));
    ProgressOverlay::show(QString(), 0.5);
    struct Root {
        const char *what;
        QWidget *widget;
    } roots[] = {{"record list", list.view.get()}, {"icons", &icons}, {"overlay", OverlayHost::instance()}};
    for (const Root &root : roots) {
        SCOPED_TRACE(root.what);
        // Without this check, a root that offers no texts at all would pass the search for English
        // ones.
        EXPECT_FALSE(test::accessibleTexts(root.widget).isEmpty());
        EXPECT_EQ(test::englishAccessibleTexts(root.widget, test::kFormerlyEnglishAccessibleTexts), QStringList());
    }
    EXPECT_EQ(iface(list.view->deleteButton())->text(QAccessible::Name), t("list_action_delete"));
    EXPECT_EQ(iface(list.view.get())->text(QAccessible::Name), t("records_list"));
    QAccessibleActionInterface *row = iface(list.view.get())->child(0)->actionInterface();
    EXPECT_EQ(row->localizedActionDescription(QAccessibleActionInterface::pressAction()), t("record_action_open"));
    ProgressOverlay::hide();
}

TEST_F(AccessibilityTest, InRussianQtsOwnFileChooserSpeaksRussian) {
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The catalogue comes with the Qt installation, not with the application, so its absence skips
    // the test instead of failing it.
    if (!QFile::exists(dir + QStringLiteral("/qtbase_ru.qm")))
        GTEST_SKIP() << "Qt's Russian catalogue is missing: " << dir.toStdString() << "/qtbase_ru.qm (qt6-translations-l10n)";
    test::installLocale(QStringLiteral("ru_RU"));
    const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
    // translate() hands back the source text when no translation is found, so a different result
    // proves that the Russian catalogue answers.
    EXPECT_NE(lookIn, "Look in:");
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), "File &name:");
    test::installLocale(QStringLiteral("en_EN"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:") << "replaced with the language";
}

}  // namespace
}  // namespace orrin
