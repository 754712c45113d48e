#include "data/box/box_database.h"

#include <QDir>

#include <map>

namespace orrin {

namespace {

struct Database {
    QString folder;
    std::map<QString, std::shared_ptr<RecordBox>> open;  // by lower-cased name
};

Database &database() {
    static Database db;
    return db;
}

}  // namespace

void setRecordDatabaseFolder(const QString &folder) {
    QString f = folder.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(folder));
    while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) f.chop(1);
    database().folder = f;
}

QString recordDatabaseFolder() { return database().folder; }

BoxResult<std::shared_ptr<RecordBox>> openRecordBox(const QString &name) {
    Database &db = database();
    const QString id = name.toLower();
    if (auto it = db.open.find(id); it != db.open.end()) {
        if (it->second->isOpen()) return it->second;
        db.open.erase(it);
    }
    BoxResult<std::shared_ptr<RecordBox>> box = RecordBox::open(name, db.folder);
    if (box) db.open.emplace(id, box.value());
    return box;
}

BoxResult<std::shared_ptr<RecordBox>> openedBox(const QString &name) {
    Database &db = database();
    auto it = db.open.find(name.toLower());
    if (it == db.open.end() || !it->second->isOpen())
        return BoxFailure{QStringLiteral("Box \"%1\" is not open. Did you forget to open it?").arg(name)};
    return it->second;
}

bool isBoxOpen(const QString &name) { return bool(openedBox(name)); }

void closeRecordBox(const QString &name) {
    Database &db = database();
    auto it = db.open.find(name.toLower());
    if (it == db.open.end()) return;
    it->second->close();
    db.open.erase(it);
}

void closeAllRecordBoxes() {
    Database &db = database();
    for (auto &[id, box] : db.open) box->close();
    db.open.clear();
}

std::vector<BoxValue> boxValues(const RecordBox &box) { return box.values(); }
BoxValue boxGet(const RecordBox &box, const BoxKey &key) { return box.get(key); }
BoxStatus boxPut(RecordBox &box, const BoxKey &key, BoxValue value) { return box.put(key, std::move(value)); }
BoxResult<std::uint32_t> boxAdd(RecordBox &box, BoxValue value) { return box.add(std::move(value)); }
BoxStatus boxPutAt(RecordBox &box, int position, BoxValue value) { return box.putAt(position, std::move(value)); }
BoxStatus boxDelete(RecordBox &box, const BoxKey &key) { return box.remove(key); }
int boxLength(const RecordBox &box) { return box.length(); }
BoxListenable *boxListenable(RecordBox &box) { return box.listenable(); }
BoxStatus compactBox(RecordBox &box) { return box.compact(); }

}  // namespace orrin
