/*
 * Builds draft survey reports from sample data, writes each to a PDF in a temporary folder and
 * reads it back with helpers that return its text, word boxes, fonts or document information. The
 * fixture owns the folder and turns data into a file or a string of text; a parameterized fixture
 * on top runs the layout checks once without and once with the final survey. Further tests bypass
 * the PDF to check rounding, the cargo difference and the laid out blocks directly. The last ones
 * run the whole generation step with a callback in place of the folder chooser, then look at the
 * folder and the toast.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>

#include "app/ui/overlays.h"
#include "core/clock.h"
#include "core/number_text.h"
#include "draft_survey_samples.h"
#include "report_test_support.h"
#include "reports/draft_survey_report.h"
#include "reports/report_document.h"

namespace orrin {
namespace {

using test::pdfText;
using test::TextMode;

// Each test gets its own folder, so the fixed file names used below cannot collide between tests.
// The files go with the fixture unless the environment variable asks to keep them.
class DraftSurveyReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test writes to a folder
        // that could not be created.
        ASSERT_TRUE(dir_.isValid());
        // Keeps the documents for a look at them when asked to.
        if (qEnvironmentVariableIsSet("ORRIN_KEEP_TEST_FILES")) {
            // Without this the destructor of QTemporaryDir deletes the folder, and the path logged
            // next would lead nowhere.
            dir_.setAutoRemove(false);
            qInfo("report files in %s", qPrintable(dir_.path()));
        }
        // Toasts are reached through static calls and so outlive a single test. The tests that
        // read the last toast need to start with none.
        Toasts::clearAll();
    }
    // Returns the path of the written file, which the pdf helpers take as input. The check is an
    // EXPECT because gtest's fatal assertions work only in functions returning void; on an empty
    // report the caller continues and fails on the content.
    QString build(const DraftSurveyReportData &d, const QString &name) {
        const QByteArray bytes = DraftSurveyReportBuilder().buildReport(d);
        EXPECT_FALSE(bytes.isEmpty());
        return test::writePdf(dir_.path(), name, bytes);
    }
    // simplified() turns each run of spaces and line breaks into one space, so a test can match a
    // label, its value and the next label as one phrase, such as "LBP 172.0 Density of water".
    QString rawText(const DraftSurveyReportData &d) {
        return pdfText(build(d, QStringLiteral("report.pdf")), TextMode::Raw).simplified();
    }
    ScopedManualClock clock_;
    QTemporaryDir dir_;
};

// What the sample page prints, top to bottom; `finalOnly` marks what only the
// initial-and-final page shows.
struct Printed {
    // UTF-8, turned into a QString by expectedTexts().
    const char *text;
    // Defaults to false, so an entry with one string is expected in both layouts.
    bool finalOnly = false;
};
// The order is the check: repeated texts such as "Mean" or "T.Trim" are told apart only by their
// place in the list. The values follow from the sample data: the forward mean is (5.0 + 5.25) / 2
// = 5.125, printed as 5.13, and the cargo is 48536.66 - 12992.0 = 35544.66. A change to a sample
// value has to be repeated here. "Total Cargo" is expected on both pages, its value on the one
// with a final survey.
const Printed kSamplePage[] = {
    {"DRAFT SURVEY REPORT"}, {"Name of vessel:"}, {"MV Northern Star"}, {"Date: 2024-05-01 | 3:05 PM"},
    {"Port of:"}, {"Novorossiysk"}, {"Light Ship: 6230.5"}, {"Initial Survey"}, {"Final Survey"},
    {"Forward draft"}, {"Mean"}, {"5.13"}, {"11.84", true}, {"Correction"}, {"-0.012"}, {"-0.004", true},
    {"Corrected"}, {"5.113"}, {"11.836", true},
    {"Aft draft"}, {"Mean"}, {"6.10"}, {"12.16", true}, {"Correction"}, {"0.018"}, {"0.006", true},
    {"Corrected"}, {"6.118"}, {"12.166", true},
    {"Mid draft"}, {"Mean"}, {"5.62"}, {"12.01", true}, {"Correction"}, {"0.0"}, {"0.0", true},
    {"Corrected"}, {"5.62"}, {"12.01", true},
    {"T.Trim"}, {"1.005"}, {"0.33", true}, {"MMM"}, {"5.6"}, {"12.01", true},
    {"Displacement"}, {"18456.32"}, {"49870.4", true},
    {"Trim Correction"}, {"T.Trim"}, {"1.005"}, {"0.33", true}, {"TPC"}, {"24.85"}, {"28.12", true},
    {"LCF"}, {"-1.23"}, {"-4.05", true}, {"MTC2-MTC1"}, {"12.4"}, {"8.9", true},
    {"LBP"}, {"172.0"}, {"172.0", true}, {"Density of water"}, {"1.018"}, {"1.02", true},
    {"Displacement corrected for Trim"}, {"18470.11"}, {"49872.77", true},
    {"Displacement corrected for Density"}, {"18398.05"}, {"49629.51", true},
    {"Total Deductible Weight"}, {"Ballast"}, {"4520.5"}, {"310.0", true}, {"Fresh of Water"}, {"180.0"},
    {"150.25", true}, {"Fuel Oil"}, {"620.35"}, {"540.1", true}, {"Diesel Oil"}, {"85.2"}, {"80.0", true},
    {"Others"}, {"0.0"}, {"12.5", true},
    {"Net Displacement"}, {"12992.0"}, {"48536.66", true},
    {"Constants"}, {"312"}, {"Total Cargo"}, {"35544.66", true},
    {"MASTER / CH.OFF _______"}, {"SURVEYOR _______"},
};

// Keeps the table's order and drops the final column on request: the first "Mean" is followed by
// 5.13 and 11.84 with the final survey, by 5.13 and then "Correction" without it.
QStringList expectedTexts(bool withFinal) {
    QStringList out;
    for (const Printed &p : kSamplePage)
        if (withFinal || !p.finalOnly) out << QString::fromUtf8(p.text);
    return out;
}

// The parameter goes to reportSample(): true adds the final survey. Everything else comes from the
// base fixture.
class DraftSurveyLayoutTest : public DraftSurveyReportTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DraftSurveyLayoutTest, IsOneA4PageWithTheTwoMulishFacesEmbedded) {
    const QString path = build(test::reportSample(GetParam()), QStringLiteral("layout.pdf"));
    const QString info = test::pdfInfo(path);
    // The line break in the pattern ends the number, so a document of 10 or 12 pages does not
    // match.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << qPrintable(info);
    QStringList names;
    for (const auto &f : test::pdfFonts(path)) {
        EXPECT_TRUE(f.embedded) << qPrintable(f.name);
        names << f.name;
    }
    // Sorted because the order of fonts in the file is of no interest. Comparing the whole list
    // also catches a third face or one embedded twice.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Mulish-Bold"), QStringLiteral("Mulish-Regular")}));
}

TEST_P(DraftSurveyLayoutTest, TheDocumentNamesItsReportAndTheApplication) {
    const QString info = test::pdfInfo(build(test::reportSample(GetParam()), QStringLiteral("info.pdf")));
    // The run of spaces is the padding pdfinfo puts after its keys, so the text must match to the
    // column. The dash is an en dash, and the ship's name comes from the sample.
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Draft Survey Report \u2013 MV Northern Star\n")))
        << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         Keelbook Orrin\n"))) << qPrintable(info);
}

TEST_P(DraftSurveyLayoutTest, PrintsLabelsAndValuesInPageOrder) {
    const bool withFinal = GetParam();
    const QString text = rawText(test::reportSample(withFinal));
    // Filled by containsInOrder() for the failure message, next to the text that was searched.
    QString missing;
    EXPECT_TRUE(test::containsInOrder(text, expectedTexts(withFinal), &missing))
        << "missing in order: " << qPrintable(missing) << "\n" << qPrintable(text);
}

TEST_P(DraftSurveyLayoutTest, ColumnsAlignOnTheirQuarterLines) {
    const bool withFinal = GetParam();
    const auto words = test::pdfWords(build(test::reportSample(withFinal), QStringLiteral("columns.pdf")));
    const QRectF area = reportContentArea();
    const double quarter = area.width() / 4;
    // A word that is not found is reported here and gives -1, which lies left of the page and so
    // fails the caller's comparison too, without reading a null pointer.
    auto left = [&](const QString &w) {
        const auto *found = test::findWord(words, w);
        EXPECT_NE(found, nullptr) << qPrintable(w);
        return found ? found->box.left() : -1.0;
    };
    const double tolerance = 1.0;
    for (const char *w : {"Forward", "Aft", "Constants", "Total", "MASTER"})
        EXPECT_NEAR(left(QString::fromUtf8(w)), area.left(), tolerance) << w;
    for (const char *w : {"Mean", "Correction", "TPC", "Ballast", "Others"})
        EXPECT_NEAR(left(QString::fromUtf8(w)), area.left() + quarter, tolerance) << w;
    // With the final survey, 172.0 stands in both value columns, so this check counts on
    // findWord() giving the one under Initial.
    for (const char *w : {"Initial", "5.13", "-0.012", "18456.32", "172.0", "12992.0", "312"})
        EXPECT_NEAR(left(QString::fromUtf8(w)), area.left() + 2 * quarter, tolerance) << w;
    EXPECT_NEAR(left(QStringLiteral("Final")), area.left() + 3 * quarter, tolerance);
    // Looked up for the two-survey page alone, as left() would report each of these words as not
    // found on the other.
    if (withFinal) {
        for (const char *w : {"11.84", "49870.4", "48536.66", "35544.66"})
            EXPECT_NEAR(left(QString::fromUtf8(w)), area.left() + 3 * quarter, tolerance) << w;
    }
    // The signature line is outside the quarter grid: its second part starts at three fifths of
    // the width, at 20 + 333 = 353 pt.
    EXPECT_NEAR(left(QStringLiteral("SURVEYOR")), area.left() + area.width() * 3 / 5, tolerance);
}

// The lambda gives the instances readable names in the test output instead of the numbers 0 and 1.
INSTANTIATE_TEST_SUITE_P(BothLayouts, DraftSurveyLayoutTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "InitialAndFinal" : "InitialOnly"; });

// The "Final Survey" heading is printed even without a final survey, and the column below it has
// to be blank. The test looks for stray words by position, then confirms it in the text.
TEST_F(DraftSurveyReportTest, InitialOnlyLeavesTheFinalColumnEmptyUnderItsHeading) {
    const auto words = test::pdfWords(build(test::reportSample(false), QStringLiteral("initial.pdf")));
    const auto *heading = test::findWord(words, QStringLiteral("Final"));
    const auto *signature = test::findWord(words, QStringLiteral("SURVEYOR"));
    // Both pointers are read in the loop, so the test stops here if either word is absent.
    ASSERT_TRUE(heading && signature);
    for (const auto &w : words) {
        // The grid lies strictly between the heading and the signature line. This leaves out the
        // header above and "SURVEYOR" itself, which also stands in the right half.
        const bool inGrid = w.box.top() > heading->box.bottom() && w.box.bottom() < signature->box.top();
        EXPECT_FALSE(inGrid && w.box.left() > heading->box.left() - 1.0) << qPrintable(w.text);
    }
    // The LBP only in the Initial column, "Total Cargo" without a value.
    const QString text = rawText(test::reportSample(false));
    // With one value between the two labels there is no room for a second LBP. In the same way
    // "MASTER" straight after "Total Cargo" shows that nothing was printed for the cargo.
    EXPECT_TRUE(text.contains(QStringLiteral("LBP 172.0 Density of water")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total Cargo MASTER")));
}

// A label broken over two lines makes its row twice as high, and the value has to sit at the
// middle of it, not on either line.
TEST_F(DraftSurveyReportTest, TwoLineLabelsHaveTheirValuesAtMidHeight) {
    const auto words = test::pdfWords(build(test::reportSample(true), QStringLiteral("both.pdf")));
    for (const char *value : {"18470.11", "49872.77", "18398.05", "49629.51"}) {
        const auto *v = test::findWord(words, QString::fromUtf8(value));
        ASSERT_NE(v, nullptr) << value;
        // The label's two lines: the nearest "Displacement" above and "corrected" below the value.
        const test::PdfWord *top = nullptr;
        const test::PdfWord *bottom = nullptr;
        // "Displacement" also occurs in other rows, so the search keeps the lowest one that is not
        // below the value. For "corrected" it keeps the highest one that is not above it.
        for (const auto &w : words) {
            if (w.text == QLatin1String("Displacement") && w.box.bottom() <= v->box.bottom() &&
                (!top || w.box.top() > top->box.top()))
                top = &w;
            if (w.text == QLatin1String("corrected") && w.box.top() >= v->box.top() &&
                (!bottom || w.box.top() < bottom->box.top()))
                bottom = &w;
        }
        ASSERT_TRUE(top && bottom) << value;
        // The mean of the two line centres is the middle of the label; three quarters of a point
        // are allowed for differences between word boxes.
        EXPECT_NEAR(v->box.center().y(), (top->box.center().y() + bottom->box.center().y()) / 2, 0.75) << value;
    }
}

TEST_F(DraftSurveyReportTest, BlockLabelsAreRedAndTheCargoBlue) {
    const QString path = build(test::reportSample(true), QStringLiteral("colours.pdf"));
    const double dpi = 144;
    // With -singlefile pdftoppm writes "page.png" without a page number in its name, which is the
    // name loaded next.
    test::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                               QStringLiteral("-singlefile"), path,
                                               QDir(dir_.path()).filePath(QStringLiteral("page"))});
    const QImage page(QDir(dir_.path()).filePath(QStringLiteral("page.png")));
    // Also catches a run of the tool that left no image.
    ASSERT_FALSE(page.isNull());
    const auto words = test::pdfWords(path);
    // The darkest pixel of a word is the colour of its text.
    auto inkOf = [&](const QString &word) {
        const auto *w = test::findWord(words, word);
        EXPECT_NE(w, nullptr) << qPrintable(word);
        if (!w) return QColor();
        // Word boxes are in points of 1/72 inch, the image is at 144 dpi, so coordinates double: a
        // word at 20 pt starts at pixel 40. The rectangle is made from two corner points and
        // includes both, hence the <= in the loops.
        const QRect r(QPoint(int(w->box.left() * dpi / 72), int(w->box.top() * dpi / 72)),
                      QPoint(int(w->box.right() * dpi / 72), int(w->box.bottom() * dpi / 72)));
        // If the box holds nothing darker, white comes back, which is far from every colour
        // expected below.
        QColor darkest(Qt::white);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.lightness() < darkest.lightness()) darkest = c;
            }
        return darkest;
    };
    // Antialiasing can lighten thin strokes, so each channel may differ by up to 39. The red (230,
    // 76, 60), the blue (29, 100, 194) and black stay apart: red and blue differ by 201 in the red
    // channel, blue and black by 194 in the blue one.
    auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
               std::abs(a.blue() - b.blue()) < 40;
    };
    EXPECT_TRUE(near(inkOf(QStringLiteral("Forward")), QColor(0xE6, 0x4C, 0x3C)));
    EXPECT_TRUE(near(inkOf(QStringLiteral("Constants")), QColor(0xE6, 0x4C, 0x3C)));
    EXPECT_TRUE(near(inkOf(QStringLiteral("35544.66")), QColor(0x1D, 0x64, 0xC2)));
    EXPECT_TRUE(near(inkOf(QStringLiteral("5.13")), QColor(Qt::black)));
    EXPECT_TRUE(near(inkOf(QStringLiteral("Initial")), QColor(Qt::black)));
}

// The mean is rounded from the binary value the doubles hold, not from the decimal text in the
// source. 5.125 is a sum of powers of two and a true half, while 2.675 is not and falls below it.
TEST_F(DraftSurveyReportTest, MeansAreRoundedHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        double left, right;
        const char *text;
    };
    const Case cases[] = {
        {5.0, 5.25, "5.13"},     // 5.125 is exact: the half goes up
        {5.1, 5.1, "5.10"},      // both digits printed
        {2.675, 2.675, "2.67"},  // 2.675 is stored just below the half
        {-5.0, -5.25, "-5.13"},  // away from zero
        {12.0, 12.0, "12.00"},
        {0.0, 0.0, "0.00"},
    };
    for (const Case &c : cases) EXPECT_EQ(draftMeanText(c.left, c.right), QString::fromUtf8(c.text)) << c.text;
}

// The constant is a whole number and prints without the ".0" that the weights carry. Matching the
// label on either side shows that nothing follows the digits, for a negative number and zero too.
TEST_F(DraftSurveyReportTest, ConstantPrintsAsAnInteger) {
    for (long long constant : {312LL, -45LL, 0LL}) {
        auto d = test::reportSample(true);
        d.initialConstant = constant;
        EXPECT_TRUE(rawText(d).contains(QStringLiteral("Constants %1 Total Cargo").arg(constant))) << constant;
    }
}

// The builder prints the time text as given, so the placeholder from the time field reaches the
// page unchanged.
TEST_F(DraftSurveyReportTest, WithoutAPickedTimeTheHeaderSaysPickATime) {
    auto d = test::reportSample(false);
    d.timeText = QStringLiteral("Pick a time");
    EXPECT_TRUE(rawText(d).contains(QStringLiteral("Date: 2024-05-01 | Pick a time")));
}

TEST_F(DraftSurveyReportTest, TotalCargoIsTheDifferenceOfThePrintedNetDisplacements) {
    struct Case {
        double initial, final;
        const char *cargo;
    };
    const Case cases[] = {
        {12992.0, 48536.66, "35544.66"},
        {0.1, 0.3, "0.2"},              // 0.19999999999999998 before rounding
        {12992.004, 48536.66, "35544.66"},  // rounded to two decimals
        {50000.0, 20000.0, "-30000.0"},  // discharged
    };
    for (const Case &c : cases) {
        auto d = test::reportSample(true);
        d.initial.netDispl = c.initial;
        // The optional may be dereferenced because reportSample(true) has filled it.
        d.final->netDispl = c.final;
        EXPECT_EQ(numberQText(reportedCargo(d.initial, *d.final)), QString::fromUtf8(c.cargo));
        // The function's result and the printed page are compared with the same text, so the two
        // cannot drift apart.
        EXPECT_TRUE(rawText(d).contains(QStringLiteral("Total Cargo ") + QString::fromUtf8(c.cargo) +
                                        QStringLiteral(" MASTER")))
            << c.cargo;
    }
}

// Works on the blocks before they are drawn, since a PDF alone does not tell whether the content
// ran past the bottom of the page.
TEST_F(DraftSurveyReportTest, ALongVesselNameWrapsInItsCellAndThePageStillFits) {
    auto d = test::reportSample(true);
    d.shipName = QStringLiteral("Very Long Vessel Name Of The Northern Bulk Carrier Company Limited");
    d.portName = QStringLiteral("Saint Petersburg Great Port, Western Basin, Berth 12");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Serves as the device the text is measured on; nothing is painted on it here.
    QPdfWriter writer(&buffer);
    ReportFonts fonts;
    ASSERT_TRUE(fonts.ok());
    const QRectF area = reportContentArea();
    // Both page functions are called directly with the same data. The first one is given a final
    // survey as well, which the report itself would send to the second.
    for (const auto &blocks : {draftReportPageInitialOnly(d), draftReportPageInitialAndFinal(d)}) {
        // Both layouts have the same number of blocks, as they differ in what the cells hold. A
        // row added to the page changes this number.
        ASSERT_EQ(blocks.size(), 38u);
        const auto page = layoutReportPage(blocks, area, fonts.families(), &writer);
        EXPECT_LE(page.contentBottom, area.bottom());
        const auto &name = page.texts[2];  // title, "Name of vessel:", the name
        EXPECT_EQ(name.text.text, d.shipName);
        EXPECT_GT(name.layout->lineCount(), 1);
        // The name's cell ends at two thirds of the width at most, which keeps it clear of the
        // date on its right; 1e-6 allows for floating point error.
        EXPECT_LE(name.box.right(), area.left() + area.width() * 2 / 3 + 1e-6);
    }
    const QString text = rawText(d);
    // The date stays in one piece beside the wrapped name, and the name's last word is still
    // printed.
    EXPECT_TRUE(text.contains(QStringLiteral("Date: 2024-05-01 | 3:05 PM")));
    EXPECT_TRUE(text.contains(QStringLiteral("Limited")));
}

// The callback stands for the folder chooser. The file name is made of a fixed prefix and the date
// text of the data, and the returned path is that of the saved file.
TEST_F(DraftSurveyReportTest, GenerationSavesDraftSurveyReportDatePdfInThePickedFolder) {
    const QString path = generateDraftSurveyReport(test::reportSample(true), [this] { return dir_.path(); });
    EXPECT_EQ(path, QDir(dir_.path()).filePath(QStringLiteral("draft_survey_report_2024-05-01.pdf")));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(Toasts::last(), QStringLiteral("The file was successfully saved"));
    EXPECT_TRUE(pdfText(path, TextMode::Raw).contains(QStringLiteral("Final Survey")));
}

// The date text becomes part of the file name, so separators and ".." in it must not be taken as
// folders.
TEST_F(DraftSurveyReportTest, AHostileDateTextCannotWriteOutsideThePickedFolder) {
    QDir(dir_.path()).mkdir(QStringLiteral("picked"));
    const QString picked = QDir(dir_.path()).filePath(QStringLiteral("picked"));
    auto d = test::reportSample(false);
    d.dateText = QStringLiteral("../../../outside/evil");
    const QString path = generateDraftSurveyReport(d, [&] { return picked; });
    ASSERT_FALSE(path.isEmpty());
    // absolutePath() is the folder without the file name, so this holds only for a file lying
    // directly in the picked folder.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(picked).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("draft_survey_report_")));
    // The picked folder is still the single entry of its parent: no file and no other folder was
    // made beside it.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"picked"});
}

// An empty folder name means the chooser was cancelled. That is no failure, so there is no file,
// no returned path and no toast either.
TEST_F(DraftSurveyReportTest, CancellingTheFolderChooserSavesNothing) {
    EXPECT_TRUE(generateDraftSurveyReport(test::reportSample(true), [] { return QString(); }).isEmpty());
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
    EXPECT_TRUE(Toasts::last().isEmpty());
}

}  // namespace
}  // namespace orrin
