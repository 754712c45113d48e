/*
 * Holds one port's log book entries in memory and writes the whole list to the settings after each
 * change. Adding, editing, deleting and moving all work alike: copy the list, change the copy,
 * hand it to setItems so observers are told, then save. When the stored list cannot be read,
 * listUnreadable blocks these changes and the save, so the stored data is not overwritten. Editing
 * needs prepareEdit first, because updateLogBookItem takes its new texts from the edit fields.
 */
#include "modules/stowage_plan/log_book_items_controller.h"

#include "app/translations/app_translations.h"
#include "app/ui/overlays.h"
#include "core/clock.h"
#include "data/storage.h"

#include <QJsonArray>

namespace orrin {

// The manual choice must stay first, as the drop-down gives item 0 its special look. Entries store
// the text itself, so after rewording a choice, older entries with the former text would open as
// typed names.
const QStringList &LogBookItemsController::choices() {
    static const QStringList list{
        kManualInput,
        QStringLiteral("Displ, mt"),
        QStringLiteral("Displ, m³"),
        QStringLiteral("Draft F, m"),
        QStringLiteral("Draft M, m"),
        QStringLiteral("Draft A, m"),
        QStringLiteral("Trim, m"),
        QStringLiteral("SF %"),
        QStringLiteral("BM %"),
        QStringLiteral("Ballast, mt"),
        QStringLiteral("Ballast, m³"),
        QStringLiteral("Grain Heeling Moment"),
        QStringLiteral("Angle of heel (grain shift) °"),
        QStringLiteral("Shore figure, mt"),
        QStringLiteral("Ship figure, mt"),
    };
    return list;
}

LogBookItemsController::LogBookItemsController(QString key, QObject *parent)
    : Controller(parent), logBookChoices(choices()) {
    portKey.set(std::move(key));
}

void LogBookItemsController::loadLogBookItems() {
    const LogBookListRead read = loadLogBookList(portKey());
    listUnreadable.set(read.status == LogBookListStatus::Unreadable);
    // Any status other than Loaded leaves the items and kept_ as they were. kept_ goes back into
    // the array on every save, so it has to come from the same read as the items.
    if (read.status != LogBookListStatus::Loaded) return;
    kept_ = read.kept;
    setItems(read.items);
}

// False means the list is unreadable or the write failed. After a failed write the change stays in
// memory, so a later save includes it.
bool LogBookItemsController::saveLogBookItems() {
    if (listUnreadable()) return false;
    settings.write(logBookListKey(portKey()), logBookListArray(logBookItems(), kept_));
    // The store writes its file at once; a file that cannot be written
    // (a locked or read-only Documents folder) would lose the change at the
    // next start, so the user is told. The next good write stores it all.
    if (!SettingsStore::instance().lastWriteOk()) {
        Toasts::error(t("stowage_plan_list_not_saved"));
        return false;
    }
    return true;
}

void LogBookItemsController::setItems(QList<LogBookItem> items) {
    // Equal lists after a move of two equal entries still tell the cards.
    if (items == logBookItems()) {
        logBookItems.refresh();
        return;
    }
    logBookItems.set(std::move(items));
}

// Joins all digits of the key, wherever they stand: "a1b23" gives 123. A key without digits, or
// with a number too large for qint64, gives 0.
qint64 LogBookItemsController::portIdOfKey() const {
    QString digits;
    for (QChar c : portKey())
        if (c.isDigit()) digits.append(c);
    bool ok = false;
    const qint64 id = digits.toLongLong(&ok);
    return ok ? id : 0;
}

qint64 LogBookItemsController::newEntryId() const {
    // ddMMyyyyssMM of now; an id the list holds already moves up until it is free.
    qint64 id = surveyId();
    const QList<LogBookItem> &items = logBookItems();
    // If ids 100 and 101 are held and the start is 100, the loop below ends at 102.
    auto taken = [&items](qint64 v) {
        return std::any_of(items.begin(), items.end(), [v](const LogBookItem &i) { return i.id == v; });
    };
    while (taken(id)) ++id;
    return id;
}

bool LogBookItemsController::addLogBookItem() {
    if (listUnreadable() || addDescText.text().isEmpty()) return false;
    LogBookItem item;
    item.id = newEntryId();
    item.portId = portIdOfKey();
    item.select = addChoice() == kManualInput ? addManualText.text() : addChoice();
    item.desc = addDescText.text();
    item.created = Clock::instance().now();
    QList<LogBookItem> items = logBookItems();
    items.append(item);
    setItems(std::move(items));
    // The save result is not passed on: true here means the entry is in the list, and a failed
    // write has already shown its own message.
    saveLogBookItems();
    addDescText.clear();
    return true;
}

void LogBookItemsController::resetAddChoice() {
    addChoice.set(QString());
    addManualText.clear();
}

// Clears both parameter fields first so that nothing remains from an earlier edit. A listed text
// such as "Trim, m" then fills the choice, and any other text fills the typed name.
void LogBookItemsController::prepareEdit(const LogBookItem &item) {
    editChoice.set(QString());
    editManualText.clear();
    editDescText.setText(item.desc);
    if (logBookChoices.contains(item.select))
        editChoice.set(item.select);
    else
        editManualText.setText(item.select);
}

// The position is tried first because equal entries can occur and only it tells them apart. If the
// list has shifted, the first equal entry is taken; -1 means none is left.
int LogBookItemsController::positionOf(int position, const LogBookItem &item) const {
    const QList<LogBookItem> &items = logBookItems();
    if (position >= 0 && position < items.size() && items[position] == item) return position;
    return int(items.indexOf(item));
}

bool LogBookItemsController::updateLogBookItem(int position, const LogBookItem &item) {
    if (listUnreadable() || editDescText.text().isEmpty()) return false;
    const int at = positionOf(position, item);
    if (at < 0) return false;
    // Starting from a copy keeps the entry's id and creation time; only the port id, parameter and
    // value are replaced.
    LogBookItem changed = item;
    changed.portId = portIdOfKey();
    // An empty choice is what prepareEdit leaves for a parameter outside the list, so the typed
    // name counts then too.
    changed.select = editChoice().isEmpty() || editChoice() == kManualInput ? editManualText.text() : editChoice();
    changed.desc = editDescText.text();
    QList<LogBookItem> items = logBookItems();
    items[at] = changed;
    setItems(std::move(items));
    saveLogBookItems();
    return true;
}

bool LogBookItemsController::deleteLogBookItem(int position, const LogBookItem &item) {
    if (listUnreadable()) return false;
    const int at = positionOf(position, item);
    if (at < 0) return false;
    QList<LogBookItem> items = logBookItems();
    items.removeAt(at);
    setItems(std::move(items));
    // Unlike add and update, this returns the save result, so false can also mean the entry left
    // the list in memory but was not written.
    return saveLogBookItems();
}

void LogBookItemsController::moveLogBookItem(int oldPosition, int newPosition) {
    QList<LogBookItem> items = logBookItems();
    if (listUnreadable() || oldPosition < 0 || oldPosition >= items.size() || newPosition < 0 ||
        newPosition > items.size())
        return;
    const LogBookItem moved = items.takeAt(oldPosition);
    // newPosition counts places before the removal, so a move down shifts by one. In [A, B, C],
    // moving 0 to 3 leaves [B, C] and inserts A at 2, giving [B, C, A]; moving 2 to 0 needs no
    // shift.
    items.insert(oldPosition < newPosition ? newPosition - 1 : newPosition, moved);
    setItems(std::move(items));
    saveLogBookItems();
}

}  // namespace orrin
