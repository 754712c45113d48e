#include "app/controls/record_list_model.h"

#include "app/translations/app_translations.h"

#include <QHash>
#include <QSet>

namespace orrin {

namespace {
// Past this many moved rows one reset is cheaper than the moves.
constexpr int kMaxMoves = 64;
}  // namespace

QString rowKeyOf(const BoxKey &key) {
    return (key.isText() ? QStringLiteral("t:") : QStringLiteral("i:")) + key.toString();
}

RecordRow namedRecordRow(const BoxKey &key, qint64 id, const QString &title, std::optional<QString> date) {
    RecordRow row;
    row.key = rowKeyOf(key);
    row.boxKey = key;
    row.id = id;
    row.title = title;
    row.date = std::move(date);
    return row;
}

RecordListModel::RecordListModel(QObject *parent) : QAbstractListModel(parent) {}

int RecordListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QString RecordListModel::description(const RecordRow &r) const {
    QStringList parts;
    if (r.value) parts << *r.value;
    for (int i = 0; i + 1 < r.results.size(); i += 2) parts << r.results[i] + QStringLiteral(" - ") + r.results[i + 1];
    if (r.date) parts << t("stowage_plan_calc_port_date") + QLatin1Char(' ') + *r.date;
    if (!hint_.isEmpty()) parts << hint_;
    return parts.join(QStringLiteral(", "));
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const RecordRow &r = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return r.title;
    case Qt::AccessibleTextRole:
        return r.spokenName.isEmpty() ? r.title : r.spokenName;
    case Qt::AccessibleDescriptionRole:
        return description(r);
    case Qt::ToolTipRole:
        return {};
    case KeyRole:
        return r.key;
    default:
        return {};
    }
}

int RecordListModel::rowOfKey(const QString &key) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].key == key) return int(i);
    return -1;
}

QStringList RecordListModel::titles() const {
    QStringList out;
    out.reserve(qsizetype(rows_.size()));
    for (const RecordRow &r : rows_) out << r.title;
    return out;
}

void RecordListModel::setRows(std::vector<RecordRow> next) {
    // Repeated keys get a counter, so that every row has its own.
    QSet<QString> nextKeys;
    nextKeys.reserve(qsizetype(next.size()));
    for (RecordRow &r : next) {
        if (nextKeys.contains(r.key)) {
            const QString base = r.key;
            int n = 1;
            do r.key = base + QLatin1Char('#') + QString::number(++n);
            while (nextKeys.contains(r.key));
        }
        nextKeys.insert(r.key);
    }
    if (rows_.empty()) {
        if (next.empty()) return;
        beginInsertRows({}, 0, int(next.size()) - 1);
        rows_ = std::move(next);
        endInsertRows();
        return;
    }

    // Rows that went, in runs from the end.
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        if (nextKeys.contains(rows_[std::size_t(i)].key)) continue;
        const int last = i;
        while (i > 0 && !nextKeys.contains(rows_[std::size_t(i - 1)].key)) --i;
        beginRemoveRows({}, i, last);
        rows_.erase(rows_.begin() + i, rows_.begin() + last + 1);
        endRemoveRows();
    }

    // Every row left is in `next`; walk `next` and make rows_ match it. Rows
    // are copied out of `next`, never moved: a reset part way through takes
    // the list whole as given.
    QSet<QString> kept;
    kept.reserve(qsizetype(rows_.size()));
    for (const RecordRow &r : rows_) kept.insert(r.key);
    int moves = 0;
    for (int j = 0; j < int(next.size()); ++j) {
        const RecordRow &want = next[std::size_t(j)];
        if (j < int(rows_.size()) && rows_[std::size_t(j)].key == want.key) {
            if (!(rows_[std::size_t(j)] == want)) {
                rows_[std::size_t(j)] = want;
                emit dataChanged(index(j), index(j));
            }
            continue;
        }
        if (!kept.contains(want.key)) {
            // A run of new rows.
            int k = j;
            while (k + 1 < int(next.size()) && !kept.contains(next[std::size_t(k + 1)].key)) ++k;
            beginInsertRows({}, j, k);
            rows_.insert(rows_.begin() + j, next.begin() + j, next.begin() + k + 1);
            endInsertRows();
            j = k;
            continue;
        }
        if (moves < kMaxMoves && j + 1 < int(rows_.size()) && rows_[std::size_t(j + 1)].key == want.key) {
            // The row here went further down (a card dragged towards the end):
            // move it before the row that follows it in `next`, in one move.
            const QString &here = rows_[std::size_t(j)].key;
            int p = j + 1;
            while (p < int(next.size()) && next[std::size_t(p)].key != here) ++p;
            int dest = -1;
            if (p == int(next.size()) - 1) {
                dest = int(rows_.size());
            } else if (p + 1 < int(next.size()) && kept.contains(next[std::size_t(p + 1)].key)) {
                dest = j + 2;
                while (dest < int(rows_.size()) && rows_[std::size_t(dest)].key != next[std::size_t(p + 1)].key) ++dest;
            }
            if (dest > j + 1 && dest <= int(rows_.size())) {
                ++moves;
                beginMoveRows({}, j, j, {}, dest);
                RecordRow moved = std::move(rows_[std::size_t(j)]);
                rows_.erase(rows_.begin() + j);
                rows_.insert(rows_.begin() + (dest - 1), std::move(moved));
                endMoveRows();
                --j;  // this place again, now holding `want`
                continue;
            }
        }
        if (++moves > kMaxMoves) {
            // A new order: once, whole.
            beginResetModel();
            rows_ = std::move(next);
            endResetModel();
            return;
        }
        int from = j + 1;
        while (from < int(rows_.size()) && rows_[std::size_t(from)].key != want.key) ++from;
        if (from >= int(rows_.size())) continue;  // cannot happen: every kept key is in rows_
        beginMoveRows({}, from, from, {}, j);
        RecordRow moved = std::move(rows_[std::size_t(from)]);
        rows_.erase(rows_.begin() + from);
        rows_.insert(rows_.begin() + j, std::move(moved));
        endMoveRows();
        if (!(rows_[std::size_t(j)] == want)) {
            rows_[std::size_t(j)] = want;
            emit dataChanged(index(j), index(j));
        }
    }
}

}  // namespace orrin
