#pragma once
// The draft survey menu of one ship at one port: the initial and the final
// survey, and, once the port has an initial survey, the floating "Download
// PDF Report" button with its dialog.
#include <QDialog>
#include <QString>
#include <optional>

#include "app/controls/calculator_page.h"
#include "app/controls/text_field_controller.h"
#include "data/records/ship.h"
#include "reports/report_request_dialog.h"

class QPushButton;

namespace orrin {

class AppInputField;
class ColoredButton;
class DraftSurveyPortController;
class DraftSurveyReportController;
class NavigationCard;

class DraftSurveyMenuScreen : public CalculatorPage {
    Q_OBJECT
public:
    DraftSurveyMenuScreen(long long shipId, long long portId, QString portName, QWidget *parent = nullptr);

    long long shipId() const { return shipId_; }
    long long portId() const { return portId_; }
    QString portName() const { return portName_; }
    // The ship of the menu (findShipById in the port controller's "shipBox").
    const std::optional<Ship> &ship() const { return ship_; }

    DraftSurveyReportController *reportController() const { return report_; }
    NavigationCard *initialSurveyCard() const { return initialCard_; }
    NavigationCard *finalSurveyCard() const { return finalCard_; }
    // The floating report button; visible only while the port has an initial survey.
    QPushButton *reportButton() const { return reportButton_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void openInitialSurvey();
    void openFinalSurvey();
    void showReportButton(bool show);
    void placeReportButton();

    long long shipId_;
    long long portId_;
    QString portName_;
    std::optional<Ship> ship_;
    DraftSurveyPortController *ports_ = nullptr;
    DraftSurveyReportController *report_ = nullptr;
    NavigationCard *initialCard_ = nullptr;
    NavigationCard *finalCard_ = nullptr;
    QPushButton *reportButton_ = nullptr;
};

// The report dialog "Download PDF Report" of the survey menu: "Date" and
// "Time" over the report controller, and "Download"
// (requestDraftSurveyReport).
class DraftSurveyReportDialog : public ReportRequestDialog {
    Q_OBJECT
public:
    explicit DraftSurveyReportDialog(DraftSurveyReportController *controller, QWidget *parent = nullptr);
};

// Opens the report dialog over `context` for the registered
// DraftSurveyReportController (the survey menu's); nothing when none is.
DraftSurveyReportDialog *openReportDialog(QWidget *context = nullptr);

}  // namespace orrin
