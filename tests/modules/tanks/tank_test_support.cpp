/*
 * Gives each tank test a record database in a temporary folder of its own and clears the
 * process-wide state afterwards.
 */
#include "tank_test_support.h"

#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/overlays.h"
#include "core/number_text.h"
#include "core/paths.h"
#include "data/box/box_database.h"
#include "data/storage.h"

#include <QDir>

namespace orrin::test {

void TankStorageTest::SetUp() {
    Translator::install(QStringLiteral("en_EN"), AppTranslations::keys());
    closeAllRecordBoxes();
    QDir().mkpath(documents());
    setDocumentsDir(documents());
    setDownloadsDir(downloads());
    QString error = initRecordDatabase();
    // Runs only when the database opened, so the assertion reports the first error.
    if (error.isEmpty()) error = registerStorage();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    Toasts::clearAll();
    Snackbars::closeShowing();
}

void TankStorageTest::TearDown() {
    ControllerRegistry::instance().clear();
    closeAllRecordBoxes();
    setDocumentsDir(QString());
    setDownloadsDir(QString());
    Translator::clear();
}

void typeInto(TankInput &input, const QString &text) {
    input.text.setTextFromUser(text);
    // Empty text counts as 0. Text that parseNumber rejects leaves the previous number in place,
    // so text and value can differ.
    input.value.set(text.isEmpty() ? 0.0 : parseNumber(text).value_or(input.value.get()));
}

}  // namespace orrin::test
