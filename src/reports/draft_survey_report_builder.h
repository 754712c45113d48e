#pragma once
// The draft survey report: the initial and the final survey of one port call
// side by side on one A4 page. With the initial survey alone, the "Final
// Survey" column stays empty.
#include <QByteArray>
#include <vector>

#include "reports/draft_survey_report_data.h"
#include "reports/report_fonts.h"
#include "reports/report_layout.h"

namespace orrin {

struct InitialSurvey;
struct FinalSurvey;

// The text of the mean of two draft readings, two decimals ("5.13" for 5.0 and 5.25).
QString draftMeanText(double left, double right);

// The cargo the page shows: the final net displacement less the initial one,
// rounded to two decimals.
double reportedCargo(const DraftSurveyColumn &initial, const DraftSurveyColumn &final);

// The page content of the two layouts. The initial-only page ignores `data.final`.
// The title of the document's information: "Draft Survey Report – " + the ship's name.
QString draftSurveyReportTitle(const QString &shipName);

std::vector<ReportBlock> draftReportPageInitialOnly(const DraftSurveyReportData &data);
std::vector<ReportBlock> draftReportPageInitialAndFinal(const DraftSurveyReportData &data);

class DraftSurveyReportBuilder {
public:
    explicit DraftSurveyReportBuilder(ReportFontFiles fonts = ReportFontFiles()) : fonts_(std::move(fonts)) {}

    // The PDF bytes of each layout; empty bytes when the document cannot be made.
    QByteArray buildInitialOnlyReport(const DraftSurveyReportData &data) const;
    QByteArray buildInitialAndFinalReport(const DraftSurveyReportData &data) const;
    // The layout that `data` calls for: both columns when it holds a final survey.
    QByteArray buildReport(const DraftSurveyReportData &data) const;

    // The same from survey records, the ship's light ship and LBP.
    QByteArray buildInitialOnlyReport(const QString &shipName, const QString &portName, const InitialSurvey &initial,
                                      const QString &dateText, const QString &timeText, double lightShip,
                                      double lbp) const;
    QByteArray buildInitialAndFinalReport(const QString &shipName, const QString &portName,
                                          const InitialSurvey &initial, const QString &dateText,
                                          const QString &timeText, double lightShip, double lbp,
                                          const FinalSurvey &final) const;

private:
    ReportFontFiles fonts_;
};

}  // namespace orrin
