#pragma once
// The rows of a record list: what each card shows, held in the order the
// list shows them. setRows() takes the whole new list and tells the view
// only what changed (rows inserted, rows removed, a row moved, one row's
// data changed), so a delete among 10,000 rows costs one removed row, not a
// rebuild of the list.
#include "data/box/box_key.h"

#include <QAbstractListModel>
#include <QStringList>

#include <optional>
#include <vector>

namespace orrin {

struct RecordRow {
    // What tells the row apart from the others of its list (unique in it;
    // setRows() makes repeated keys unique).
    QString key;
    // The stored record behind the row, when there is one.
    std::optional<BoxKey> boxKey;
    qint64 id = 0;
    QString title;
    // The second text line of an entry card (its parameter).
    QString subtitle;
    // The value line ("12.5 MT") and the date line, when shown.
    std::optional<QString> value;
    std::optional<QString> date;
    // The cargo trimming results block: hold 1, quantity 1, hold 2,
    // quantity 2, forward draft, aft draft; empty when not shown.
    QStringList results;
    // What a screen reader says for the row; the title when empty.
    QString spokenName;

    bool operator==(const RecordRow &) const = default;
};

// The identity of a stored record in a list: an integer key and a text key
// that reads the same stay apart.
QString rowKeyOf(const BoxKey &key);

// The row of a stored record by its name: its key, id and title, with the
// date line when `date` is given.
RecordRow namedRecordRow(const BoxKey &key, qint64 id, const QString &title,
                         std::optional<QString> date = std::nullopt);

class RecordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { KeyRole = Qt::UserRole + 1 };

    explicit RecordListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const RecordRow &row(int position) const { return rows_[std::size_t(position)]; }
    const std::vector<RecordRow> &rows() const { return rows_; }
    // The position of the row with `key`, or -1.
    int rowOfKey(const QString &key) const;
    QStringList titles() const;

    // Added to every row's accessible description ("Context menu: Edit, Delete").
    void setRowHint(const QString &hint) { hint_ = hint; }

    // Makes `rows` the list, signalling the difference row by row.
    void setRows(std::vector<RecordRow> rows);

private:
    QString description(const RecordRow &row) const;
    std::vector<RecordRow> rows_;
    QString hint_;
};

}  // namespace orrin
