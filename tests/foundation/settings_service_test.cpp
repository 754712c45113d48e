/*
 * Checks how the settings store opens, saves and recovers its JSON file. initSettingsStore returns
 * an empty string on success and an error text otherwise; after that SettingsService reads and
 * writes single keys, and a write reaches the main file and the backup. Most of the cases damage
 * the main file before the store is opened and then compare the data in memory, the main file and
 * the backup. The store is a shared instance, so it is closed before another folder is used.
 */
#include "data/settings_service.h"

#include <gtest/gtest.h>

#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace orrin {
namespace {

using testing::readAll;

using testing::writeFile;

// TearDown runs before the members are destroyed, so the store is closed while its folder still
// exists. It also covers a test that an ASSERT ended early.
class SettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString mainPath() const { return QDir(dir.path()).filePath("keelbook_settings.json"); }
    QString backupPath() const { return QDir(dir.path()).filePath("keelbook_settings.bak"); }
    void TearDown() override { SettingsStore::instance().close(); }
};

TEST_F(SettingsTest, FirstRunWritesAnEmptyObjectAndReadsDefaults) {
    ASSERT_EQ(initSettingsStore(dir.path()), QString());
    EXPECT_EQ(QJsonDocument::fromJson(readAll(mainPath())).object(), QJsonObject());
    // A key that was not stored reads as undefined, not as false or null, so a reader can tell
    // "not set" from a stored value.
    EXPECT_TRUE(SettingsService().read("isDarkMode").isUndefined());
    EXPECT_TRUE(SettingsService().read("localeMode").isUndefined());
}

TEST_F(SettingsTest, WritesGoToTheFileAndTheBackup) {
    ASSERT_EQ(initSettingsStore(dir.path()), QString());
    SettingsService().write("isDarkMode", true);
    EXPECT_TRUE(SettingsService().read("isDarkMode").toBool());
    const QJsonObject onDisk = QJsonDocument::fromJson(readAll(mainPath())).object();
    EXPECT_EQ(onDisk.value("isDarkMode"), QJsonValue(true));
    // The backup is level with the main file after a single write, not one write behind it.
    EXPECT_EQ(QJsonDocument::fromJson(readAll(backupPath())).object(), onDisk);
    // A second run reads what the first stored.
    SettingsStore::instance().close();
    ASSERT_EQ(initSettingsStore(dir.path()), QString());
    EXPECT_EQ(SettingsService().read("isDarkMode"), QJsonValue(true));
}

TEST_F(SettingsTest, RecoveryFromTheBackup) {
    // The main file counts as undecodable if it is no JSON, has no bytes, holds something other
    // than an object, or contains a byte such as 0xFF that UTF-8 does not allow. An empty backup
    // text means that no backup file is made, so there is nothing to compare and backupKept is
    // false.
    const struct {
        const char *name;
        QByteArray main;
        QByteArray backup;
        QJsonObject expected;
        bool backupKept;
    } cases[] = {
        {"not json", "{not json", R"({"localeMode":"ru_RU"})", QJsonObject{{"localeMode", "ru_RU"}}, true},
        {"empty main", "", R"({"isDarkMode":true})", QJsonObject{{"isDarkMode", true}}, true},
        {"array, not object", "[1,2]", R"({"localeMode":"ru_RU"})", QJsonObject{{"localeMode", "ru_RU"}}, true},
        {"bad utf-8", "{\"a\":\"\xff\"}", R"({"localeMode":"ru_RU"})", QJsonObject{{"localeMode", "ru_RU"}}, true},
        {"no backup", "{not json", "", QJsonObject(), false},
        {"backup corrupt too", "{not json", "garbage", QJsonObject(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps the files of one case from serving as the backup of the next.
        QTemporaryDir d;
        const QString m = QDir(d.path()).filePath("keelbook_settings.json");
        const QString b = QDir(d.path()).filePath("keelbook_settings.bak");
        writeFile(m, c.main);
        if (!c.backup.isEmpty()) writeFile(b, c.backup);
        ASSERT_EQ(initSettingsStore(d.path()), QString());
        EXPECT_EQ(SettingsStore::instance().data(), c.expected);
        // Recovery also repairs the main file: it holds the recovered settings, or an empty object
        // when the backup is no help either.
        EXPECT_EQ(QJsonDocument::fromJson(readAll(m)).object(), c.expected);
        if (c.backupKept) {
            // The backup is never replaced by an empty object because the main file was unreadable.
            EXPECT_EQ(readAll(b), c.backup);
        }
        // TearDown runs once for the whole test, so the store is closed here before the loop
        // deletes this folder.
        SettingsStore::instance().close();
    }
}

TEST_F(SettingsTest, AnUndecodableFileWithoutBackupIsKeptAside) {
    writeFile(mainPath(), "{broken");
    ASSERT_EQ(initSettingsStore(dir.path()), QString());
    // The end of the name varies, so the file is found by pattern. There must be exactly one, and
    // it must hold the original bytes, so that a user's settings can still be repaired by hand.
    const QStringList aside = QDir(dir.path()).entryList({"keelbook_settings.json.corrupt-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readAll(QDir(dir.path()).filePath(aside.first())), QByteArray("{broken"));
}

// A settings file that cannot be read at all falls back to the backup like
// one that cannot be decoded; the start goes on.
TEST_F(SettingsTest, AnUnreadableFileFallsBackToTheBackup) {
    const struct {
        const char *name;
        bool folderInPlace;  // else a file without read permission
        QByteArray backup;
        QJsonObject expected;
    } cases[] = {
        {"folder, good backup", true, R"({"localeMode":"ru_RU"})", QJsonObject{{"localeMode", "ru_RU"}}},
        {"folder, no backup", true, "", QJsonObject()},
        {"no permission, good backup", false, R"({"isDarkMode":true})", QJsonObject{{"isDarkMode", true}}},
        {"no permission, no backup", false, "", QJsonObject()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir d;
        const QString m = QDir(d.path()).filePath("keelbook_settings.json");
        const QString b = QDir(d.path()).filePath("keelbook_settings.bak");
        if (c.folderInPlace) {
            // A folder with the name of the settings file cannot be opened as a file by any user,
            // so these cases also run where permissions do not bind.
            ASSERT_TRUE(QDir().mkpath(m));
        } else {
            writeFile(m, R"({"localeMode":"en_EN"})");
            ASSERT_TRUE(QFile::setPermissions(m, QFileDevice::WriteOwner));
            QFile probe(m);
            // Skipping is possible here because the store has not been opened yet for this case,
            // so there is nothing to close.
            if (probe.open(QIODevice::ReadOnly)) continue;  // privileged user: every file reads
        }
        if (!c.backup.isEmpty()) writeFile(b, c.backup);
        // An unreadable main file is no start-up error, even without a backup: the settings are
        // then simply empty.
        ASSERT_EQ(initSettingsStore(d.path()), QString());
        EXPECT_EQ(SettingsStore::instance().data(), c.expected);
        if (!c.backup.isEmpty()) {
            // The backup must keep its exact bytes during the start, since it may be the last good
            // copy.
            EXPECT_EQ(readAll(b), c.backup);
        }
        // The settings keep working: a write reaches memory at once.
        SettingsService().write("isDarkMode", false);
        EXPECT_EQ(SettingsService().read("isDarkMode"), QJsonValue(false));
        SettingsStore::instance().close();
        QFile::setPermissions(m, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(SettingsTest, UnwritableFolderIsReported) {
    const QString blocker = QDir(dir.path()).filePath("file");
    writeFile(blocker, "x");
    // No folder can be made below a regular file, so this fails whatever rights the user has. The
    // error comes back as text.
    const QString err = initSettingsStore(blocker + "/sub");
    EXPECT_FALSE(err.isEmpty());
}

}  // namespace
}  // namespace orrin
