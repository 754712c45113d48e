// The "List" tab of a stowage plan port: entries added, edited, dragged
// into another order and deleted through the real dialogs and cards, the
// list in the settings store and after a restart, an unreadable stored list,
// Tab order and names, and the screenshots of both tabs and the dialog.
#include "stowage_port_fixture.h"
#include "record_list_driver.h"

#include "app/controls/colored_button.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "data/log_book_item.h"
#include "data/settings_service.h"
#include "modules/stowage_plan/log_book_item_dialog.h"
#include "modules/stowage_plan/log_book_items_controller.h"
#include "modules/stowage_plan/log_book_list_tab.h"
#include "modules/stowage_plan/stowage_plan_calc_tab.h"
#include "tab_walk.h"
#include "window_shot.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <ctime>
#include <QToolButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include "user_input.h"

namespace orrin::test {
namespace {

class StowageListTabTest : public StowagePortTest {
protected:
    StowagePlanPortScreen *openList() {
        storeNewPort();
        StowagePlanPortScreen *s = openPort();
        click(s->tabButton(1));
        return s;
    }
    LogBookItemDialog *topDialog() const { return qobject_cast<LogBookItemDialog *>(DialogHost::top()); }
    static void choose(LogBookItemDialog *d, const QString &choice) {
        QComboBox *combo = d->choiceField()->comboBox();
        const int index = combo->findText(choice);
        ASSERT_GE(index, 0) << choice.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        settle();
    }
    // Adds an entry through the add button and its dialog; an empty choice
    // leaves the drop-down untouched.
    void addEntry(StowagePlanPortScreen *s, const QString &choice, const QString &typedName, const QString &value) {
        click(s->addButton());
        LogBookItemDialog *d = topDialog();
        ASSERT_TRUE(d);
        ASSERT_FALSE(d->isEdit());
        if (!choice.isEmpty()) choose(d, choice);
        if (!typedName.isEmpty()) {
            ASSERT_TRUE(d->showsTypedName());
            typeInto(d->typedNameField(), typedName);
        }
        typeInto(d->valueField(), value);
        click(d->confirmButton());
        EXPECT_EQ(topDialog(), d);  // the "+" waits 100 ms
        runDelays();
        EXPECT_EQ(DialogHost::count(), 0);
    }
    static QStringList descs(StowagePlanPortScreen *s) { return s->listTab()->listModel()->titles(); }
    static QString selectOf(StowagePlanPortScreen *s, int row) { return s->listTab()->listModel()->row(row).subtitle; }
    static QStringList storedDescs() {
        QStringList out;
        for (const QJsonValue &v : SettingsService().read(QStringLiteral("07032025101530250-sp-list")).toArray())
            out << v.toObject().value("desc").toString();
        return out;
    }
    // Drags the card at `from` by its handle and drops it at `y` of the list.
    static void drag(StowagePlanPortScreen *s, int from, int y) {
        int dropSeen = -1;
        dragHandle(s->listTab()->listView(), from, y, &dropSeen);
        EXPECT_GE(dropSeen, 0) << "the drop line shows while dragging";
        EXPECT_EQ(s->listTab()->dropPosition(), -1);
        settle();
    }
    static QRect cardRect(StowagePlanPortScreen *s, int row) { return s->listTab()->listView()->cardRect(row); }
    static int belowLast(StowagePlanPortScreen *s) { return cardRect(s, s->listTab()->entryCount() - 1).bottom() + 4; }
    static int aboveFirst(StowagePlanPortScreen *s) { return cardRect(s, 0).top() + 2; }
};

TEST_F(StowageListTabTest, EntriesAreAddedEditedMovedDeletedAndComeBackAfterARestart) {
    StowagePlanPortScreen *s = openList();
    EXPECT_TRUE(s->listTab()->entryCount() == 0);
    EXPECT_FALSE(s->listTab()->unreadableMessage()->isVisible());

    addEntry(s, "Draft F, m", QString(), "7.25");
    const QJsonValue first = SettingsService().read("07032025101530250-sp-list");
    ASSERT_TRUE(first.isArray());
    ASSERT_EQ(first.toArray().size(), 1);
    const QJsonObject o = first.toArray().at(0).toObject();
    EXPECT_EQ(o.keys(), (QStringList{"created", "desc", "id", "portId", "select"}));
    EXPECT_EQ(o.value("select").toString(), "Draft F, m");
    EXPECT_EQ(o.value("desc").toString(), "7.25");
    EXPECT_EQ(o.value("portId").toInteger(), kPortId);  // the key's leading zero is lost
    EXPECT_EQ(o.value("id").toInteger(), 70320253003);  // dd MM yyyy ss MM
    EXPECT_EQ(o.value("created").toString(), "2025-03-07T10:15:30.350");  // read after the 100 ms wait

    (*clock_)->advance(1000);
    addEntry(s, "MANUAL INPUT", "Hatch 3 swept", "yes");
    (*clock_)->advance(1000);
    addEntry(s, QString(), QString(), "no choice");
    EXPECT_EQ(descs(s), (QStringList{"7.25", "yes", "no choice"}));
    EXPECT_EQ(selectOf(s, 1), "Hatch 3 swept");
    EXPECT_EQ(selectOf(s, 2), "");
    EXPECT_EQ(storedDescs(), descs(s));

    EXPECT_EQ(s->listTab()->listView()->editLabel(), "EDIT");
    EXPECT_EQ(s->listTab()->listView()->deleteLabel(), "DELETE");

    // Edit the second: typed name shown alone, the value changes, id and place stay.
    const LogBookItem before = s->itemsController()->logBookItems()[1];
    clickEdit(s->listTab()->listView(), 1);
    settle();
    LogBookItemDialog *edit = topDialog();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->isEdit());
    EXPECT_TRUE(edit->showsTypedName());
    EXPECT_EQ(edit->choiceField(), nullptr);
    EXPECT_EQ(edit->typedNameField()->text(), "Hatch 3 swept");
    EXPECT_EQ(edit->valueField()->text(), "yes");
    typeInto(edit->valueField(), "swept and dry");
    click(edit->confirmButton());
    runDelays();
    EXPECT_EQ(descs(s), (QStringList{"7.25", "swept and dry", "no choice"}));
    const LogBookItem after = s->itemsController()->logBookItems()[1];
    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(after.created, before.created);
    EXPECT_EQ(after.select, "Hatch 3 swept");

    // Drag the first below the last (0 -> 3), then the last to the top (2 -> 0).
    drag(s, 0, belowLast(s));
    EXPECT_EQ(descs(s), (QStringList{"swept and dry", "no choice", "7.25"}));
    EXPECT_EQ(storedDescs(), descs(s));
    drag(s, 2, aboveFirst(s));
    EXPECT_EQ(descs(s), (QStringList{"7.25", "swept and dry", "no choice"}));
    // Dropped where it lay: nothing moves.
    drag(s, 1, cardRect(s, 1).center().y() - 2);
    EXPECT_EQ(descs(s), (QStringList{"7.25", "swept and dry", "no choice"}));
    drag(s, 2, aboveFirst(s));
    EXPECT_EQ(descs(s), (QStringList{"no choice", "7.25", "swept and dry"}));

    // Delete the middle one, "No" first.
    clickDelete(s->listTab()->listView(), 1);
    settle();
    auto *confirm = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_TRUE(confirm);
    click(confirm->noButton());
    EXPECT_EQ(descs(s).size(), 3);
    clickDelete(s->listTab()->listView(), 1);
    settle();
    confirm = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_TRUE(confirm);
    click(confirm->deleteButton());
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(Toasts::last(), "Your data has been successfully deleted!");
    EXPECT_EQ(descs(s), (QStringList{"no choice", "swept and dry"}));
    const QList<LogBookItem> kept = s->itemsController()->logBookItems();

    restart();
    s = openPort();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->itemsController()->logBookItems(), kept);  // order, texts and creation times
    EXPECT_EQ(descs(s), (QStringList{"no choice", "swept and dry"}));
}

TEST_F(StowageListTabTest, FourEntriesMoveAsTheDragSays) {
    StowagePlanPortScreen *s = openList();
    for (const char *v : {"A", "B", "C", "D"}) {
        addEntry(s, "Trim, m", QString(), QString::fromLatin1(v));
        (*clock_)->advance(1000);
    }
    drag(s, 0, belowLast(s));  // 0 -> 4
    EXPECT_EQ(descs(s), (QStringList{"B", "C", "D", "A"}));
    drag(s, 0, cardRect(s, 3).top() + 2);  // 0 -> 3
    EXPECT_EQ(descs(s), (QStringList{"C", "D", "B", "A"}));
    drag(s, 2, aboveFirst(s));  // 2 -> 0
    EXPECT_EQ(descs(s), (QStringList{"B", "C", "D", "A"}));
    EXPECT_EQ(storedDescs(), descs(s));
    // The keyboard moves the focused card, which keeps the focus.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    RecordListView *view = s->listTab()->listView();
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(3, 0));
    QTest::keyClick(view, Qt::Key_Up, Qt::AltModifier);
    settle();
    EXPECT_EQ(descs(s), (QStringList{"B", "C", "A", "D"}));
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(view->currentIndex().row(), 2) << "the moved card stays the current one";
    QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier);
    settle();
    EXPECT_EQ(descs(s), (QStringList{"B", "C", "D", "A"}));
    EXPECT_EQ(storedDescs(), descs(s));
}

TEST_F(StowageListTabTest, EntriesOfTheSameSecondKeepTheirOwnIdentity) {
    StowagePlanPortScreen *s = openList();
    addEntry(s, "Displ, mt", QString(), "12000");
    addEntry(s, "Displ, mt", QString(), "12000");  // same second, same texts
    addEntry(s, "Ballast, mt", QString(), "800");
    const QList<LogBookItem> items = s->itemsController()->logBookItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_NE(items[0].id, items[1].id);
    EXPECT_NE(items[1].id, items[2].id);
    EXPECT_NE(items[0].id, items[2].id);

    // The edit of the second changes the second only.
    clickEdit(s->listTab()->listView(), 1);
    settle();
    LogBookItemDialog *edit = topDialog();
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->showsTypedName());
    EXPECT_EQ(edit->choiceField()->comboBox()->currentText(), "Displ, mt");
    typeInto(edit->valueField(), "12100");
    click(edit->confirmButton());
    runDelays();
    EXPECT_EQ(descs(s), (QStringList{"12000", "12100", "800"}));

    // Delete of the first removes the first only.
    clickDelete(s->listTab()->listView(), 0);
    settle();
    click(qobject_cast<DeleteConfirmDialog *>(DialogHost::top())->deleteButton());
    EXPECT_EQ(descs(s), (QStringList{"12100", "800"}));
    EXPECT_EQ(storedDescs(), descs(s));
}

// The settings file cannot be written (here a folder stands in its place):
// a delete is not reported as done and an add says it was not saved; once
// the file can be written again the next change stores the whole list.
TEST_F(StowageListTabTest, AListThatCannotBeWrittenIsNotReportedAsSaved) {
    StowagePlanPortScreen *s = openList();
    addEntry(s, "Trim, m", QString(), "0.5");
    (*clock_)->advance(1000);
    addEntry(s, "BM %", QString(), "61");
    ASSERT_EQ(storedDescs(), (QStringList{"0.5", "61"}));

    const QString file = SettingsStore::instance().filePath();
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    clickDelete(s->listTab()->listView(), 0);
    settle();
    auto *confirm = qobject_cast<DeleteConfirmDialog *>(DialogHost::top());
    ASSERT_TRUE(confirm);
    click(confirm->deleteButton());
    EXPECT_EQ(Toasts::last().toStdString(), t("stowage_plan_list_not_saved").toStdString())
        << "not \"successfully deleted\"";
    EXPECT_EQ(descs(s), (QStringList{"61"}));

    Toasts::clearAll();
    (*clock_)->advance(1000);
    addEntry(s, "SF %", QString(), "80");
    EXPECT_EQ(Toasts::last().toStdString(), t("stowage_plan_list_not_saved").toStdString());

    ASSERT_TRUE(QDir().rmdir(file));
    (*clock_)->advance(1000);
    addEntry(s, "Trim, m", QString(), "0.7");
    restart();
    s = openPort();
    EXPECT_EQ(descs(s), (QStringList{"61", "80", "0.7"}));
}

TEST_F(StowageListTabTest, TheAddDialogStartsWithoutChoiceButKeepsAnUnaddedValue) {
    StowagePlanPortScreen *s = openList();
    click(s->addButton());
    LogBookItemDialog *d = topDialog();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->showsTypedName());
    EXPECT_EQ(d->choiceField()->comboBox()->currentIndex(), -1);
    choose(d, "MANUAL INPUT");
    EXPECT_TRUE(d->showsTypedName());
    typeInto(d->typedNameField(), "Seals");
    typeInto(d->valueField(), "checked");
    d->reject();  // closed without adding
    settle();
    EXPECT_TRUE(s->itemsController()->logBookItems().isEmpty());

    click(s->addButton());
    d = topDialog();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->showsTypedName());  // the choice starts empty again
    EXPECT_EQ(d->choiceField()->comboBox()->currentIndex(), -1);
    EXPECT_EQ(d->typedNameField()->text(), "");
    EXPECT_EQ(d->valueField()->text(), "checked");  // the value was kept
    // An empty value is refused with its message.
    typeInto(d->valueField(), "");
    click(d->confirmButton());
    runDelays();
    EXPECT_EQ(topDialog(), d);
    EXPECT_EQ(d->valueField()->errorText(), "Obligatory field");
    EXPECT_TRUE(s->itemsController()->logBookItems().isEmpty());
    // "MANUAL INPUT" with an empty typed name adds an entry without a parameter.
    choose(d, "MANUAL INPUT");
    typeInto(d->valueField(), "v");
    click(d->confirmButton());
    runDelays();
    ASSERT_EQ(s->itemsController()->logBookItems().size(), 1);
    EXPECT_EQ(s->itemsController()->logBookItems()[0].select, "");
}

// Keys go where the user's keys go: the open list of a drop-down while it
// is shown, else the focus widget.
void pressKey(int key, const QString &text = QString()) {
    QWidget *target = QApplication::activePopupWidget();
    if (target && target->focusWidget()) target = target->focusWidget();
    if (!target) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key(key));
    else
        QTest::keyClicks(target, text);
    QCoreApplication::processEvents();
}

TEST_F(StowageListTabTest, AValueTypedAfterAChoiceByKeyboardIsAdded) {
    StowagePlanPortScreen *s = openList();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    click(s->addButton());
    LogBookItemDialog *d = topDialog();
    ASSERT_TRUE(d);
    QComboBox *combo = d->choiceField()->comboBox();
    ASSERT_EQ(QApplication::focusWidget(), combo);
    // Space opens the list, Down three times, Return takes the fourth choice.
    pressKey(Qt::Key_Space);
    ASSERT_TRUE(combo->view()->isVisible());
    for (int i = 0; i < 3; ++i) pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(combo->view()->isVisible());
    ASSERT_EQ(combo->currentIndex(), 3);
    const QString chosen = combo->currentText();
    // The focus stays on the drop-down itself; Tab goes on to the value.
    EXPECT_EQ(QApplication::focusWidget(), combo);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->valueField()->editor());
    pressKey(0, QStringLiteral("13.5"));
    EXPECT_EQ(d->valueField()->text(), "13.5");
    // Return in the value adds the entry.
    pressKey(Qt::Key_Return);
    runDelays();
    EXPECT_EQ(DialogHost::count(), 0);
    ASSERT_EQ(s->itemsController()->logBookItems().size(), 1);
    EXPECT_EQ(s->itemsController()->logBookItems()[0].select, chosen);
    EXPECT_EQ(s->itemsController()->logBookItems()[0].desc, "13.5");
    EXPECT_EQ(storedDescs(), QStringList{"13.5"});
}

TEST_F(StowageListTabTest, EditingAListedParameterCanTurnToATypedName) {
    StowagePlanPortScreen *s = openList();
    addEntry(s, "SF %", QString(), "61");
    addEntry(s, "MANUAL INPUT", "MANUAL INPUT", "odd");
    // An entry typed as "MANUAL INPUT" opens with an empty typed name.
    clickEdit(s->listTab()->listView(), 1);
    settle();
    LogBookItemDialog *edit = topDialog();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->showsTypedName());
    EXPECT_EQ(edit->typedNameField()->text(), "");
    edit->reject();
    settle();

    clickEdit(s->listTab()->listView(), 0);
    settle();
    edit = topDialog();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->choiceField()->comboBox()->currentText(), "SF %");
    choose(edit, "MANUAL INPUT");
    EXPECT_TRUE(edit->showsTypedName());
    EXPECT_EQ(edit->typedNameField()->text(), "");
    typeInto(edit->typedNameField(), "SF at frame 120 %");
    click(edit->confirmButton());
    runDelays();
    EXPECT_EQ(s->itemsController()->logBookItems()[0].select, "SF at frame 120 %");
    EXPECT_EQ(selectOf(s, 0), "SF at frame 120 %");
}

TEST_F(StowageListTabTest, AnUnreadableStoredListIsShownAsSuchAndKept) {
    // Not an array of entries at all.
    const QJsonObject broken{{"id", 1}, {"portId", 7}, {"select", "Trim, m"}};
    SettingsService().write("07032025101530250-sp-list", broken);
    StowagePlanPortScreen *s = openList();
    EXPECT_TRUE(s->itemsController()->listUnreadable());
    EXPECT_TRUE(s->listTab()->unreadableMessage()->isVisible());
    EXPECT_EQ(s->listTab()->unreadableMessage()->text(),
              "The stored list of this port cannot be read. It is kept as it is.");
    EXPECT_TRUE(s->listTab()->entryCount() == 0);
    click(s->addButton());
    EXPECT_EQ(DialogHost::count(), 0);
    EXPECT_EQ(Toasts::last(), "The stored list of this port cannot be read. It is kept as it is.");
    EXPECT_FALSE(s->itemsController()->addLogBookItem());
    s->itemsController()->moveLogBookItem(0, 1);
    // Saving the Calc tab leaves the list alone too.
    click(s->tabButton(0));
    typeInto(s->calcTab()->sfField(), "45");
    click(s->calcTab()->saveButton());
    EXPECT_EQ(SettingsService().read("07032025101530250-sp-list"), QJsonValue(broken));
    restart();
    EXPECT_EQ(SettingsService().read("07032025101530250-sp-list"), QJsonValue(broken));
}

TEST_F(StowageListTabTest, TheEntryDialogIsWalkedByTabAndNamed) {
    StowagePlanPortScreen *s = openList();
    click(s->addButton());
    LogBookItemDialog *d = topDialog();
    ASSERT_TRUE(d);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    EXPECT_EQ(d->choiceField()->comboBox()->accessibleName(), "Parameter");
    EXPECT_EQ(d->valueField()->editor()->accessibleName(), "Value");
    EXPECT_EQ(d->confirmButton()->accessibleName(), "Add entry");
    EXPECT_EQ(d->confirmButton()->text(), "+");
    // Round the dialog and back to the choice, never out of it.
    const QList<QWidget *> expected{d->choiceField()->comboBox(), d->valueField()->editor(), d->confirmButton()};
    EXPECT_EQ(testing::tabStops(d, expected.first()), expected);
    EXPECT_EQ(QApplication::focusWidget(), expected.first());
    choose(d, "MANUAL INPUT");
    EXPECT_EQ(d->typedNameField()->editor()->accessibleName(), "Text");
    EXPECT_EQ(QApplication::focusWidget(), d->typedNameField()->editor());
    QTest::keyClick(d->typedNameField()->editor(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->valueField()->editor());

    // The list is one tab stop; its cards follow in list order with the
    // arrow keys, named by what they show.
    d->reject();
    settle();
    addEntry(s, "Trim, m", QString(), "0.4");
    addEntry(s, "BM %", QString(), "77");
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    RecordListView *view = s->listTab()->listView();
    view->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->focusChild());
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "0.4, Trim, m");
    EXPECT_TRUE(list->focusChild()->text(QAccessible::Description).contains("Alt+Up, Alt+Down"));
    QTest::keyClick(view, Qt::Key_Down);
    ASSERT_TRUE(list->focusChild());
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "77, BM %");
    // The whole page in reading order: the bar, the list, the add button, the bottom bar.
    EXPECT_EQ(testing::tabWalk(s, s->appBar()->backButton()),
              QStringList({"Back", "Delete", "Entries", "Add item", "Calc", "List"}));
}

// DialogHost draws the entry dialog as a rounded, edged panel in the
// dialog's own colour (the card colour in the dark theme), in both themes.
TEST_F(StowageListTabTest, TheEntryDialogIsARoundedPanelInItsOwnColour) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        SCOPED_TRACE(mode == ThemeMode::Dark ? "dark" : "light");
        AppThemes::instance().setMode(mode);
        StowagePlanPortScreen *s = openList();
        click(s->addButton());
        LogBookItemDialog *d = topDialog();
        ASSERT_TRUE(d);
        settle();
        const QImage img = d->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const int m = DialogHost::kShadow;
        EXPECT_LT(qAlpha(img.pixel(0, 0)), 40);
        EXPECT_LT(qAlpha(img.pixel(m + 1, m + 1)), 200);  // a rounded corner
        const QColor own = mode == ThemeMode::Dark ? AppColors::cardDark : AppColors::white;
        const QColor inside = img.pixelColor(m + 4, img.height() / 2);
        EXPECT_LE(std::abs(inside.lightness() - own.lightness()), 8) << inside.name().toStdString();
        DialogHost::closeAll();
        closeCurrentRoute();
        settle();
    }
    AppThemes::instance().setMode(ThemeMode::Light);
}

// Screenshots of both tabs and the entry dialog in both themes and both
// languages, written to the folder named by ORRIN_SCREENSHOT_DIR.
TEST_F(StowageListTabTest, Screenshots) {
    const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    loadApplicationFonts();
    window_->resize(900, 1650);
    for (const char *lang : {"en_EN", "ru_RU"}) {
        Translator::install(QString::fromLatin1(lang), AppTranslations::keys());
        for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
            AppThemes::instance().setMode(mode);
            AppThemes::instance().apply();
            const QString suffix = QStringLiteral("%1_%2.png")
                                       .arg(mode == ThemeMode::Dark ? "dark" : "light", QString::fromLatin1(lang).left(2));
            SettingsService().write("07032025101530250-sp-list", QJsonValue(QJsonValue::Undefined));
            storeNewPort();
            StowagePlanPort port = *storedPort();
            port.dateToPort = "5.3.2024";
            port.timeToPort = "9:05 PM";
            port.sfft3 = 45.0;
            port.ch1Weight = 100.0;
            port.ch2Weight = 250.5;
            port.ch4Weight = 1000.0;
            recordBox<StowagePlanPort>().put(BoxKey(kPortKey), port);
            StowagePlanPortScreen *s = openPort();
            settle();
            EXPECT_TRUE(window_->grab().save(QStringLiteral("%1/stowage_calc_%2").arg(dir, suffix)));
            click(s->tabButton(1));
            addEntry(s, "Draft F, m", QString(), "7.25");
            addEntry(s, "MANUAL INPUT", "Hatch 3 swept", "yes");
            addEntry(s, "Angle of heel (grain shift) °", QString(), "2.1");
            s->listTab()->listView()->openActions(1);
            settle();
            EXPECT_TRUE(window_->grab().save(QStringLiteral("%1/stowage_list_%2").arg(dir, suffix)));
            s->listTab()->listView()->closeActions();
            click(s->addButton());
            LogBookItemDialog *d = topDialog();
            ASSERT_TRUE(d);
            typeInto(d->valueField(), "12.5");
            settle();
            QTest::qWait(30);
            EXPECT_TRUE(testing::windowWithDialogs(window_.get())
                            .save(QStringLiteral("%1/stowage_add_dialog_%2").arg(dir, suffix)));
            d->choiceField()->comboBox()->showPopup();
            QTest::qWait(50);
            if (QWidget *popup = d->choiceField()->comboBox()->view()->window()) {
                EXPECT_TRUE(popup->grab().save(QStringLiteral("%1/stowage_choices_%2").arg(dir, suffix)));
            }
            d->choiceField()->comboBox()->hidePopup();
            d->reject();
            settle();
            clickEdit(s->listTab()->listView(), 1);
            settle();
            if (topDialog()) {
                EXPECT_TRUE(testing::windowWithDialogs(window_.get())
                                .save(QStringLiteral("%1/stowage_edit_dialog_%2").arg(dir, suffix)));
            }
            DialogHost::closeAll();
            closeCurrentRoute();
            settle();
        }
    }
    AppThemes::instance().setMode(ThemeMode::Light);
    AppThemes::instance().apply();
    Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
    SettingsService().write("07032025101530250-sp-list", QJsonValue("not a list"));
    StowagePlanPortScreen *s = openPort();
    click(s->tabButton(1));
    EXPECT_TRUE(window_->grab().save(QStringLiteral("%1/stowage_list_unreadable_light_en.png").arg(dir)));
}

}  // namespace
}  // namespace orrin::test

namespace orrin::test {
namespace {

// The entry dialog as a user meets it: Enter in the value adds the entry,
// a line break at the end of a typed value is not stored, the list of
// parameters has no nameless item, the buttons say what they do, and the
// Calc and List items are page tabs selected through their actions.
TEST_F(StowageListTabTest, TheEntryDialogTakesOneLineValuesAndSaysWhatItsControlsDo) {
    storeNewPort();
    StowagePlanPortScreen *s = openPort();
    QToolButton *calc = s->tabButton(0);
    QToolButton *list = s->tabButton(1);
    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_EQ(testing::accessibleNameOf(list), "List");
    ASSERT_TRUE(testing::runAccessibleAction(list, QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(list->isChecked());
    EXPECT_TRUE(tab->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(calc)->state().selected);
    EXPECT_TRUE(s->addButton()->isVisible()) << "the List tab is shown";

    click(s->addButton());
    LogBookItemDialog *d = topDialog();
    ASSERT_TRUE(d);
    QComboBox *combo = d->choiceField()->comboBox();
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_FALSE(combo->itemText(i).isEmpty()) << "item " << i << " has no name";
    EXPECT_EQ(combo->count(), LogBookItemsController::choices().size());
    choose(d, "Trim, m");
    QWidget *value = d->valueField()->editor();
    value->setFocus();
    QTest::keyClicks(value, "8.45");
    QTest::keyClick(value, Qt::Key_Return);
    runDelays();
    EXPECT_EQ(DialogHost::count(), 0) << "Enter added the entry";
    EXPECT_EQ(storedDescs(), QStringList{"8.45"});

    LogBookItemDialog *edit = showEditItemDialog(s->itemsController(), 0, s->itemsController()->logBookItems()[0]);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->confirmButton()->accessibleName(), "Save");
    edit->reject();
    settle();
}

}  // namespace
}  // namespace orrin::test

namespace orrin::test {
namespace {

// Runs the test in a time zone of its own, the one before it back after.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

// A list saved elsewhere, read in Berlin: an entry made at 02:30 on the night
// the clocks go forward there (an hour Berlin skips) and one made at 02:30
// on the night they go back (an hour it has twice) load like any other, an
// element that is no entry refuses none of them, and a change to the list
// writes every entry's text back as it was stored.
TEST_F(StowageListTabTest, AListSavedInAnotherTimeZoneLoadsWhole) {
    ScopedTimeZone berlin("Europe/Berlin");
    auto entry = [](int id, const char *desc, const char *created) {
        return QJsonObject{{"id", id}, {"portId", 7032025101530250LL}, {"select", "Trim, m"}, {"desc", desc},
                           {"created", created}};
    };
    const QJsonArray stored{entry(1, "skipped hour", "2026-03-29T02:30:00.000"),
                            entry(2, "repeated hour", "2026-10-25T02:30:00.000"),
                            QJsonObject{{"id", 3}, {"select", "Draft F, m"}},  // no desc, no created
                            entry(4, "plain", "2026-05-04T10:15:00.000")};
    SettingsService().write("07032025101530250-sp-list", stored);
    StowagePlanPortScreen *s = openList();
    EXPECT_FALSE(s->itemsController()->listUnreadable());
    EXPECT_EQ(descs(s), (QStringList{"skipped hour", "repeated hour", "plain"}));
    EXPECT_TRUE(s->listTab()->unreadableMessage()->isVisible());
    EXPECT_EQ(s->listTab()->unreadableMessage()->text(),
              "Some stored entries of this port cannot be read. They are kept as they are.");
    const QDateTime skipped = s->itemsController()->logBookItems()[0].created;
    EXPECT_EQ(skipped.time(), QTime(3, 30)) << "moved past the gap";

    addEntry(s, "BM %", QString(), "77");
    const QJsonArray after = SettingsService().read("07032025101530250-sp-list").toArray();
    ASSERT_EQ(after.size(), 5);
    for (int i = 0; i < stored.size(); ++i) EXPECT_EQ(after[i], stored[i]) << "element " << i << " as it was";
    EXPECT_EQ(after[4].toObject().value("desc").toString(), "77");
}

}  // namespace
}  // namespace orrin::test
