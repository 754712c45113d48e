#pragma once
// The draft survey report over the stored records: the port call that the
// survey menu describes, its first initial and first final survey in box
// order, turned into what the page prints.
#include <QString>
#include <optional>
#include <vector>

#include "data/box/typed_box.h"
#include "data/records/final_survey.h"
#include "data/records/initial_survey.h"
#include "reports/draft_survey_report_data.h"
#include "reports/report_saving.h"

namespace orrin {

// What the report controller of a port's survey menu holds of the port call.
struct DraftSurveyReportSubject {
    QString shipTitle;
    QString portTitle;
    double lightShip = 0.0;
    double lbp = 0.0;
    qint64 portId = 0;
};

// The printed figures of a survey record.
DraftSurveyColumn draftSurveyColumn(const DraftSurveyFields &survey);

// The first survey of `surveys` (in box order) made at `portId`, as the
// report's copy: all its values, in no box.
std::optional<InitialSurvey> firstInitialSurveyOfPort(const std::vector<InitialSurvey> &surveys, qint64 portId);
std::optional<FinalSurvey> firstFinalSurveyOfPort(const std::vector<FinalSurvey> &surveys, qint64 portId);

// The page of the port call; nothing when the port has no initial survey
// (a final survey alone makes no report).
DraftSurveyReportData draftSurveyReportData(const DraftSurveyReportSubject &subject, const InitialSurvey &initial,
                                            const std::optional<FinalSurvey> &final, const QString &dateText,
                                            const QString &timeText);
std::optional<DraftSurveyReportData> draftSurveyReportData(const DraftSurveyReportSubject &subject,
                                                           const std::vector<InitialSurvey> &initialSurveys,
                                                           const std::vector<FinalSurvey> &finalSurveys,
                                                           const QString &dateText, const QString &timeText);

// Generates the report of the subject's port from the two survey boxes and
// saves it as "draft_survey_report_" + dateText + ".pdf" in the folder the
// chooser gives. Without an initial survey of the port it writes "Error" to
// the debug console and nothing else. The boxes are only read.
// Returns the saved file's path, or an empty text.
QString generateDraftSurveyReport(const DraftSurveyReportSubject &subject,
                                  const std::vector<InitialSurvey> &initialSurveys,
                                  const std::vector<FinalSurvey> &finalSurveys, const QString &dateText,
                                  const QString &timeText, const FolderChooser &chooser = {});
QString generateDraftSurveyReport(const DraftSurveyReportSubject &subject, const TypedBox<InitialSurvey> &initialBox,
                                  const TypedBox<FinalSurvey> &finalBox, const QString &dateText,
                                  const QString &timeText, const FolderChooser &chooser = {});

}  // namespace orrin
