/*
 * Holds which ship and port the report is about, keeps hasInitialSurvey in step with the stored
 * surveys, and runs the report request. onInit assigns the survey boxes, so it must come before
 * anything that reads them. A request passes from requestDraftSurveyReport through the event loop
 * to generateDraftSurveyReport, which gathers the data with reportData and hands it to the
 * generator.
 */
#include "modules/draft_survey/draft_survey_report_controller.h"

#include "app/ui/overlays.h"
#include "reports/draft_survey_report.h"
#include "reports/draft_survey_report_records.h"
#include "app/controls/report_labels.h"

#include <QDebug>
#include <QPointer>

namespace orrin {

std::optional<Ship> findShipById(const std::vector<Ship> &ships, qint64 shipId) {
    for (const Ship &s : ships)
        if (s.id == shipId) return s;
    return std::nullopt;
}

std::optional<Ship> findShipById(const TypedBox<Ship> &shipBox, qint64 shipId) {
    return findShipById(shipBox.values(), shipId);
}

// The orrin:: is needed: inside the class the bare name finds the member of the same name, which
// takes two strings. The builder is read at the call, so changes made to it up to then count.
DraftSurveyReportController::DraftSurveyReportController()
    : generator_([this](const DraftSurveyReportData &data) { orrin::generateDraftSurveyReport(data, {}, builder); }) {}

void DraftSurveyReportController::onInit() {
    initialSurveyBox = recordBox<InitialSurvey>();
    finalSurveyBox = recordBox<FinalSurvey>();
    // A survey saved or changed anywhere shows or hides the report button.
    if (BoxListenable *l = initialSurveyBox.listenable())
        connect(l, &BoxListenable::changed, this, &DraftSurveyReportController::refreshReportAvailability);
    // A new port id can change the answer with no survey touched.
    connect(&reportPortId, &ObservableBase::changed, this, &DraftSurveyReportController::refreshReportAvailability);
}

void DraftSurveyReportController::onReady() { refreshReportAvailability(); }

void DraftSurveyReportController::setReportSubject(const Ship &ship, qint64 portId, const QString &portName) {
    reportPortId.set(portId);
    reportShipTitle.set(ship.title);
    reportLightShip.set(ship.lightShip);
    reportLbp.set(ship.lbp);
    reportPortTitle.set(portName);
}

void DraftSurveyReportController::refreshReportAvailability() {
    bool found = false;
    for (const InitialSurvey &s : initialSurveyBox.values())
        if (matchesReportPort(s)) {
            found = true;
            break;
        }
    hasInitialSurvey.set(found);
}

QString DraftSurveyReportController::reportDateLabelText() const { return reportDateLabelShared(*this); }

QString DraftSurveyReportController::reportTimeLabelText() const { return reportTimeLabelShared(*this); }

bool DraftSurveyReportController::requestDraftSurveyReport(const std::function<void()> &closeDialog) {
    if (!reportDate.get()) {
        Toasts::error(QStringLiteral("The date field must be filled in!"));
        return false;
    }
    // Both texts are taken before the dialog closes, so later changes to the picked values do not
    // alter this report.
    const QString dateText = reportDateLabelText();
    const QString timeText = reportTimeLabelText();
    if (closeDialog) closeDialog();
    QPointer<DraftSurveyReportController> self(this);
    QMetaObject::invokeMethod(
        this, [self, dateText, timeText] {
            if (self) self->generateDraftSurveyReport(dateText, timeText);
        },
        Qt::QueuedConnection);
    // True means that the report is queued, not that it was made: a missing initial survey is
    // noticed only later, in generateDraftSurveyReport.
    return true;
}

std::optional<DraftSurveyReportData> DraftSurveyReportController::reportData(const QString &dateText,
                                                                             const QString &timeText) const {
    // The members are set by position: the two titles share a type, as do the two numbers, so a
    // swap would compile unnoticed.
    const DraftSurveyReportSubject subject{reportShipTitle.get(), reportPortTitle.get(), reportLightShip.get(),
                                           reportLbp.get(), reportPortId.get()};
    return draftSurveyReportData(subject, initialSurveyBox.values(), finalSurveyBox.values(), dateText, timeText);
}

void DraftSurveyReportController::generateDraftSurveyReport(const QString &dateText, const QString &timeText) {
    const std::optional<DraftSurveyReportData> data = reportData(dateText, timeText);
    if (!data) {
        qWarning() << "Error";
        return;
    }
    // An empty generator, as setReportGenerator({}) leaves it, skips the report without a message.
    if (generator_) generator_(*data);
}

}  // namespace orrin
