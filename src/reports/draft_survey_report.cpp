/*
 * Builds the PDF bytes first and passes them to saveReportPdf only when there are some, so a
 * failed build ends in an empty path.
 */
#include "reports/draft_survey_report.h"

namespace orrin {

QString draftSurveyReportName(const QString &dateText) { return QStringLiteral("draft_survey_report_") + dateText; }

QString generateDraftSurveyReport(const DraftSurveyReportData &data, const FolderChooser &chooser,
                                  const DraftSurveyReportBuilder &builder) {
    const QByteArray bytes = builder.buildReport(data);
    if (bytes.isEmpty()) return {};
    return saveReportPdf(draftSurveyReportName(data.dateText), bytes, chooser);
}

}  // namespace orrin
