/*
 * Checks that a suggested file name stays a single name inside its folder, and that picking a path
 * avoids files already on disk.
 */
#include "core/paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace orrin {
namespace {

TEST(PathsTest, SafeFileNameCannotLeaveTheFolder) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"draft_survey_report_2025-03-07.pdf", "draft_survey_report_2025-03-07.pdf"},
        {"../../etc/passwd", "____etc_passwd"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"..", "_"},
        {"report. ", "report"},
    };
    // In "../../etc/passwd" both ".." and both slashes become "_", which gives four underscores;
    // trailing dots and spaces are cut.
    for (const auto &c : cases) EXPECT_EQ(safeFileName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(PathsTest, FreeFilePathNeverReturnsAnExistingFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = freeFilePath(dir.path(), QStringLiteral("Hydrostatic.xlsx"));
    EXPECT_TRUE(first.endsWith(QStringLiteral("/Hydrostatic.xlsx")));
    // The file must really exist before the next call, since the numbering depends on what the
    // folder holds.
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = freeFilePath(dir.path(), QStringLiteral("Hydrostatic.xlsx"));
    EXPECT_TRUE(second.endsWith(QStringLiteral("/Hydrostatic (1).xlsx")));
    QFile(second).open(QIODevice::WriteOnly);
    EXPECT_TRUE(freeFilePath(dir.path(), QStringLiteral("Hydrostatic.xlsx")).endsWith(QStringLiteral("/Hydrostatic (2).xlsx")));
}

}  // namespace
}  // namespace orrin
