/*
 * Brings the process up and takes it down. runApplication prepares QApplication, the fonts, the
 * module pages and the probe, then passes its steps as callbacks to runStartUp, which stops at the
 * first error text. The main window is therefore built only after the settings and the record
 * database have opened, and on the way out it is destroyed before the record boxes close.
 */
#include "app/start_up.h"

#include "app/root_app.h"
#include "app/start_probe.h"
#include "app/theme/app_themes.h"
#include "app/theme/system_theme.h"
#include "data/settings_service.h"
#include "modules/calculators/calculators_registration.h"
#include "modules/cargo_trimming/cargo_trimming_registration.h"
#include "modules/draft_survey/draft_survey_ship_list_registration.h"
#include "modules/stowage_plan/stowage_plan_registration.h"
#include "modules/tanks/tanks_registration.h"
#include "data/box/box_database.h"
#include "data/storage.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace orrin {

bool runStartUp(const StartUpSteps &steps) {
    // An unset step is skipped and counts as passed, because calling an empty std::function would
    // throw. An unset reportFailure loses only the message; the result is still false.
    if (steps.openSettings) {
        const QString err = steps.openSettings();
        if (!err.isEmpty()) {
            if (steps.reportFailure) steps.reportFailure(err);
            return false;
        }
    }
    if (steps.openRecordDatabase) {
        const QString err = steps.openRecordDatabase();
        if (!err.isEmpty()) {
            if (steps.reportFailure) steps.reportFailure(err);
            return false;
        }
    }
    if (steps.startRoot) steps.startRoot();
    return true;
}

void registerModules() {
    registerDraftSurveyPages();
    registerTankPages();
    registerCargoTrimmingPages();
    registerStowagePlanPages();
    registerCalculatorPages();
}

int runApplication(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keelbook Orrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Keelbook Orrin"));
    QApplication::setApplicationVersion(QStringLiteral(ORRIN_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Keelbook"));
    if (!loadApplicationFonts()) std::fprintf(stderr, "Some application fonts could not be loaded\n");

    registerModules();
    // Installed before the window exists, so that its first paint passes the filter. The probe
    // keeps the bare pointer, which a string literal outlives.
    StartProbe::installIfAsked("homeBackground");

    // Declared after app, so the early return also destroys any window before the QApplication it
    // depends on.
    std::unique_ptr<QWidget> window;
    StartUpSteps steps;
    steps.openSettings = [] { return initSettingsStore(); };
    steps.openRecordDatabase = [] { return registerStorage(); };
    steps.startRoot = [&] {
        window.reset(RootApp::build(systemPrefersDark()));
        window->show();
    };
    steps.reportFailure = [](const QString &why) {
        // Written before the dialog opens, since exec() blocks until the user closes it.
        std::fprintf(stderr, "Keelbook Orrin cannot start: %s\n", qPrintable(why));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Keelbook Orrin"),
                        QStringLiteral("Keelbook Orrin cannot start.\n\n%1").arg(why), QMessageBox::Ok);
        box.exec();
    };
    if (!runStartUp(steps)) return 1;
    const int status = QApplication::exec();
    // Deletes the widgets while the boxes they may still listen to are open.
    window.reset();
    closeAllRecordBoxes();
    return status;
}

}  // namespace orrin
