// What the built keelbook-orrin holds, read from the executable file itself:
// a resource that only a library or a test holds never reaches the user.
// Every spreadsheet template is compiled in uncompressed, so its exact bytes
// must be in the file; of the fonts and images (compressed) the entries that
// the resource tree stores for their names must be.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace orrin {
namespace {

QByteArray readWhole(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

const QByteArray &executable() {
    static const QByteArray bytes = readWhole(QStringLiteral(ORRIN_EXECUTABLE));
    return bytes;
}

QStringList listOf(const char *commaSeparated) {
    return QString::fromUtf8(commaSeparated).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// A name as the resource tree stores it: its length and its hash (Qt's
// qt_hash), both big-endian, then its UTF-16 code units, big-endian.
QByteArray resourceTreeName(const QString &name) {
    quint32 hash = 0;
    for (const QChar c : name) {
        hash = (hash << 4) + c.unicode();
        hash ^= (hash & 0xf0000000) >> 23;
        hash &= 0x0fffffff;
    }
    QByteArray out;
    out.append(char(name.size() >> 8));
    out.append(char(name.size() & 0xFF));
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char((hash >> shift) & 0xFF));
    for (const QChar c : name) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}

TEST(ExecutableResources, TheExecutableIsThere) {
    ASSERT_GT(executable().size(), 1 << 20) << ORRIN_EXECUTABLE;
}

TEST(ExecutableResources, HoldEveryTemplateByteForByte) {
    const QStringList templates = listOf(ORRIN_TEMPLATE_LIST);
    ASSERT_FALSE(templates.isEmpty());
    ASSERT_FALSE(executable().isEmpty());
    for (const QString &name : templates) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = readWhole(QStringLiteral(ORRIN_TEMPLATES_DIR "/") + name);
        ASSERT_GT(bytes.size(), 100) << "the template was not written";
        EXPECT_TRUE(executable().contains(bytes)) << "keelbook-orrin does not hold assets/files/" << name.toStdString();
        EXPECT_TRUE(executable().contains(resourceTreeName(QFileInfo(name).fileName())));
    }
}

TEST(ExecutableResources, NameEveryFontAndImage) {
    const QStringList resources = listOf(ORRIN_RESOURCE_LIST);
    ASSERT_FALSE(resources.isEmpty());
    for (const QString &path : resources) {
        EXPECT_TRUE(executable().contains(resourceTreeName(QFileInfo(path).fileName())))
            << "keelbook-orrin does not hold " << path.toStdString();
    }
}

}  // namespace
}  // namespace orrin
