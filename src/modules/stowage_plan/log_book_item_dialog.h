#pragma once
// The add and the edit dialog of a stowage port's entry list: the
// parameter (a drop-down over the fifteen choices, or a typed name while
// "MANUAL INPUT" is chosen), the value and the button "+".
//
// The add dialog works on the controller's add fields and appends an entry;
// the edit dialog works on its edit fields for one entry, chosen by its
// position and its content. An entry whose parameter is none of the
// choices is edited in a typed-name field alone.
#include "app/controls/app_combo_box.h"
#include "app/forms/form_choice_box.h"
#include "data/log_book_item.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class QComboBox;
class QLabel;
class QStackedWidget;

namespace orrin {

class AppInputField;
class ColoredButton;
class LogBookItemsController;
class TextFieldController;
template <class T>
class Observable;

// The drop-down of the parameter: it shows `choice` (nothing while empty),
// follows it and sets it when an item is chosen.
class LogBookChoiceField : public FormChoiceBox {
    Q_OBJECT
public:
    LogBookChoiceField(const QStringList &choices, Observable<QString> *choice, QWidget *parent = nullptr);

private:
    Observable<QString> *choice_;
};

class LogBookItemDialog : public QDialog {
    Q_OBJECT
public:
    // The add dialog.
    explicit LogBookItemDialog(LogBookItemsController *controller, QWidget *parent = nullptr);
    // The edit dialog of the entry at `position`.
    LogBookItemDialog(LogBookItemsController *controller, int position, const LogBookItem &item,
                      QWidget *parent = nullptr);

    bool isEdit() const { return bool(item_); }
    QString title() const { return title_; }
    LogBookChoiceField *choiceField() const { return choice_; }
    AppInputField *typedNameField() const { return typedName_; }
    AppInputField *valueField() const { return value_; }
    ColoredButton *confirmButton() const { return confirm_; }
    // Whether the first part shows the typed-name field (else the drop-down).
    bool showsTypedName() const;

    // The button "+": 100 ms later the value is checked and the entry added or saved.
    void confirm();

private:
    void build(TextFieldController *manual, TextFieldController *desc, Observable<QString> *choice, bool typedOnly);
    void showFirstPart();
    void commit();

    LogBookItemsController *controller_;
    int position_ = -1;
    std::optional<LogBookItem> item_;
    Observable<QString> *choiceValue_ = nullptr;
    bool typedOnly_ = false;
    QString title_;
    QStackedWidget *first_ = nullptr;
    LogBookChoiceField *choice_ = nullptr;
    AppInputField *typedName_ = nullptr;
    AppInputField *value_ = nullptr;
    ColoredButton *confirm_ = nullptr;
};

// Open the dialogs over the current screen (DialogHost).
LogBookItemDialog *showAddItemDialog(LogBookItemsController *controller, QWidget *context = nullptr);
LogBookItemDialog *showEditItemDialog(LogBookItemsController *controller, int position, const LogBookItem &item,
                                      QWidget *context = nullptr);

}  // namespace orrin
