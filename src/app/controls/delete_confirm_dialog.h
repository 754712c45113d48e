#pragma once
// The delete confirmation of the record screens: "Delete data", the
// question "Are you sure you want to delete this data?" and two buttons:
// "No" closes the dialog, "Delete" runs the caller's
// delete action. The action closes the dialog; should it not, the dialog
// closes itself after it, so it never stays open over a deleted record.
#include <QDialog>
#include <functional>

class QPushButton;

namespace orrin {

class DeleteConfirmDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeleteConfirmDialog(std::function<void()> onDelete, QWidget *parent = nullptr);
    // Builds the dialog and opens it through the dialog host.
    static DeleteConfirmDialog *open(std::function<void()> onDelete);

    QPushButton *noButton() const { return no_; }
    QPushButton *deleteButton() const { return delete_; }

private:
    std::function<void()> onDelete_;
    QPushButton *no_;
    QPushButton *delete_;
};

}  // namespace orrin
