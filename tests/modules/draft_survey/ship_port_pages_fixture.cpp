/*
 * Builds and takes down the surroundings for page tests: a held clock, a temporary documents
 * folder with record storage, and a shown window holding a navigator. SetUp closes leftover boxes
 * before it switches folders and opens the database before any page exists. TearDown removes the
 * window first and runs settle() while the boxes and the clock are still there. Tests place
 * records with storeShip and storePort and enter text with typeInto.
 */
#include "ship_port_pages_fixture.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"
#include "core/paths.h"
#include "data/box/box_database.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace orrin::test {

void ShipPortPagesTest::SetUp() {
    clock_ = std::make_unique<ScopedManualClock>(QDateTime(QDate(2025, 3, 7), QTime(10, 15, 30, 250)));
    ASSERT_TRUE(documents_.isValid());
    closeAllRecordBoxes();
    setDocumentsDir(documents_.path());
    ASSERT_EQ(initRecordDatabase(), QString());
    ASSERT_EQ(registerStorage(), QString());
    Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
    Toasts::clearAll();

    window_ = std::make_unique<QWidget>();
    window_->setObjectName(QStringLiteral("appWindow"));
    window_->resize(1000, 800);
    auto *lay = new QVBoxLayout(window_.get());
    lay->setContentsMargins(0, 0, 0, 0);
    nav_ = new Navigator(window_.get());
    lay->addWidget(nav_);
    nav_->push(new Page);  // the page below the calculator (home)
    window_->show();
    // A failed ASSERT ends SetUp; gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void ShipPortPagesTest::TearDown() {
    DialogHost::closeAll();
    window_.reset();
    settle();
    ControllerRegistry::instance().clear();
    Toasts::clearAll();
    closeAllRecordBoxes();
    clock_.reset();
}

void ShipPortPagesTest::settle() {
    for (int i = 0; i < 3; ++i) {
        // processEvents() alone leaves deferred deletes pending when no event loop is running, so
        // they are sent explicitly. The rounds repeat because handling one event may post another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void ShipPortPagesTest::typeInto(AppInputField *field, const QString &text) {
    QWidget *edit = field->editor();  // one line for numbers, growing free text otherwise
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all
    // keyClicks with an empty text presses nothing and would leave the selected old text in place.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

Ship ShipPortPagesTest::storeShip(const QString &key, qint64 id, const QString &title) {
    Ship s;
    s.id = id;
    s.title = title;
    s.lightShip = 4500.0;
    s.lbp = 120.0;
    s.fromAFTorMiddle = QStringLiteral("From AFT");
    s.dFMarkValue = 0.0;
    s.dFMarkSelect = QStringLiteral("Exact on FP");
    s.dMMarkValue = 1.5;
    s.dMMarkSelect = QStringLiteral("Behind MP");
    s.dAMarkValue = 3.0;
    s.dAMarkSelect = QStringLiteral("Front of AP");
    s.urlFile = QStringLiteral("NONE");
    s.created = QStringLiteral("01-03-2025");
    TypedBox<Ship> box = recordBox<Ship>();
    // EXPECT, because ASSERT needs a function returning void. The record is read back so that
    // callers get what the box holds.
    EXPECT_TRUE(box.put(BoxKey(key), s).ok());
    return *box.get(BoxKey(key));
}

Port ShipPortPagesTest::storePort(const QString &key, qint64 id, qint64 shipId, const QString &title) {
    Port p;
    p.id = id;
    p.shipId = shipId;
    p.title = title;
    p.created = QStringLiteral("02-03-2025");
    TypedBox<Port> box = recordBox<Port>();
    EXPECT_TRUE(box.put(BoxKey(key), p).ok());
    return *box.get(BoxKey(key));
}

}  // namespace orrin::test
