#pragma once
// The report dialog "Download PDF Report" of every calculator: the
// read-only fields "Date" and "Time", which open the pickers when tapped
// (or, from the keyboard, on Enter or Space) and show the controller's labels,
// optionally the field "Port", and the "Download" button, which runs the
// caller's request. The pickers store into the controller's `reportDate`
// and `reportTime`; the fields follow them.
#include <QDate>
#include <QDialog>
#include <QTime>
#include <functional>
#include <optional>

#include "app/controls/text_field_controller.h"
#include "app/ui/observable.h"

namespace orrin {

class AppInputField;
class ColoredButton;

struct ReportRequestOptions {
    Observable<std::optional<QDate>> *reportDate = nullptr;
    Observable<std::optional<QTime>> *reportTime = nullptr;
    // The texts the fields show ("Pick a date" until a date is picked).
    std::function<QString()> dateLabel;
    std::function<QString()> timeLabel;
    // The controller's port field; none: the dialog has no "Port".
    TextFieldController *port = nullptr;
    // "Download", given the dialog (to close it once the request is accepted).
    std::function<void(QDialog *dialog)> onDownload;
    QString objectName = QStringLiteral("reportRequestDialog");
    bool boldTitle = false;
};

class ReportRequestDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportRequestDialog(const ReportRequestOptions &options, QWidget *parent = nullptr);

    AppInputField *dateField() const { return dateField_; }
    AppInputField *timeField() const { return timeField_; }
    AppInputField *portField() const { return portField_; }
    ColoredButton *downloadButton() const { return download_; }

    // What a tap on the fields and the button does.
    void pickDate();
    void pickTime();
    void download();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLabels();

    ReportRequestOptions options_;
    TextFieldController dateText_;
    TextFieldController timeText_;
    AppInputField *dateField_ = nullptr;
    AppInputField *timeField_ = nullptr;
    AppInputField *portField_ = nullptr;
    ColoredButton *download_ = nullptr;
};

}  // namespace orrin
