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

// The report dialog "Download PDF Report": the read-only fields "Date" and
// "Time", which open the pickers when tapped and show the picked values,
// and the "Download" button (requestDraftSurveyReport).
class DraftSurveyReportDialog : public QDialog {
    Q_OBJECT
public:
    explicit DraftSurveyReportDialog(DraftSurveyReportController *controller, QWidget *parent = nullptr);

    AppInputField *dateField() const { return dateField_; }
    AppInputField *timeField() const { return timeField_; }
    ColoredButton *downloadButton() const { return download_; }

    // What a tap on the fields and the button does.
    void pickDate();
    void pickTime();
    void download();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLabels();

    DraftSurveyReportController *controller_;
    TextFieldController dateText_;
    TextFieldController timeText_;
    AppInputField *dateField_ = nullptr;
    AppInputField *timeField_ = nullptr;
    ColoredButton *download_ = nullptr;
};

// Opens the report dialog over `context` for the registered
// DraftSurveyReportController (the survey menu's); nothing when none is.
DraftSurveyReportDialog *openReportDialog(QWidget *context = nullptr);

}  // namespace orrin
