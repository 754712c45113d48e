#pragma once
// The entry list of a stowage plan port ("List" tab): the entries in the
// order shown, the fields of the add and the edit dialog, and the load and
// save of the list in the settings store under the port's box key +
// "-sp-list". Every change is written at once.
//
// Entries are addressed by their position in the list (the card the user
// chose); the entry the dialog or the card was built for is passed with it,
// so a list that changed meanwhile never edits or deletes another entry.
#include "app/controls/text_field_controller.h"
#include "app/ui/controller.h"
#include "app/ui/observable.h"
#include "data/log_book_item.h"
#include "data/settings_service.h"

#include <QList>
#include <QStringList>

namespace orrin {

class LogBookItemsController : public Controller {
    Q_OBJECT
public:
    static inline const QString kManualInput = QStringLiteral("MANUAL INPUT");
    // The parameter names offered, "MANUAL INPUT" first.
    static const QStringList &choices();

    explicit LogBookItemsController(QString portKey, QObject *parent = nullptr);

    SettingsService settings;
    TextFieldController addManualText;
    TextFieldController addDescText;
    TextFieldController editManualText;
    TextFieldController editDescText;
    const QStringList logBookChoices;
    Observable<QString> portKey;
    Observable<QList<LogBookItem>> logBookItems;
    Observable<QString> addChoice;
    Observable<QString> editChoice;
    // The stored list could not be read: it is shown as such, kept as it is
    // and never written over.
    ObservableBool listUnreadable;
    // How many stored elements are no readable entry; they are not shown and
    // are written back at their places with the list.
    int keptUnreadableCount() const { return int(kept_.size()); }

    void onInit() override { loadLogBookItems(); }
    void loadLogBookItems();
    // Writes the whole list; false (nothing written) while the stored list is
    // unreadable, and false with an error toast when the settings file could
    // not be written.
    bool saveLogBookItems();

    // Appends an entry built from the add dialog's fields and empties its
    // value field. False when the value is empty or the stored list is unreadable.
    bool addLogBookItem();
    // The add dialog closed: its choice and typed name start empty next time.
    void resetAddChoice();

    // Fills the edit dialog's fields from `item`.
    void prepareEdit(const LogBookItem &item);
    // Whether the edit dialog of `item` shows the typed-name field for good
    // (its parameter is none of the choices).
    bool editsTypedName(const LogBookItem &item) const { return !logBookChoices.contains(item.select); }
    // Replaces the chosen entry by one built from the edit dialog, keeping
    // its id, creation time and position. False when the value is empty or
    // the entry is no longer in the list.
    bool updateLogBookItem(int position, const LogBookItem &item);
    // Removes the chosen entry; false when it is no longer in the list or the
    // list could not be written.
    bool deleteLogBookItem(int position, const LogBookItem &item);
    // A finished drag: the new position is counted before the removal.
    void moveLogBookItem(int oldPosition, int newPosition);

    // The position of the chosen entry: `position` when it still holds
    // `item`, else the first entry equal to it, else -1.
    int positionOf(int position, const LogBookItem &item) const;

private:
    qint64 portIdOfKey() const;
    qint64 newEntryId() const;
    void setItems(QList<LogBookItem> items);
    QList<KeptLogBookElement> kept_;
};

}  // namespace orrin
