/*
 * Checks the general page frame that reports are drawn with, at two levels. The first fixture lays
 * blocks out on a PDF device held in memory and compares the boxes, lines and fills in points with
 * sums done by hand. The second one builds whole documents, saves them in a temporary folder and
 * inspects them with the pdf helpers. Fonts are a concern of both: the layout needs the report
 * faces loaded, and a document must embed just those faces, give them back afterwards, or come out
 * empty when one cannot be loaded.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPdfWriter>
#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>

#include "app/theme/app_themes.h"
#include "report_test_support.h"
#include "reports/report_document.h"

namespace orrin {
namespace {

using test::pdfFonts;
using test::pdfInfo;

// Measures blocks on a PDF device of the report's resolution, with the report fonts loaded.
class PageLayoutTest : public ::testing::Test {
protected:
    // The writer gets the address of the buffer, and the buffer is opened before any test measures
    // on it.
    PageLayoutTest() : writer_(&buffer_) { buffer_.open(QIODevice::WriteOnly); }
    // The device and the fonts are members, so they are still there while a test reads the text
    // layouts in the result.
    ReportPageLayout measure(const std::vector<ReportBlock> &blocks) {
        EXPECT_TRUE(fonts_.ok());
        return layoutReportPage(blocks, area_, fonts_.families(), &writer_);
    }
    // Has to stay above writer_: members are built in order and destroyed in reverse, so the
    // writer finds its buffer at both ends.
    QBuffer buffer_;
    QPdfWriter writer_;
    ReportFonts fonts_;
    const QRectF area_ = reportContentArea();
};

// A4 is 595.28 x 841.89 pt, but Qt rounds it to whole points. The content is then 555 x 802 pt,
// within the half point allowed of 555.28 and 801.89.
TEST_F(PageLayoutTest, ContentAreaIsA4InsideTwentyPointMargins) {
    EXPECT_DOUBLE_EQ(area_.left(), 20.0);
    EXPECT_DOUBLE_EQ(area_.top(), 20.0);
    // Qt's A4 is 595 x 842 pt.
    EXPECT_NEAR(area_.width(), 595.28 - 40.0, 0.5);
    EXPECT_NEAR(area_.height(), 841.89 - 40.0, 0.5);
}

// Blocks stack without extra room, starting at the top margin: 20 + 10 = 30, + 16 = 46, + 5 = 51,
// + 16 = 67. A rule takes a band of 16 pt whatever its thickness, so its line lies 8 pt below the
// band's top, at 38 and 59.
TEST_F(PageLayoutTest, GapsAndRulesStackFromTheTop) {
    const auto page = measure({ReportGap{10}, ReportRule{3}, ReportGap{5}, ReportRule{1}});
    ASSERT_EQ(page.blocks.size(), 4u);
    const double tops[] = {20, 30, 46, 51};
    const double heights[] = {10, 16, 5, 16};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(page.blocks[i].box.top(), tops[i]) << i;
        EXPECT_DOUBLE_EQ(page.blocks[i].box.height(), heights[i]) << i;
    }
    ASSERT_EQ(page.lines.size(), 2u);
    // Each rule is centred in its 16 pt band and spans the content width.
    EXPECT_DOUBLE_EQ(page.lines[0].from.y(), 38.0);
    EXPECT_DOUBLE_EQ(page.lines[0].thickness, 3.0);
    EXPECT_DOUBLE_EQ(page.lines[1].from.y(), 59.0);
    EXPECT_DOUBLE_EQ(page.lines[1].from.x(), area_.left());
    EXPECT_DOUBLE_EQ(page.lines[1].to.x(), area_.right());
    EXPECT_DOUBLE_EQ(page.contentBottom, 67.0);
}

// The factors 2, 1 and 2 make five units, so at a width of 555 pt the cells are 222, 111 and 222
// pt wide.
TEST_F(PageLayoutTest, FlexibleCellsShareTheWidthByTheirFactors) {
    const auto page = measure({ReportRow{{{ReportText{QStringLiteral("A")}, 2.0},
                                          {ReportText{QString()}, 1.0},
                                          {ReportText{QStringLiteral("B")}, 2.0}}}});
    // The empty text counts too: it prints nothing but is placed and holds its share of the width.
    ASSERT_EQ(page.texts.size(), 3u);
    const double unit = area_.width() / 5.0;
    EXPECT_NEAR(page.texts[0].box.left(), area_.left(), 1e-9);
    EXPECT_NEAR(page.texts[0].box.width(), 2 * unit, 1e-9);
    EXPECT_NEAR(page.texts[1].box.left(), area_.left() + 2 * unit, 1e-9);
    EXPECT_NEAR(page.texts[2].box.left(), area_.left() + 3 * unit, 1e-9);
    EXPECT_NEAR(page.texts[2].box.right(), area_.right(), 1e-9);
}

// The line break makes the first cell two lines high, and the one-line value has to move down to
// the middle of it.
TEST_F(PageLayoutTest, CellsOfALineAreCentredOnItsTallestCell) {
    const ReportTextStyle style{ReportFace::Regular, 10.0, Qt::black};
    const auto page = measure({ReportRow{{{ReportText{QStringLiteral("Displacement\ncorrected for Trim"), style}, 1.0},
                                          {ReportText{QStringLiteral("18470.11"), style}, 1.0}}}});
    ASSERT_EQ(page.texts.size(), 2u);
    const QRectF label = page.texts[0].ink;
    const QRectF value = page.texts[1].ink;
    // Both cells have the same face and size, so two lines are twice as high as one.
    EXPECT_NEAR(label.height(), 2 * value.height(), 0.01);
    EXPECT_NEAR(value.center().y(), label.center().y(), 0.01);
    EXPECT_DOUBLE_EQ(page.blocks[0].box.height(), label.height());
}

TEST_F(PageLayoutTest, StackedLinesFollowEachOtherWithoutRoom) {
    const ReportRow line{{{ReportText{QStringLiteral("Mean")}, 1.0}}};
    const auto page = measure({ReportRows{{line, line, line}}, ReportGap{4}});
    // The three stacked lines count as one block, although each has a text of its own.
    ASSERT_EQ(page.blocks.size(), 2u);
    ASSERT_EQ(page.texts.size(), 3u);
    // Taken from the layout itself, so the test does not depend on the metrics of the font.
    const double lineHeight = page.texts[0].box.height();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(page.texts[i].box.top(), area_.top() + i * lineHeight, 1e-9);
    EXPECT_NEAR(page.blocks[0].box.height(), 3 * lineHeight, 1e-9);
    EXPECT_NEAR(page.blocks[1].box.top(), area_.top() + 3 * lineHeight, 1e-9);
}

// The first cell has a third of the width, about 185 pt, too little for the name on one line.
TEST_F(PageLayoutTest, TextWiderThanItsCellWrapsInsideIt) {
    const QString longName = QStringLiteral("Very Long Vessel Name Of The Northern Bulk Carrier Company");
    const auto page = measure({ReportRow{{{ReportText{longName}, 1.0}, {ReportText{QStringLiteral("x")}, 2.0}}}});
    const PlacedText &t = page.texts[0];
    ASSERT_GT(t.layout->lineCount(), 1);
    // The text layout works in units of the device, the boxes in points; dividing by the page's
    // scale makes them comparable.
    for (int i = 0; i < t.layout->lineCount(); ++i)
        EXPECT_LE(t.layout->lineAt(i).naturalTextWidth() / page.scale, t.box.width() + 1e-6);
    // The row has grown with the wrapped text and is higher than the single line beside it.
    EXPECT_GT(page.blocks[0].box.height(), page.texts[1].ink.height());
}

TEST_F(PageLayoutTest, TableHasBordersFillsAndPaddedCells) {
    ReportTable table;
    // Shares of the width, not points: the second column starts at a quarter, so with 555 pt its
    // text stands at 20 + 138.75 + 4 = 162.75 pt.
    table.columnWidths = {1, 3};
    table.padding = 4;
    table.rows = {{{ReportText{QStringLiteral("Tank")}, ReportText{QStringLiteral("Weight")}}, QColor(Qt::lightGray)},
                  {{ReportText{QStringLiteral("No. 1")}, ReportText{QStringLiteral("120.5")}}, std::nullopt}};
    const auto page = measure({table});
    // Three horizontal and three vertical borders, 1 pt each.
    ASSERT_EQ(page.lines.size(), 6u);
    for (const auto &l : page.lines) EXPECT_DOUBLE_EQ(l.thickness, 1.0);
    // The header row alone has a background; the second row passes nullopt and adds no fill.
    ASSERT_EQ(page.fills.size(), 1u);
    EXPECT_DOUBLE_EQ(page.fills[0].box.top(), area_.top());
    ASSERT_EQ(page.texts.size(), 4u);
    EXPECT_NEAR(page.texts[0].box.left(), area_.left() + 4, 1e-9);
    EXPECT_NEAR(page.texts[1].box.left(), area_.left() + area_.width() / 4 + 4, 1e-9);
    EXPECT_NEAR(page.texts[0].box.top(), area_.top() + 4, 1e-9);
    // Each of the two rows is as high as its text plus 4 pt of padding above and below. The
    // borders add no height.
    EXPECT_NEAR(page.blocks[0].box.height(), 2 * (page.texts[0].box.height() + 8), 1e-9);
}

// Works on finished documents, where the fixture above stops at the layout.
class ReportDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString save(const QByteArray &bytes, const QString &name = QStringLiteral("page.pdf")) {
        return test::writePdf(dir_.path(), name, bytes);
    }
    // Writes something in each face, so that both have to be embedded. It is static and can be
    // passed by name as the function that supplies the blocks.
    static std::vector<ReportBlock> bothFaces() {
        return {ReportRow{{{ReportText{QStringLiteral("Regular text")}, 1.0},
                           {ReportText{QStringLiteral("Bold text"), {ReportFace::Bold, 12.0, Qt::black}}, 1.0}}},
                ReportRule{1}};
    }
    QTemporaryDir dir_;
};

TEST_F(ReportDocumentTest, IsOneA4PageWithExactlyTheTwoReportFacesEmbedded) {
    // The application has registered every Mulish weight and the icon fonts
    // too; the report still writes with its own two faces only.
    ASSERT_TRUE(loadApplicationFonts());
    const QString path = save(buildReportDocument(bothFaces));
    const QString info = pdfInfo(path);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << qPrintable(info);
    const auto fonts = pdfFonts(path);
    // Checked before the names, so an extra face shows up as a wrong count as well.
    ASSERT_EQ(fonts.size(), 2u);
    QStringList names;
    for (const auto &f : fonts) {
        names << f.name;
        EXPECT_TRUE(f.embedded) << qPrintable(f.name);
        EXPECT_TRUE(f.type.contains(QStringLiteral("TrueType"))) << qPrintable(f.type);
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Mulish-Bold"), QStringLiteral("Mulish-Regular")}));
}

// A report that sets no title or author must not end up with filled entries in the file.
TEST_F(ReportDocumentTest, SetsNoDocumentInformation) {
    const QString info = pdfInfo(save(buildReportDocument(bothFaces)));
    for (const char *key : {"Title:", "Author:", "Subject:", "Keywords:"}) {
        // A key counts as filled if anything but blanks follows it on its own line. The multiline
        // option lets ^ match at each line, and [ \t] instead of \s keeps the match from running
        // on into the next line.
        const QRegularExpression filled(QStringLiteral("^%1[ \\t]*\\S").arg(QLatin1String(key)),
                                        QRegularExpression::MultilineOption);
        EXPECT_FALSE(info.contains(filled)) << key;
    }
}

// The content is 802 pt high, so 80 lines would fit only at about 10 pt each. The page has to end
// within them, and the rest is dropped.
TEST_F(ReportDocumentTest, ContentTallerThanThePageIsCutNotContinued) {
    std::vector<ReportBlock> blocks;
    for (int i = 0; i < 80; ++i) blocks.push_back(ReportRow{{{ReportText{QStringLiteral("Line %1").arg(i)}, 1.0}}});
    const QString path = save(buildReportDocument([&] { return blocks; }));
    EXPECT_TRUE(pdfInfo(path).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = test::pdfText(path, test::TextMode::Raw);
    EXPECT_TRUE(text.contains(QStringLiteral("Line 0")));
    EXPECT_FALSE(text.contains(QStringLiteral("Line 79")));
}

// Two ways to fail: a resource that does not exist, and a file that exists but holds no font.
// Either must give an empty array and not a document in some substitute face.
TEST_F(ReportDocumentTest, AFontThatCannotBeReadGivesNoDocument) {
    // Just one of the two files is replaced; the other keeps its default, so a single bad face is
    // enough.
    ReportFontFiles missingBold;
    missingBold.bold = QStringLiteral(":/assets/fonts/mulish/Missing-Bold.ttf");
    EXPECT_TRUE(buildReportDocument(bothFaces, missingBold).isEmpty());
    ReportFontFiles notAFont;
    // writePdf() is used here simply to put bytes into a file and get its path.
    notAFont.regular = test::writePdf(dir_.path(), QStringLiteral("junk.ttf"), QByteArray("not a font"));
    EXPECT_TRUE(buildReportDocument(bothFaces, notAFont).isEmpty());
}

// Each build registers the faces with the application's font database. Three builds in a row would
// show families piling up if they were not removed again.
TEST_F(ReportDocumentTest, TheReportFacesAreReleasedAfterEachDocument) {
    const QStringList before = QFontDatabase::families();
    for (int i = 0; i < 3; ++i) ASSERT_FALSE(buildReportDocument(bothFaces).isEmpty());
    EXPECT_EQ(QFontDatabase::families(), before);
}

}  // namespace
}  // namespace orrin
