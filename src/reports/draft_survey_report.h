#pragma once
// Generating the draft survey report: build the page of the surveys at hand
// and save it into a folder that the user picks.
#include <QString>

#include "reports/draft_survey_report_builder.h"
#include "reports/draft_survey_report_data.h"
#include "reports/report_saving.h"

namespace orrin {

// "draft_survey_report_" + the date text; saving adds ".pdf".
QString draftSurveyReportName(const QString &dateText);

// Builds the report of `data` (both columns when it holds a final survey, the
// initial one alone otherwise) and saves it under draftSurveyReportName(data.dateText).
// Returns the saved file's path, or an empty text when nothing was saved.
QString generateDraftSurveyReport(const DraftSurveyReportData &data, const FolderChooser &chooser = {},
                                  const DraftSurveyReportBuilder &builder = DraftSurveyReportBuilder());

}  // namespace orrin
