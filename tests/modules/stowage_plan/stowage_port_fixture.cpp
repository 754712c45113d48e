/*
 * Builds a running application around the port page for each test: storage in a temporary folder,
 * a shown window and a manual clock. SetUp() opens the storage before the window, and TearDown()
 * and restart() take the window down before closing the storage. Tests store a port, open its page
 * and drive it with simulated input, where settle() lets the queued work finish.
 */
#include "stowage_port_fixture.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "core/paths.h"
#include "data/box/box_database.h"
#include "data/settings_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace orrin::test {

void StowagePortTest::SetUp() {
    // The same moment as kPortKey, read as day, month, year, time and milliseconds: 07 03 2025 10
    // 15 30 250.
    clock_ = std::make_unique<ScopedManualClock>(QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30, 250)));
    ASSERT_TRUE(documents_.isValid());
    closeAllRecordBoxes();
    setDocumentsDir(documents_.path());
    ASSERT_EQ(initRecordDatabase(), QString());
    ASSERT_EQ(registerStorage(), QString());
    ASSERT_EQ(initSettingsStore(documents_.path()), QString());
    Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
    Toasts::clearAll();
    forgetIssuedRecordStamps();
    openWindow();
}

void StowagePortTest::openWindow() {
    window_ = std::make_unique<QWidget>();
    window_->setObjectName(QStringLiteral("appWindow"));
    window_->resize(1000, 900);
    auto *lay = new QVBoxLayout(window_.get());
    lay->setContentsMargins(0, 0, 0, 0);
    // Owned by the window as its child, so nav_ is valid only until window_.reset() and again
    // after the next openWindow().
    nav_ = new Navigator(window_.get());
    lay->addWidget(nav_);
    nav_->push(new Page);  // the port list below the port page
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void StowagePortTest::TearDown() {
    DialogHost::closeAll();
    window_.reset();
    settle();
    ControllerRegistry::instance().clear();
    Toasts::clearAll();
    closeAllRecordBoxes();
    SettingsStore::instance().close();
    clock_.reset();
}

void StowagePortTest::settle() {
    // Handling one event can queue others, hence several rounds. Deferred deletes are sent
    // explicitly because processEvents() alone leaves them waiting outside a running event loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void StowagePortTest::typeInto(AppInputField *field, const QString &text) {
    // One line or growing with its text: the editor either way, emptied as a user does.
    QWidget *edit = field->editor();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (QChar c : text) {
        // keyClicks() handles ASCII only; a character such as "°" goes as a key event carrying its
        // text.
        if (c.unicode() < 128)
            QTest::keyClicks(edit, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void StowagePortTest::click(QAbstractButton *button) {
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

void StowagePortTest::runDelays() {
    (*clock_)->advance(100);
    settle();
}

StowagePlanPort StowagePortTest::storeNewPort(const QString &key, const QString &title) {
    StowagePlanPort p;
    // The id stays the same for any key passed in; it equals the default key without its leading
    // zero.
    p.id = kPortId;
    p.shipId = kShipId;
    p.title = title;
    p.created = QStringLiteral("07-03-2025");
    TypedBox<StowagePlanPort> box = recordBox<StowagePlanPort>();
    EXPECT_TRUE(box.put(BoxKey(key), p).ok());
    return *box.get(BoxKey(key));
}

std::optional<StowagePlanPort> StowagePortTest::storedPort(const QString &key) const {
    return recordBox<StowagePlanPort>().get(BoxKey(key));
}

StowagePlanPortScreen *StowagePortTest::openPort(const QString &key) {
    const std::optional<StowagePlanPort> port = storedPort(key);
    EXPECT_TRUE(port.has_value());
    // ASSERT_* cannot be used in a function that returns a value, so the missing record ends the
    // call here.
    if (!port) return nullptr;
    nav_->push(new StowagePlanPortScreen(key, *port));
    settle();
    return current();
}

StowagePlanPortScreen *StowagePortTest::current() const {
    // Null while the page on top is of another class, such as the plain one openWindow() pushes
    // first.
    return qobject_cast<StowagePlanPortScreen *>(nav_->currentPage());
}

// Keeps documents_ and clock_, so the stored files survive and time goes on from where it was.
void StowagePortTest::restart() {
    DialogHost::closeAll();
    window_.reset();
    settle();
    ControllerRegistry::instance().clear();
    closeAllRecordBoxes();
    SettingsStore::instance().close();
    ASSERT_EQ(initRecordDatabase(), QString());
    ASSERT_EQ(registerStorage(), QString());
    ASSERT_EQ(initSettingsStore(documents_.path()), QString());
    openWindow();
}

}  // namespace orrin::test
