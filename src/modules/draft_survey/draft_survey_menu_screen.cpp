#include "modules/draft_survey/draft_survey_menu_screen.h"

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

QPushButton *makeReportButton(QWidget *parent, std::function<void()> onPressed) {
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("downloadReportButton"));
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
    ship_ = findShipById(ports_->shipBox, shipId_);
    if (ship_) report_->setReportSubject(*ship_, portId_, portName_);
    else report_->setReportSubject(Ship{}, portId_, portName_);

    initialCard_ = new NavigationCard(t("draft_survey_calc_initial"), [this] { openInitialSurvey(); });
    finalCard_ = new NavigationCard(t("draft_survey_calc_final"), [this] { openFinalSurvey(); });
    addToBody(initialCard_);
    addToBody(finalCard_);
    bodyLayout()->addStretch(1);

    reportButton_ = makeReportButton(this, [this] { openReportDialog(this); });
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
    reportButton_->setGeometry(width() - size.width() - kReportButtonMargin,
                               height() - size.height() - kReportButtonMargin, size.width(), size.height());
}

void DraftSurveyMenuScreen::resizeEvent(QResizeEvent *event) {
    CalculatorPage::resizeEvent(event);
    placeReportButton();
}

// ---------------------------------------------------------------------------
// The report dialog

DraftSurveyReportDialog::DraftSurveyReportDialog(DraftSurveyReportController *controller, QWidget *parent)
    : QDialog(parent), controller_(controller) {
    setObjectName(QStringLiteral("draftSurveyReportDialog"));
    setWindowTitle(kReportTitle);
    setAccessibleName(kReportTitle);
    setMinimumWidth(360);
    const bool dark = AppThemes::isDark();
    const QString text = dark ? QStringLiteral("white") : QStringLiteral("black");
    const QString background = dark ? AppColors::cardDark.name() : QStringLiteral("white");
    // DialogHost draws the panel in this colour.
    setProperty("surfaceColor", QColor(background));
    setStyleSheet(QStringLiteral("QLabel#reportDialogTitle { color: %1; font-size: 18px; }").arg(text));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 32, 16, 16);
    column->setSpacing(0);
    auto *title = new QLabel(kReportTitle, this);
    title->setObjectName(QStringLiteral("reportDialogTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(16);

    auto readOnlyField = [this](const QString &label, const QString &hint, TextFieldController *text) {
        AppInputFieldOptions o;
        o.label = label;
        o.hint = hint;
        o.textController = text;
        o.cornerRadii = CornerRadii::all(16);
        o.labelInTextColor = true;  // black on white, white on the dark theme
        o.maxLines = 1;             // a picked date or time, one line
        auto *field = new AppInputField(o, this);
        field->lineEdit()->setReadOnly(true);
        field->lineEdit()->setCursor(Qt::PointingHandCursor);
        field->lineEdit()->installEventFilter(this);
        return field;
    };
    dateField_ = readOnlyField(QStringLiteral("Date"), QStringLiteral("Select date"), &dateText_);
    timeField_ = readOnlyField(QStringLiteral("Time"), QStringLiteral("Select time"), &timeText_);
    column->addWidget(dateField_);
    column->addSpacing(16);
    column->addWidget(timeField_);
    column->addSpacing(32);
    download_ = new ColoredButton(QStringLiteral("Download"), AppColors::primaryBlue, AppColors::white,
                                  [this] { download(); }, this);
    column->addWidget(download_);

    showLabels();
    connect(&controller_->reportDate, &ObservableBase::changed, this, &DraftSurveyReportDialog::showLabels);
    connect(&controller_->reportTime, &ObservableBase::changed, this, &DraftSurveyReportDialog::showLabels);
}

void DraftSurveyReportDialog::showLabels() {
    dateText_.setText(controller_->reportDateLabelText());
    timeText_.setText(controller_->reportTimeLabelText());
}

void DraftSurveyReportDialog::pickDate() { pickReportDate(controller_->reportDate, this, dateField_); }

void DraftSurveyReportDialog::pickTime() { pickReportTime(controller_->reportTime, this, timeField_); }

void DraftSurveyReportDialog::download() {
    controller_->requestDraftSurveyReport([this] { accept(); });
}

bool DraftSurveyReportDialog::eventFilter(QObject *watched, QEvent *event) {
    // A click, or Enter or Space on the focused field, opens its picker.
    const bool keyOpens = event->type() == QEvent::KeyPress &&
                          (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return ||
                           static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter ||
                           static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space);
    if (keyOpens || (event->type() == QEvent::MouseButtonRelease &&
                     static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)) {
        if (watched == dateField_->lineEdit()) {
            pickDate();
            return true;
        }
        if (watched == timeField_->lineEdit()) {
            pickTime();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

DraftSurveyReportDialog *openReportDialog(QWidget *context) {
    auto *controller = findController<DraftSurveyReportController>();
    if (!controller) return nullptr;
    auto *dialog = new DraftSurveyReportDialog(controller, context);
    DialogHost::open(dialog);
    return dialog;
}

}  // namespace orrin
