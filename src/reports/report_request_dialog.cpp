/*
 * Lays out a titled column of input fields over a button, and turns clicks and keys on the two
 * read-only fields into picker calls. A picker writes into an observable from the options, the
 * observable's change signal runs showLabels, and the fields' text controllers take the new label,
 * so the dialog keeps no date or time of its own. The observables and the port controller are held
 * as plain pointers and must outlive the dialog. The button hands the dialog to the caller's
 * callback; if it is still open afterwards, the focus moves to the first field without a value.
 */
#include "reports/report_request_dialog.h"

#include "app/controls/app_input_field.h"
#include "app/controls/colored_button.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialog_body.h"
#include "reports/report_pickers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace orrin {

namespace {
const QString kReportTitle = QStringLiteral("Download PDF Report");
}

// The options are copied, so the caller's struct may be a temporary; what its pointers refer to
// may not.
ReportRequestDialog::ReportRequestDialog(const ReportRequestOptions &options, QWidget *parent)
    : QDialog(parent), options_(options) {
    setObjectName(options.objectName);
    setWindowTitle(kReportTitle);
    setAccessibleName(kReportTitle);
    setMinimumWidth(360);
    const bool dark = AppThemes::isDark();
    const QString text = dark ? QStringLiteral("white") : QStringLiteral("black");
    const QString background = dark ? AppColors::cardDark.name() : QStringLiteral("white");
    // DialogHost draws the panel in this colour.
    setProperty("surfaceColor", QColor(background));
    setStyleSheet(QStringLiteral("QLabel#reportDialogTitle { color: %1; font-size: 18px; font-weight: %2; }")
                      .arg(text, options.boldTitle ? QStringLiteral("700") : QStringLiteral("400")));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 32, 16, 16);
    // With no automatic spacing the gaps are the ones added by hand, such as 16 under the title
    // and 32 above the button.
    column->setSpacing(0);
    auto *title = new QLabel(kReportTitle, this);
    title->setObjectName(QStringLiteral("reportDialogTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(16);
    // The fields scroll in a window too short for the whole dialog; the
    // title and "Download" stay in view.
    auto *body = new DialogBody(this);
    auto *fields = new QVBoxLayout(body->content());
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(0);
    column->addWidget(body);

    auto readOnlyField = [this, body](const QString &label, const QString &hint, TextFieldController *text) {
        AppInputFieldOptions o;
        o.label = label;
        o.hint = hint;
        o.textController = text;
        o.cornerRadii = CornerRadii::all(16);
        o.labelInTextColor = true;  // black on white, white on the dark theme
        o.maxLines = 1;             // a picked date or time, one line
        auto *field = new AppInputField(o, body->content());
        field->lineEdit()->setReadOnly(true);
        field->lineEdit()->setCursor(Qt::PointingHandCursor);
        // The filter sits on the inner line edit, because that is the widget clicks and keys are
        // delivered to. Read-only stops typing but keeps the focus, so Enter and Space still
        // arrive there.
        field->lineEdit()->installEventFilter(this);
        return field;
    };
    dateField_ = readOnlyField(QStringLiteral("Date"), QStringLiteral("Select date"), &dateText_);
    dateField_->setObjectName(QStringLiteral("reportDateField"));
    timeField_ = readOnlyField(QStringLiteral("Time"), QStringLiteral("Select time"), &timeText_);
    timeField_->setObjectName(QStringLiteral("reportTimeField"));
    fields->addWidget(dateField_);
    fields->addSpacing(16);
    fields->addWidget(timeField_);
    // Without a port controller portField_ stays null, which download() tests before it uses the
    // field.
    if (options_.port) {
        // "Download" checks the port itself: the dialog holds no form, so the
        // field's required message never shows.
        AppInputFieldOptions o;
        o.label = QStringLiteral("Port");
        o.hint = QStringLiteral("Port");
        o.requiredMessage = t("validator");
        o.textController = options_.port;
        o.labelInTextColor = true;
        o.maxLines = 1;
        portField_ = new AppInputField(o, body->content());
        portField_->setObjectName(QStringLiteral("reportPortField"));
        fields->addSpacing(16);
        fields->addWidget(portField_);
    }
    column->addSpacing(32);
    download_ = new ColoredButton(QStringLiteral("Download"), AppColors::primaryBlue, AppColors::white,
                                  [this] { download(); }, this);
    download_->setObjectName(QStringLiteral("reportDownload"));
    column->addWidget(download_);

    // The first fill is done by hand, since the connections below report later changes and not the
    // present value.
    showLabels();
    if (options_.reportDate)
        connect(options_.reportDate, &ObservableBase::changed, this, &ReportRequestDialog::showLabels);
    if (options_.reportTime)
        connect(options_.reportTime, &ObservableBase::changed, this, &ReportRequestDialog::showLabels);
}

// Refreshes both texts whichever value changed; a label function that was not given leaves its
// field's text as it is.
void ReportRequestDialog::showLabels() {
    if (options_.dateLabel) dateText_.setText(options_.dateLabel());
    if (options_.timeLabel) timeText_.setText(options_.timeLabel());
}

void ReportRequestDialog::pickDate() {
    if (options_.reportDate) pickReportDate(*options_.reportDate, this, dateField_);
}

void ReportRequestDialog::pickTime() {
    if (options_.reportTime) pickReportTime(*options_.reportTime, this, timeField_);
}

void ReportRequestDialog::download() {
    // The callback may close the dialog or even delete it. The guarded pointer turns null in that
    // case, so it has to be tested before isVisible() and result(), which read the object.
    QPointer<ReportRequestDialog> self(this);
    if (options_.onDownload) options_.onDownload(this);
    if (!self || !isVisible() || result() == QDialog::Accepted) return;
    // Refused: the focus goes to the first field still wanting a value.
    if (options_.reportDate && !options_.reportDate->get())
        dateField_->lineEdit()->setFocus(Qt::OtherFocusReason);
    else if (options_.reportTime && !options_.reportTime->get())
        timeField_->lineEdit()->setFocus(Qt::OtherFocusReason);
    else if (portField_ && options_.port && options_.port->text().trimmed().isEmpty())
        portField_->lineEdit()->setFocus(Qt::OtherFocusReason);
}

bool ReportRequestDialog::eventFilter(QObject *watched, QEvent *event) {
    const bool date = watched == dateField_->lineEdit();
    const bool time = watched == timeField_->lineEdit();
    if (date || time) {
        bool open = false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Enter and Space stay with the field (no shortcut, no default button).
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Accepting the override makes Qt send the key on as an ordinary KeyPress, and that
            // event opens the picker. `open` stays false here, so one press does not open it
            // twice.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) event->accept();
        } else if (event->type() == QEvent::MouseButtonRelease)
            open = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            open = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        }
        if (open) {
            if (date) pickDate();
            else pickTime();
            // The event ends here. Passed on, an Enter could reach QDialog, which answers it by
            // clicking its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orrin
