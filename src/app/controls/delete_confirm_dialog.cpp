/*
 * Builds the modal delete question and turns a delete's status into a toast. open() creates the
 * dialog without a parent, hands it to DialogHost and returns the pointer, through which the
 * caller's action can close it. A click on the delete button runs the stored action first and
 * closes the dialog afterwards only if that is still needed. The dialog does not report the result
 * itself: in confirmRecordDelete the action calls showDeleteOutcome after closing the dialog.
 */
#include "app/controls/delete_confirm_dialog.h"
#include "app/controls/return_press.h"

#include "app/controls/text_style.h"
#include "app/theme/app_colors.h"
#include "app/translations/app_translations.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orrin {

namespace {
// The style sheet switches the outline off, so the border in the :focus rule is what marks the
// button that has the keyboard focus.
QPushButton *makeDialogButton(const QString &text, const QColor &bg, const QColor &fg, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    pressOnReturn(b);
    b->setAccessibleName(text);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumSize(110, 40);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; outline: none; border-radius: 16px;"
                                    " font-size: 15px; font-weight: 600; padding: 8px 20px; }"
                                    "QPushButton:pressed { background: %3; }"
                                    "QPushButton:focus { border: 2px solid %4; }")
                         .arg(cssColor(bg), cssColor(fg), cssColor(bg.darker(115)), cssColor(AppColors::primaryBlue)));
    return b;
}
}  // namespace

DeleteConfirmDialog::DeleteConfirmDialog(std::function<void()> onDelete, QWidget *parent, const QString &recordName)
    : QDialog(parent), onDelete_(std::move(onDelete)) {
    setObjectName(QStringLiteral("deleteConfirmDialog"));
    setWindowTitle(QStringLiteral("Delete data"));
    setModal(true);
    // White in both themes, black texts; DialogHost draws the panel.
    setProperty("surfaceColor", QColor(AppColors::white));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(24, 24, 24, 24);
    col->setSpacing(0);
    auto *title = makeTextLabel(QStringLiteral("Delete data"), 18, 400, this, AppColors::black);
    title->setObjectName(QStringLiteral("dialogTitle"));
    col->addWidget(title);
    col->addSpacing(16);
    auto *question = makeTextLabel(QStringLiteral("Are you sure you want to delete this data?"), 16, 600, this,
                                   AppColors::black);
    question->setObjectName(QStringLiteral("dialogQuestion"));
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);
    col->addWidget(question);
    // The focus lands on a button: the question is told with the dialog
    // around it, as a screen reader announces a dialog it enters.
    setAccessibleDescription(question->text());
    col->addSpacing(20);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    no_ = makeDialogButton(QStringLiteral("No"), AppColors::greyLight, AppColors::black, this);
    delete_ = makeDialogButton(QStringLiteral("Delete"), AppColors::errorRed, AppColors::white, this);
    row->addStretch(1);
    row->addWidget(no_);
    row->addStretch(1);
    row->addWidget(delete_);
    row->addStretch(1);
    col->addLayout(row);
    setMinimumWidth(360);
    // With a name, this description replaces the question set above, and the delete button carries
    // it too. An empty name, the default, leaves the question as the dialog's description.
    if (!recordName.isEmpty()) {
        // Which record goes, for a screen reader; the question stays as written.
        const QString described = t("delete_confirm_record").arg(recordName);
        setAccessibleDescription(described);
        delete_->setAccessibleDescription(described);
    }

    // "No" closes this dialog itself, also while a snackbar is showing.
    connect(no_, &QPushButton::clicked, this, &QDialog::reject);
    connect(delete_, &QPushButton::clicked, this, [this] {
        // The action may close the dialog or even destroy it, so `this` can't be relied on after
        // the call. The QPointer turns null on destruction. If the action called accept(), the
        // dialog is hidden by then and reject() is skipped, which keeps the accepted result.
        QPointer<DeleteConfirmDialog> self(this);
        // Calling an empty std::function would throw; without an action the button just closes the
        // dialog.
        if (onDelete_) onDelete_();
        if (self && self->isVisible()) self->reject();
    });
}

DeleteConfirmDialog *DeleteConfirmDialog::open(std::function<void()> onDelete, const QString &recordName) {
    auto *d = new DeleteConfirmDialog(std::move(onDelete), nullptr, recordName);
    // The pointer reaches the caller only after this call returns. The action in
    // confirmRecordDelete reads it from a shared slot at click time and would find that slot null
    // if the call lasted until the click.
    DialogHost::open(d);
    return d;
}

void showDeleteOutcome(const BoxStatus &status) {
    // The error text is read only when the status tests false.
    if (status)
        Toasts::success(kDeletedMessage);
    else
        Toasts::error(status.error());
}

}  // namespace orrin
