// Screenshots of the shared surfaces as a user meets them on the draft
// survey road: the delete and report dialogs, the date and time pickers over
// the report dialog, the port sheet showing its message and the hydrostatics
// step, in both themes and both languages. Written to the folder named by
// ORRIN_SCREENSHOT_DIR (skipped without it); run once more with
// QT_SCALE_FACTOR=2 for the HiDPI look.
#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/custom_stepper.h"
#include "app/controls/delete_confirm_dialog.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "app/ui/overlays.h"
#include "modules/draft_survey/draft_survey_menu_screen.h"
#include "modules/draft_survey/draft_survey_report_controller.h"
#include "modules/draft_survey/initial_survey_controller.h"
#include "modules/draft_survey/initial_survey_screen.h"
#include "modules/draft_survey/port_add_form.h"
#include "reports/report_pickers.h"
#include "survey_test_support.h"
#include "window_shot.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace orrin {
namespace {

using testing::windowWithDialogs;

// Two languages times two themes give four passes with seven images each, 28 files in all. Every
// pass builds its own window and takes it down again, so nothing on screen carries over to the
// next.
TEST(UiScreenshots, DialogsPickersPortSheetAndHydrostatics) {
    const QString dir = qEnvironmentVariable("ORRIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "ORRIN_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    loadApplicationFonts();
    test::SurveyStorage storage;
    ASSERT_TRUE(storage.ok());
    for (const char *lang : {"en_EN", "ru_RU"}) {
        for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
            Translator::install(QString::fromLatin1(lang), AppTranslations::keys());
            AppThemes::instance().setMode(mode);
            AppThemes::instance().apply();
            // The dark Russian pass, for example, gets "dark_ru.png", so the passes do not
            // overwrite each other's files.
            const QString suffix = QStringLiteral("%1_%2.png")
                                       .arg(mode == ThemeMode::Dark ? "dark" : "light", QString::fromLatin1(lang).left(2));
            QWidget window;
            window.setObjectName(QStringLiteral("appWindow"));
            auto *lay = new QVBoxLayout(&window);
            lay->setContentsMargins(0, 0, 0, 0);
            auto *nav = new Navigator(&window);
            lay->addWidget(nav);
            new OverlayHost(&window);
            window.resize(1000, 760);
            window.show();
            nav->push(new Page);

            auto *screen = new InitialSurveyScreen(test::referenceShip(), 77);
            nav->push(screen);
            // Pending events are handled before typing, so the screen has had its first show and
            // layout events.
            QCoreApplication::processEvents();
            test::typeReferenceSurvey(*screen->controller());
            screen->controller()->goToStep(1);
            // Without this the grab could catch the stepper halfway between two steps.
            screen->stepper()->finishAnimations();
            // The focus puts a focused field into the picture. If no field has this name the
            // picture is still taken, just without it.
            if (auto *f = screen->findChild<AppInputField *>(QStringLiteral("displ3"))) f->setFocus();
            EXPECT_TRUE(windowWithDialogs(&window).save(dir + "/hydrostatics_" + suffix));

            // The callback is empty because the dialog is only photographed and nobody confirms
            // it.
            DeleteConfirmDialog::open([] {});
            EXPECT_TRUE(windowWithDialogs(&window).save(dir + "/delete_dialog_" + suffix));
            DialogHost::closeAll();

            // The dialog and both pickers work on this stack object, so they have to be closed
            // before the pass ends and it goes out of scope.
            DraftSurveyReportController report;
            auto *dialog = new DraftSurveyReportDialog(&report, &window);
            DialogHost::open(dialog);
            EXPECT_TRUE(windowWithDialogs(&window).save(dir + "/report_dialog_" + suffix));
            // A refused "Download": its toast stands above the dialog.
            QTest::mouseClick(dialog->downloadButton(), Qt::LeftButton);
            EXPECT_TRUE(windowWithDialogs(&window).save(dir + "/report_dialog_refused_" + suffix));
            // The toast of the refused download would otherwise still show in the date picker's
            // picture.
            Toasts::clearAll();
            pickReportDate(report.reportDate, dialog, dialog->dateField());
            EXPECT_TRUE(windowWithDialogs(&window).save(dir + "/date_picker_" + suffix));
            // Only the picker goes; the report dialog has to stay as the background of the time
            // picker.
            DialogHost::closeTop();
            pickReportTime(report.reportTime, dialog, dialog->timeField());
            EXPECT_TRUE(windowWithDialogs(&window).save(dir + "/time_picker_" + suffix));
            DialogHost::closeAll();
            QCoreApplication::processEvents();

            auto *sheet = new DraftSurveyPortAddForm(1, &window);
            DialogHost::openSheet(sheet);
            QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);  // "Obligatory field"
            EXPECT_TRUE(windowWithDialogs(&window).save(dir + "/port_sheet_message_" + suffix));
            DialogHost::closeAll();
            // processEvents() does not by itself deliver deleteLater() requests made at this
            // level, so they are flushed by name.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The navigator goes while its window still exists, and Qt then drops it from the
            // window's children, so it is not deleted twice. The second flush takes whatever this
            // deletion queued, and the registry is cleared only after that.
            delete nav;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ControllerRegistry::instance().clear();
        }
    }
    // The installed language outlives the test body, so it is reset for the tests that follow.
    Translator::clear();
}

}  // namespace
}  // namespace orrin
