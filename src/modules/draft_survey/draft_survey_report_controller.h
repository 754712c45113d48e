#pragma once
// The state of a port's survey menu and of its report dialog: which ship and
// port the menu shows, whether the port has an initial survey (the report
// button), the picked report date and time, and the report request.
#include <QDate>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>
#include <vector>

#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "data/box/typed_box.h"
#include "data/records/final_survey.h"
#include "data/records/initial_survey.h"
#include "data/records/ship.h"
#include "reports/draft_survey_report_builder.h"
#include "reports/draft_survey_report_data.h"

namespace orrin {

// The first ship of `ships`, in box order, whose `id` is `shipId`.
std::optional<Ship> findShipById(const std::vector<Ship> &ships, qint64 shipId);
std::optional<Ship> findShipById(const TypedBox<Ship> &shipBox, qint64 shipId);

class DraftSurveyReportController : public Controller {
    Q_OBJECT
public:
    // What produces and saves the report (the PDF report by default; tests
    // install one that records the call).
    using ReportGenerator = std::function<void(const DraftSurveyReportData &data)>;

    DraftSurveyReportController();

    DraftSurveyReportBuilder builder;
    TypedBox<InitialSurvey> initialSurveyBox;
    TypedBox<FinalSurvey> finalSurveyBox;

    Observable<QString> reportShipTitle;
    ObservableDouble reportLightShip{0.0};
    ObservableDouble reportLbp{0.0};
    Observable<QString> reportPortTitle;
    ObservableBool hasInitialSurvey{false};
    Observable<qint64> reportPortId{0};
    // Invalid (empty) until picked.
    Observable<std::optional<QDate>> reportDate;
    Observable<std::optional<QTime>> reportTime;

    // Opens the boxes and follows changes of the initial surveys.
    void onInit() override;
    // The first frame is up: the port id is set by now.
    void onReady() override;

    // The menu's build: the ship and the port that the report describes.
    void setReportSubject(const Ship &ship, qint64 portId, const QString &portName);

    // The survey belongs to the port of the report.
    bool matchesReportPort(const DraftSurveyFields &survey) const { return survey.portId == reportPortId.get(); }
    // hasInitialSurvey := some initial survey of the port is stored.
    void refreshReportAvailability();

    // "Pick a date" / "yyyy-MM-dd", "Pick a time" / the time of day.
    QString reportDateLabelText() const;
    QString reportTimeLabelText() const;

    // The report dialog's "Download": without a date the error toast "The
    // date field must be filled in!" and false (the dialog stays). Else
    // `closeDialog` runs and the report is started on the next turn of the
    // event loop, not awaited; true.
    bool requestDraftSurveyReport(const std::function<void()> &closeDialog = {});

    // Builds the report of the port's first initial survey (and first final
    // survey, when there is one) and hands it to the generator. Without an
    // initial survey it writes "Error" to the console and does nothing else.
    void generateDraftSurveyReport(const QString &dateText, const QString &timeText);

    // What the report of the port holds; none without an initial survey.
    std::optional<DraftSurveyReportData> reportData(const QString &dateText, const QString &timeText) const;

    void setReportGenerator(ReportGenerator generator) { generator_ = std::move(generator); }

private:
    ReportGenerator generator_;
};

}  // namespace orrin
