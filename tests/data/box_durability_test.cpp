// A put or a delete returns only after its frame reached the disk: the
// system's fdatasync is replaced in this test program by one that records
// each call (and the file's size at that moment) and can be made to fail.
#include "box_test_support.h"

#include <QSignalSpy>

#ifdef __linux__
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace {

struct DataSync {
    int fd;
    long long size;  // of the file when the call came
};

std::vector<DataSync> &dataSyncs() {
    static std::vector<DataSync> calls;
    return calls;
}
bool g_failDataSync = false;

}  // namespace

// Found before the C library's own: the box layer calls this one.
extern "C" int fdatasync(int fd) {
    struct stat st {};
    ::fstat(fd, &st);
    dataSyncs().push_back({fd, static_cast<long long>(st.st_size)});
    if (g_failDataSync) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fdatasync, fd));
}

namespace orrin {
namespace {

using test::readFileBytes;

class BoxDurabilityTest : public test::DatabaseTest {
protected:
    void SetUp() override {
        test::DatabaseTest::SetUp();
        dataSyncs().clear();
        g_failDataSync = false;
    }
    void TearDown() override {
        g_failDataSync = false;
        test::DatabaseTest::TearDown();
    }
    QString boxFile() const { return pathOf("durablebox.box"); }
    static BoxValue text(const char *s) { return BoxValue::text(QString::fromUtf8(s)); }
};

TEST_F(BoxDurabilityTest, EveryPutAndDeleteIsFlushedAfterItsFrameIsWritten) {
    auto box = open("durableBox");
    ASSERT_NE(box, nullptr);
    const struct {
        const char *name;
        std::function<BoxStatus(RecordBox &)> operation;
    } steps[] = {
        {"put", [](RecordBox &b) { return b.put(BoxKey(1u), text("first")); }},
        {"put of an edit", [](RecordBox &b) { return b.put(BoxKey(1u), text("edited")); }},
        {"put of a text key", [](RecordBox &b) { return b.put(BoxKey(QStringLiteral("k")), text("x")); }},
        {"delete", [](RecordBox &b) { return b.remove(BoxKey(1u)); }},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        dataSyncs().clear();
        ASSERT_TRUE(step.operation(*box).ok());
        const long long sizeAfter = QFileInfo(boxFile()).size();
        ASSERT_FALSE(dataSyncs().empty()) << "returned without flushing";
        // The last flush saw the whole frame: it came after the write.
        EXPECT_EQ(dataSyncs().back().size, sizeAfter);
    }
}

TEST_F(BoxDurabilityTest, AFailedFlushFailsTheOperationAndCutsTheFrameOff) {
    for (const bool deletion : {false, true}) {
        SCOPED_TRACE(deletion ? "delete" : "put");
        closeAllRecordBoxes();
        QFile::remove(boxFile());
        auto box = open("durableBox");
        ASSERT_TRUE(box->put(BoxKey(1u), text("kept")).ok());
        const QByteArray before = readFileBytes(boxFile());
        QSignalSpy changed(box->listenable(), &BoxListenable::changed);

        g_failDataSync = true;
        const BoxStatus s = deletion ? box->remove(BoxKey(1u)) : box->put(BoxKey(2u), text("not on the disk"));
        g_failDataSync = false;

        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error().contains(QDir::toNativeSeparators(boxFile()))) << s.error().toStdString();
        EXPECT_EQ(readFileBytes(boxFile()), before);
        EXPECT_TRUE(box->containsKey(BoxKey(1u)));
        EXPECT_FALSE(box->containsKey(BoxKey(2u)));
        EXPECT_EQ(changed.count(), 0);

        // The box goes on; the next frame follows the last good one.
        ASSERT_TRUE(box->put(BoxKey(3u), text("after")).ok());
        box = reopen("durableBox");
        EXPECT_EQ(box->keys(), (std::vector<BoxKey>{BoxKey(1u), BoxKey(3u)}));
    }
}

}  // namespace
}  // namespace orrin

#endif
