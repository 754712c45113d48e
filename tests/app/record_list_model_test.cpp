// The rows of a record list follow a new list by the rows that changed:
// what the view hears (inserted, removed, moved, changed rows) must turn its
// rows into the new list, and never a reset for one change.
#include "app/controls/record_list_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <random>
#include <utility>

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

// What a view knows of the rows: their keys and titles, read through the
// model's data() when it is told to, moved and removed by the signals alone.
struct ViewMirror {
    explicit ViewMirror(RecordListModel &m) : model(m) {
        reread();
        QObject::connect(&m, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int a, int b) {
            for (int i = a; i <= b; ++i) rows.insert(rows.begin() + i, read(i));
        });
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int a, int b) {
            rows.erase(rows.begin() + a, rows.begin() + b + 1);
        });
        QObject::connect(&m, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex &, int a, int b, const QModelIndex &, int to) {
                             std::vector<std::pair<QString, QString>> moved(rows.begin() + a, rows.begin() + b + 1);
                             rows.erase(rows.begin() + a, rows.begin() + b + 1);
                             const int at = to > a ? to - (b - a + 1) : to;
                             rows.insert(rows.begin() + at, moved.begin(), moved.end());
                         });
        QObject::connect(&m, &QAbstractItemModel::dataChanged, [this](const QModelIndex &a, const QModelIndex &b) {
            for (int i = a.row(); i <= b.row(); ++i) rows[std::size_t(i)] = read(i);
        });
        QObject::connect(&m, &QAbstractItemModel::modelReset, [this] { reread(); });
    }
    std::pair<QString, QString> read(int i) const {
        const QModelIndex at = model.index(i);
        return {at.data(RecordListModel::KeyRole).toString(), at.data(Qt::DisplayRole).toString()};
    }
    void reread() {
        rows.clear();
        for (int i = 0; i < model.rowCount(); ++i) rows.push_back(read(i));
    }
    std::string lines() const {
        QString out;
        for (const auto &[key, title] : rows) out += key + QLatin1Char('|') + title + QLatin1Char('\n');
        return out.toStdString();
    }
    RecordListModel &model;
    std::vector<std::pair<QString, QString>> rows;
};

// One "key|title" line a row, for a readable difference.
std::string linesOf(const std::vector<RecordRow> &rows) {
    QString out;
    for (const RecordRow &r : rows) out += r.key + QLatin1Char('|') + r.title + QLatin1Char('\n');
    return out.toStdString();
}

TEST(RecordListModelTest, RandomChangesOfEverySizeLeaveTheGivenListInModelAndView) {
    int nextKey = 0;
    const auto newRow = [&nextKey](std::mt19937 &rng) {
        RecordRow r;
        r.key = QStringLiteral("i:%1").arg(nextKey++);
        r.id = nextKey;
        r.title = QStringLiteral("ship %1").arg(r.key);
        if (rng() % 3 == 0) r.date = QStringLiteral("04-01-2027");
        return r;
    };
    const auto randomInt = [](std::mt19937 &rng, int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(rng);
    };
    int resets = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        RecordListModel model;
        ViewMirror view(model);
        QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
        std::vector<RecordRow> list;
        for (int step = 0; step < 400; ++step) {
            SCOPED_TRACE(step);
            std::vector<RecordRow> next = list;
            const int n = int(next.size());
            switch (randomInt(rng, 0, 6)) {
            case 0: {  // adds, one or many, anywhere
                const int count = randomInt(rng, 1, rng() % 4 == 0 ? 150 : 5);
                for (int i = 0; i < count; ++i)
                    next.insert(next.begin() + randomInt(rng, 0, int(next.size())), newRow(rng));
                break;
            }
            case 1:  // deletes
                for (int i = randomInt(rng, 1, std::max(1, n / 3)); i > 0 && !next.empty(); --i)
                    next.erase(next.begin() + randomInt(rng, 0, int(next.size()) - 1));
                break;
            case 2:  // renames
                for (RecordRow &r : next)
                    if (rng() % 4 == 0) r.title += QStringLiteral(" renamed");
                break;
            case 3:  // a few cards moved
                for (int i = randomInt(rng, 1, 4); i > 0 && n > 1; --i) {
                    const int from = randomInt(rng, 0, n - 1);
                    RecordRow moved = next[std::size_t(from)];
                    next.erase(next.begin() + from);
                    next.insert(next.begin() + randomInt(rng, 0, n - 1), moved);
                }
                break;
            case 4:  // a stretch reordered, of any length
                if (n > 1) {
                    const int a = randomInt(rng, 0, n - 2);
                    const int b = randomInt(rng, a + 1, n - 1);
                    std::shuffle(next.begin() + a, next.begin() + b + 1, rng);
                }
                break;
            case 5:  // a new order, with rows added and renamed in it
                std::shuffle(next.begin(), next.end(), rng);
                for (int i = randomInt(rng, 0, 80); i > 0; --i)
                    next.insert(next.begin() + randomInt(rng, 0, int(next.size())), newRow(rng));
                for (RecordRow &r : next)
                    if (rng() % 3 == 0) r.title += QStringLiteral("*");
                break;
            default:  // everything at once: deletes, adds, renames and moves
                for (int i = randomInt(rng, 0, n / 4); i > 0 && !next.empty(); --i)
                    next.erase(next.begin() + randomInt(rng, 0, int(next.size()) - 1));
                for (int i = randomInt(rng, 0, 70); i > 0; --i)
                    next.insert(next.begin() + randomInt(rng, 0, int(next.size())), newRow(rng));
                for (RecordRow &r : next)
                    if (rng() % 5 == 0) r.title += QStringLiteral("+");
                for (int i = randomInt(rng, 0, 100); i > 0 && next.size() > 1; --i)
                    std::swap(next[std::size_t(randomInt(rng, 0, int(next.size()) - 1))],
                              next[std::size_t(randomInt(rng, 0, int(next.size()) - 1))]);
                break;
            }
            if (next.size() > 400) next.resize(200);  // the list stays a few screens long
            list = next;
            model.setRows(std::move(next));
            ASSERT_EQ(linesOf(model.rows()), linesOf(list));
            ASSERT_TRUE(model.rows() == list) << "every field of every row as given";
            ASSERT_EQ(view.lines(), linesOf(list)) << "the view's rows follow the signals";
        }
    }
    EXPECT_GT(resets, 0) << "the changes reach past the moves a reset stands for";
}

}  // namespace
}  // namespace orrin
