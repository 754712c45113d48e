#pragma once
// The delete confirmation of the record screens: "Delete data", the
// question "Are you sure you want to delete this data?" and two buttons:
// "No" closes the dialog, "Delete" runs the caller's
// delete action. The action closes the dialog; should it not, the dialog
// closes itself after it, so it never stays open over a deleted record.
#include "data/box/box_result.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QPushButton;

namespace orrin {

class DeleteConfirmDialog : public QDialog {
    Q_OBJECT
public:
    // `recordName` names what is deleted for assistive technology (the
    // dialog's and the "Delete" button's description); the texts shown stay.
    explicit DeleteConfirmDialog(std::function<void()> onDelete, QWidget *parent = nullptr,
                                 const QString &recordName = QString());
    // Builds the dialog and opens it through the dialog host.
    static DeleteConfirmDialog *open(std::function<void()> onDelete, const QString &recordName = QString());

    QPushButton *noButton() const { return no_; }
    QPushButton *deleteButton() const { return delete_; }

private:
    std::function<void()> onDelete_;
    QPushButton *no_;
    QPushButton *delete_;
};

// The text of the toast that confirms a delete.
inline const QString kDeletedMessage = QStringLiteral("Your data has been successfully deleted!");

// The toast of a delete: kDeletedMessage when it was stored, else the reason
// it was not.
void showDeleteOutcome(const BoxStatus &status);

// Asks first (about the record named `recordName`); on "Delete" closes the
// dialog and runs `remove` on `owner` (nothing when the owner is gone
// meanwhile), then shows its outcome.
template <class Owner>
void confirmRecordDelete(Owner *owner, std::function<BoxStatus(Owner &)> remove, const QString &recordName = QString()) {
    auto dialog = std::make_shared<QPointer<QDialog>>();
    QPointer<Owner> alive(owner);
    *dialog = DeleteConfirmDialog::open([dialog, alive, remove] {
        if (*dialog) (*dialog)->accept();
        if (!alive) return;
        showDeleteOutcome(remove(*alive));
    }, recordName);
}

}  // namespace orrin
