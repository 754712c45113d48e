/*
 * Shows two cards that open the initial and the final survey, and a report button that floats over
 * the page's bottom right corner. The constructor hands ship and port to the report controller,
 * whose hasInitialSurvey then decides whether the button shows. The button is no part of the body
 * layout, so its place is computed by hand whenever it appears or the page is resized. Pressing it
 * opens a dialog that works on a report controller found through the registry.
 */
#include "modules/draft_survey/draft_survey_menu_screen.h"
#include "app/controls/return_press.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/controls/icon_font.h"
#include "app/controls/navigation_card.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/navigator.h"
#include "modules/draft_survey/draft_survey_report_controller.h"
#include "modules/draft_survey/port_controller.h"
#include "modules/draft_survey/final_survey_screen.h"
#include "modules/draft_survey/initial_survey_screen.h"
#include "reports/report_pickers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace orrin {

namespace {
// Material Icons "file_download" (classic numbering).
constexpr IconGlyph kDownloadGlyph{0xE2C4, IconFamily::Material};
const QString kReportTitle = QStringLiteral("Download PDF Report");
constexpr int kReportButtonHeight = 54;
constexpr int kReportButtonMargin = 16;

PageFrameOptions menuFrame() {
    PageFrameOptions o;
    o.barStyle = AppBarStyle::Card;
    return o;
}

// onPressed must hold a callable: the click handler calls it without a check, and an empty
// std::function would throw.
QPushButton *makeReportButton(QWidget *parent, std::function<void()> onPressed) {
    auto *button = new QPushButton(parent);
    pressOnReturn(button);
    button->setObjectName(QStringLiteral("downloadReportButton"));
    // The button has no text of its own, its title being a child label, so the title is set here
    // for screen readers.
    button->setAccessibleName(kReportTitle);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(kReportButtonHeight);
    button->setStyleSheet(QStringLiteral("QPushButton#downloadReportButton { background: %1; border: none;"
                                         " border-radius: 16px; padding: 0 20px; }")
                              .arg(AppColors::primaryBlue.name()));
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(12);
    QLabel *icon = makeIconLabel(kDownloadGlyph, 24, AppColors::white, button);
    auto *label = new QLabel(kReportTitle, button);
    label->setObjectName(QStringLiteral("downloadReportLabel"));
    label->setStyleSheet(QStringLiteral("color: white; font-size: 16px; font-weight: 600; background: transparent;"));
    // Icon and label lie on top of the button; mouse events pass through them so that the button
    // itself gets the hover and the press.
    for (QWidget *w : {static_cast<QWidget *>(icon), static_cast<QWidget *>(label)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon);
    row->addWidget(label);
    QObject::connect(button, &QPushButton::clicked, button, [onPressed = std::move(onPressed)] { onPressed(); });
    return button;
}
}  // namespace

// ---------------------------------------------------------------------------
// The menu

DraftSurveyMenuScreen::DraftSurveyMenuScreen(long long shipId, long long portId, QString portName, QWidget *parent)
    : CalculatorPage(portName, menuFrame(), parent),
      shipId_(shipId),
      portId_(portId),
      portName_(std::move(portName)) {
    auto &registry = ControllerRegistry::instance();
    ports_ = registry.put<DraftSurveyPortController>(this);
    report_ = registry.put<DraftSurveyReportController>(this);
    // A missing ship does not stop the menu: it still opens for the port, with a blank Ship as the
    // report subject, and the survey cards do nothing when pressed.
    ship_ = findShipById(ports_->shipBox, shipId_);
    if (ship_) report_->setReportSubject(*ship_, portId_, portName_);
    else report_->setReportSubject(Ship{}, portId_, portName_);

    initialCard_ = new NavigationCard(t("draft_survey_calc_initial"), [this] { openInitialSurvey(); });
    finalCard_ = new NavigationCard(t("draft_survey_calc_final"), [this] { openFinalSurvey(); });
    addToBody(initialCard_);
    addToBody(finalCard_);
    bodyLayout()->addStretch(1);

    reportButton_ = makeReportButton(this, [this] { openReportDialog(this); });
    // The signal tells of later changes only, so the present value is applied once by hand.
    showReportButton(report_->hasInitialSurvey.get());
    connect(&report_->hasInitialSurvey, &ObservableBase::changed, this,
            [this] { showReportButton(report_->hasInitialSurvey.get()); });
}

void DraftSurveyMenuScreen::openInitialSurvey() {
    if (!ship_ || !Navigator::instance()) return;
    Navigator::instance()->open<InitialSurveyScreen>(*ship_, qint64(portId_));
}

void DraftSurveyMenuScreen::openFinalSurvey() {
    if (!ship_ || !Navigator::instance()) return;
    Navigator::instance()->open<FinalSurveyScreen>(*ship_, qint64(portId_));
}

void DraftSurveyMenuScreen::showReportButton(bool show) {
    reportButton_->setVisible(show);
    if (show) {
        placeReportButton();
        reportButton_->raise();
    }
}

void DraftSurveyMenuScreen::placeReportButton() {
    // The button draws its icon and label through its own layout.
    const QSize size(reportButton_->layout()->sizeHint().width(), kReportButtonHeight);
    // Anchors the button 16 from the right and bottom edges: in a page of 400 by 800, with a
    // content width of 250, it lands at x = 400 - 250 - 16 = 134 and y = 800 - 54 - 16 = 730.
    reportButton_->setGeometry(width() - size.width() - kReportButtonMargin,
                               height() - size.height() - kReportButtonMargin, size.width(), size.height());
}

void DraftSurveyMenuScreen::resizeEvent(QResizeEvent *event) {
    CalculatorPage::resizeEvent(event);
    placeReportButton();
}

// ---------------------------------------------------------------------------
// The report dialog

namespace {
// The options keep the bare controller pointer and the addresses of its observables, so the
// controller must outlive the dialog. The download callback accepts the dialog only through the
// request's closeDialog; with no date picked that is not called and the dialog stays open.
ReportRequestOptions draftSurveyReportRequest(DraftSurveyReportController *controller) {
    ReportRequestOptions o;
    o.reportDate = &controller->reportDate;
    o.reportTime = &controller->reportTime;
    o.dateLabel = [controller] { return controller->reportDateLabelText(); };
    o.timeLabel = [controller] { return controller->reportTimeLabelText(); };
    o.onDownload = [controller](QDialog *dialog) { controller->requestDraftSurveyReport([dialog] { dialog->accept(); }); };
    o.objectName = QStringLiteral("draftSurveyReportDialog");
    return o;
}
}  // namespace

DraftSurveyReportDialog::DraftSurveyReportDialog(DraftSurveyReportController *controller, QWidget *parent)
    : ReportRequestDialog(draftSurveyReportRequest(controller), parent) {}

DraftSurveyReportDialog *openReportDialog(QWidget *context) {
    auto *controller = findController<DraftSurveyReportController>();
    if (!controller) return nullptr;
    auto *dialog = new DraftSurveyReportDialog(controller, context);
    DialogHost::open(dialog);
    return dialog;
}

}  // namespace orrin
