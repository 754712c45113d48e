// The rows of a record list follow a new list by the rows that changed:
// what the view hears (inserted, removed, moved, changed rows) must turn its
// rows into the new list, and never a reset for one change.
#include "app/controls/record_list_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace orrin {
namespace {

std::vector<RecordRow> rowsOf(const QString &keys, const QString &renamed = QString()) {
    std::vector<RecordRow> out;
    for (QChar k : keys) {
        RecordRow r;
        r.key = QString(k);
        r.title = renamed.contains(k) ? QStringLiteral("renamed ") + k : QStringLiteral("title ") + k;
        out.push_back(r);
    }
    return out;
}

// The model's rows, rebuilt from its signals alone, as a view would see them.
struct Mirror {
    explicit Mirror(RecordListModel &m) : model(m) {
        rows = m.titles();
        QObject::connect(&m, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int a, int b) {
            for (int i = a; i <= b; ++i) rows.insert(i, model.row(i).title);
            ++signals_;
        });
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int a, int b) {
            rows.remove(a, b - a + 1);
            ++signals_;
        });
        QObject::connect(&m, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex &, int a, int, const QModelIndex &, int to) {
                             const QString moved = rows.takeAt(a);
                             rows.insert(to > a ? to - 1 : to, moved);
                             ++signals_;
                         });
        QObject::connect(&m, &QAbstractItemModel::dataChanged, [this](const QModelIndex &a, const QModelIndex &b) {
            for (int i = a.row(); i <= b.row(); ++i) rows[i] = model.row(i).title;
            ++signals_;
        });
        QObject::connect(&m, &QAbstractItemModel::modelReset, [this] {
            rows = model.titles();
            ++resets;
        });
    }
    RecordListModel &model;
    QStringList rows;
    int signals_ = 0;
    int resets = 0;
};

TEST(RecordListModelTest, ANewListArrivesRowByRow) {
    const struct {
        const char *before, *after, *renamed;
        int signals_;  // what the view hears
    } cases[] = {
        {"abcde", "abcde", "", 0},        // nothing changed: nothing said
        {"abcde", "abde", "", 1},         // one delete: one removal
        {"abcde", "ae", "", 1},           // a run of deletes: one removal
        {"abcde", "abxcde", "", 1},       // one add: one insert
        {"", "abc", "", 1},               // the first rows: one insert
        {"abc", "", "", 1},               // the last rows go: one removal
        {"abcde", "abcde", "c", 1},       // one rename: that row's data
        {"abcd", "bcda", "", 1},          // a move to the end
        {"abcd", "dabc", "", 1},          // a move to the top
        {"abcde", "xbdyae", "d", 5},      // removed, added twice, moved and renamed at once
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        RecordListModel model;
        model.setRows(rowsOf(QString::fromLatin1(c.before)));
        Mirror mirror(model);
        const std::vector<RecordRow> after = rowsOf(QString::fromLatin1(c.after), QString::fromLatin1(c.renamed));
        model.setRows(after);
        QStringList want;
        for (const RecordRow &r : after) want << r.title;
        EXPECT_EQ(model.titles(), want);
        EXPECT_EQ(mirror.rows, want) << "the view's rows follow the signals";
        EXPECT_EQ(mirror.resets, 0);
        EXPECT_EQ(mirror.signals_, c.signals_);
    }
}

TEST(RecordListModelTest, RepeatedKeysStayApartAndAReversedListIsOneReset) {
    // Two equal entries are two rows; deleting the first removes one row.
    std::vector<RecordRow> twins = rowsOf(QStringLiteral("aab"));
    RecordListModel model;
    model.setRows(twins);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_NE(model.row(0).key, model.row(1).key);
    Mirror mirror(model);
    model.setRows(rowsOf(QStringLiteral("ab")));
    EXPECT_EQ(mirror.rows, model.titles());
    EXPECT_EQ(model.rowCount(), 2);

    // A thousand rows in the reverse order: one reset, not a thousand moves.
    QString keys;
    for (int i = 0; i < 1000; ++i) keys += QChar(0x4E00 + i);
    model.setRows(rowsOf(keys));
    std::reverse(keys.begin(), keys.end());
    Mirror reversed(model);
    model.setRows(rowsOf(keys));
    EXPECT_EQ(reversed.resets, 1);
    EXPECT_EQ(reversed.rows, model.titles());
    EXPECT_EQ(model.row(0).key, QString(QChar(0x4E00 + 999)));
}

}  // namespace
}  // namespace orrin
