/*
 * Gives data tests a throwaway database folder and byte-level ways to inspect or forge what is
 * stored. The fixture points the record store at its own temporary directory before the test body
 * runs and closes the boxes before that directory goes away. Payload lays out a record's bytes by
 * hand and payloadShape takes them apart again, so the record reader and writer can be checked
 * against something other than each other. Console capture works through process-wide state: the
 * Qt message handler and one static list.
 */
#pragma once
// Shared helpers of the data tests: a temporary database folder, file
// bytes, console capture and hand-made record payloads.
#include "data/box/box_database.h"
#include "data/box/frame.h"
#include "data/box/value_codec.h"
#include "data/storage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

namespace orrin::test {

inline QByteArray fromHex(const char *spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }
inline QString hexOf(const QByteArray &b) { return QString::fromLatin1(b.toHex(' ')).toUpper(); }

// A file that cannot be opened gives empty bytes, the same as an empty file.
inline QByteArray readFileBytes(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// ASSERT macros need a void function, and on failure they leave just this helper; the calling test
// runs on unless it checks for a fatal failure.
inline void writeFileBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray frameOf(const BoxKey &key, const BoxValue &value) {
    BoxResult<QByteArray> f = encodeFrame(key, value);
    EXPECT_TRUE(f.ok()) << f.error().toStdString();
    return f.ok() ? f.value() : QByteArray();
}

inline QByteArray deletionFrameOf(const BoxKey &key) {
    BoxResult<QByteArray> f = encodeDeletionFrame(key);
    EXPECT_TRUE(f.ok()) << f.error().toStdString();
    return f.ok() ? f.value() : QByteArray();
}

// Collects what the box layer prints to the console.
class ConsoleCapture {
public:
    ConsoleCapture() {
        // The list is static because Qt takes a plain function pointer, which a lambda can become
        // only without captures. A nested capture would wipe the lines of the outer one here.
        lines().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &msg) { lines().push_back(msg); });
    }
    ~ConsoleCapture() { qInstallMessageHandler(previous_); }
    static QStringList &lines() {
        static QStringList l;
        return l;
    }
    bool contains(const QString &part) const {
        for (const QString &l : lines())
            if (l.contains(part)) return true;
        return false;
    }

private:
    QtMessageHandler previous_ = nullptr;
};

// A fixture with its own database folder and the twenty adapters.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        setRecordDatabaseFolder(dir_.path());
        ASSERT_TRUE(registerRecordAdapters().ok());
    }
    void TearDown() override {
        // Boxes are closed while dir_ still exists; its folder is removed later, when the fixture
        // is destroyed.
        closeAllRecordBoxes();
        setRecordDatabaseFolder(QString());
    }
    QString folder() const { return dir_.path(); }
    QString pathOf(const QString &fileName) const { return dir_.filePath(fileName); }
    std::shared_ptr<RecordBox> open(const QString &name) {
        BoxResult<std::shared_ptr<RecordBox>> b = openRecordBox(name);
        EXPECT_TRUE(b.ok()) << b.error().toStdString();
        return b.ok() ? b.value() : nullptr;
    }
    // Closes every box and opens `name` again from its file.
    std::shared_ptr<RecordBox> reopen(const QString &name) {
        closeAllRecordBoxes();
        return open(name);
    }
    QStringList filesInFolder() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

private:
    QTemporaryDir dir_;
};

// A record payload built by hand: tag 32 + type id, the count, then the
// (index, tagged value) pairs in the order given.
struct Payload {
    int typeId = 0;
    std::vector<std::pair<int, BoxValue>> fields;
    // Written in place of the real count when zero or more, so a payload can claim 6 fields and
    // hold 4.
    int countOverride = -1;

    // Replaces a field of the same index in place, keeping its position. A test that wants a
    // duplicate index has to append to fields directly.
    Payload &set(int index, BoxValue v) {
        for (auto &f : fields)
            if (f.first == index) {
                f.second = std::move(v);
                return *this;
            }
        fields.emplace_back(index, std::move(v));
        return *this;
    }
    Payload &drop(int index) {
        std::erase_if(fields, [&](const auto &f) { return f.first == index; });
        return *this;
    }
    QByteArray bytes() const {
        QByteArray out;
        out.append(char(32 + typeId));
        out.append(char(countOverride >= 0 ? countOverride : int(fields.size())));
        for (const auto &[index, value] : fields) {
            out.append(char(index));
            BoxResult<QByteArray> v = encodeBoxValue(value);
            EXPECT_TRUE(v.ok()) << v.error().toStdString();
            if (v.ok()) out.append(v.value());
        }
        return out;
    }
};

// The (index, kind) pairs of a written record payload.
inline std::vector<std::pair<int, int>> payloadShape(const QByteArray &encodedRecord) {
    std::vector<std::pair<int, int>> shape;
    ByteReader in(encodedRecord.constData(), std::size_t(encodedRecord.size()));
    in.readByte();  // tag
    const int count = in.readByte();
    for (int i = 0; i < count; ++i) {
        const int index = in.readByte();
        // Peeks at the tag without moving on; readValue then consumes tag and value together. A
        // nested list shows up as its outer tag alone.
        const int tag = std::uint8_t(*in.position());
        readValue(in);
        shape.emplace_back(index, tag);
    }
    return shape;
}

}  // namespace orrin::test
