/*
 * Selects the surveys of one port from lists of stored records, reduces them to the figures that
 * the report prints, and hands the result to the report generator. The box overload unpacks its
 * boxes into the list overload, which looks for the first initial and final survey of the
 * subject's port. A missing initial survey stops the path before anything is built or saved, while
 * a missing final one just leaves that part of the data empty.
 */
#include "reports/draft_survey_report_records.h"

#include <QDebug>

#include "reports/draft_survey_report.h"

namespace orrin {

// Serves initial and final surveys alike. The copy is written out field by field, so a figure
// added to DraftSurveyColumn must be added here too; otherwise it prints as its default of 0.0.
DraftSurveyColumn draftSurveyColumn(const DraftSurveyFields &s) {
    DraftSurveyColumn c;
    c.fwdLeft = s.fwdLeft;
    c.fwdRight = s.fwdRight;
    c.midLeft = s.midLeft;
    c.midRight = s.midRight;
    c.aftLeft = s.aftLeft;
    c.aftRight = s.aftRight;
    c.fCor = s.fCor;
    c.mCor = s.mCor;
    c.aCor = s.aCor;
    c.fp = s.fp;
    c.mp = s.mp;
    c.ap = s.ap;
    c.tTrim = s.tTrim;
    c.mmm = s.mmm;
    c.displ = s.displ;
    c.tpc = s.tpc;
    c.lcf = s.lcf;
    c.deltaMtc = s.deltaMtc;
    c.densityOfWater = s.densityOfWater;
    c.displCorrForTrim = s.displCorrForTrim;
    c.displCorrForDensity = s.displCorrForDensity;
    c.ballast = s.ballast;
    c.freshOfWater = s.freshOfWater;
    c.fuelOil = s.fuelOil;
    c.dieselOil = s.dieselOil;
    c.other = s.other;
    c.netDispl = s.netDispl;
    return c;
}

namespace {
// Scans in list order and stops at the first match, so later surveys of the same port are ignored.
// With ports 4, 7, 7 and portId 7 the second record is returned. An empty list or an unknown port
// gives nullopt.
template <class Survey>
std::optional<Survey> firstOfPort(const std::vector<Survey> &surveys, qint64 portId) {
    for (const Survey &s : surveys)
        if (s.portId == portId) return s.reportCopy();
    return std::nullopt;
}
}  // namespace

std::optional<InitialSurvey> firstInitialSurveyOfPort(const std::vector<InitialSurvey> &surveys, qint64 portId) {
    return firstOfPort(surveys, portId);
}

std::optional<FinalSurvey> firstFinalSurveyOfPort(const std::vector<FinalSurvey> &surveys, qint64 portId) {
    return firstOfPort(surveys, portId);
}

// Trusts the caller to pass surveys that belong together: subject.portId is not compared here.
// Whether d.final is set later decides which layout buildReport picks.
DraftSurveyReportData draftSurveyReportData(const DraftSurveyReportSubject &subject, const InitialSurvey &initial,
                                            const std::optional<FinalSurvey> &final, const QString &dateText,
                                            const QString &timeText) {
    DraftSurveyReportData d;
    d.shipName = subject.shipTitle;
    d.portName = subject.portTitle;
    d.dateText = dateText;
    d.timeText = timeText;
    d.lightShip = subject.lightShip;
    d.lbp = subject.lbp;
    d.initial = draftSurveyColumn(initial);
    d.initialConstant = initial.constant;
    // The stored `cargo` of the final survey is not used: the page shows the
    // difference of the two net displacements it prints.
    if (final) d.final = draftSurveyColumn(*final);
    return d;
}

// The initial survey is the condition for a report, so its absence ends the call before the final
// surveys are searched. An absent final survey is passed on as an empty optional.
std::optional<DraftSurveyReportData> draftSurveyReportData(const DraftSurveyReportSubject &subject,
                                                           const std::vector<InitialSurvey> &initialSurveys,
                                                           const std::vector<FinalSurvey> &finalSurveys,
                                                           const QString &dateText, const QString &timeText) {
    const std::optional<InitialSurvey> initial = firstInitialSurveyOfPort(initialSurveys, subject.portId);
    if (!initial) return std::nullopt;
    return draftSurveyReportData(subject, *initial, firstFinalSurveyOfPort(finalSurveys, subject.portId), dateText,
                                 timeText);
}

QString generateDraftSurveyReport(const DraftSurveyReportSubject &subject,
                                  const std::vector<InitialSurvey> &initialSurveys,
                                  const std::vector<FinalSurvey> &finalSurveys, const QString &dateText,
                                  const QString &timeText, const FolderChooser &chooser) {
    const auto data = draftSurveyReportData(subject, initialSurveys, finalSurveys, dateText, timeText);
    // Returning here keeps the chooser out of play when there is nothing to report.
    if (!data) {
        qDebug().noquote() << "Error";
        return {};
    }
    return generateDraftSurveyReport(*data, chooser);
}

// Takes the values of both boxes and leaves selection, conversion and saving to the list overload.
QString generateDraftSurveyReport(const DraftSurveyReportSubject &subject, const TypedBox<InitialSurvey> &initialBox,
                                  const TypedBox<FinalSurvey> &finalBox, const QString &dateText,
                                  const QString &timeText, const FolderChooser &chooser) {
    return generateDraftSurveyReport(subject, initialBox.values(), finalBox.values(), dateText, timeText, chooser);
}

}  // namespace orrin
