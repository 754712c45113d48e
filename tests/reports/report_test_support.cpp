/*
 * Runs poppler's command-line tools on a report PDF and turns their output into text, font lists
 * and words with boxes. The readers go through runTool, which gives an empty string when a tool
 * does not finish cleanly, so a missing tool or file ends in empty results and failing
 * comparisons. Boxes keep the tool's coordinates, with y growing downwards; findWord and
 * containsInOrder search the results.
 */
#include "report_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace orrin::test {

QString runTool(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    // A tool that cannot start, runs over 30 seconds, crashes or exits with a code other than 0
    // gives an empty string, even if it had printed something.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString writePdf(const QString &dir, const QString &name, const QByteArray &bytes) {
    const QString path = QDir(dir).filePath(name);
    // f closes when it goes out of scope, which flushes the bytes before a caller hands the path
    // to a tool.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(bytes);
    return path;
}

QString pdfInfo(const QString &path) { return runTool(QStringLiteral("pdfinfo"), {path}); }

QString pdfText(const QString &path, TextMode mode) {
    QStringList args;
    args << (mode == TextMode::Layout ? QStringLiteral("-layout") : QStringLiteral("-raw"));
    args << path << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), args);
}

std::vector<PdfFont> pdfFonts(const QString &path) {
    std::vector<PdfFont> out;
    const QStringList lines = runTool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    // name type encoding emb sub uni object ID; skip the two header lines.
    static const QRegularExpression row(QStringLiteral(R"(^(\S+)\s+(.+?)\s+(Identity-H|WinAnsi|Custom|Builtin|Standard|MacRoman)\s+(yes|no)\s+(yes|no)\s+(yes|no))"));
    for (int i = 2; i < lines.size(); ++i) {
        // The type may hold a space, as in "CID TrueType", so the pattern takes it lazily up to a
        // known encoding; a row with another encoding is skipped.
        const auto m = row.match(lines[i]);
        if (!m.hasMatch()) continue;
        QString name = m.captured(1);
        const int plus = name.indexOf(QLatin1Char('+'));
        // In "ABCDEF+Mulish-Bold" the plus after the six letters of the tag stands at index 6, and
        // the name starts at 7.
        if (plus == 6) name = name.mid(plus + 1);
        out.push_back({name, m.captured(2), m.captured(4) == QLatin1String("yes")});
    }
    return out;
}

std::vector<PdfWord> pdfWords(const QString &path) {
    std::vector<PdfWord> out;
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("word")) {
            // The attributes are read before the text, since readElementText moves the reader on
            // to the closing tag.
            const auto a = xml.attributes();
            const double x0 = a.value(QLatin1String("xMin")).toDouble();
            const double y0 = a.value(QLatin1String("yMin")).toDouble();
            const double x1 = a.value(QLatin1String("xMax")).toDouble();
            const double y1 = a.value(QLatin1String("yMax")).toDouble();
            out.push_back({xml.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
        }
    }
    return out;
}

std::vector<std::vector<PdfWord>> pdfPageWords(const QString &path) {
    std::vector<std::vector<PdfWord>> pages;
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("page")) {
            // A page without words keeps its empty list, so the index stays the page's number less
            // one.
            pages.emplace_back();
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            const auto a = xml.attributes();
            const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(),
                                      a.value(QLatin1String("yMax")).toDouble());
            pages.back().push_back({xml.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

// The pointer goes into `words`, so the vector must outlive it unchanged.
const PdfWord *findWord(const std::vector<PdfWord> &words, const QString &text, size_t from) {
    for (size_t i = from; i < words.size(); ++i)
        if (words[i].text == text) return &words[i];
    return nullptr;
}

bool containsInOrder(const QString &haystack, const QStringList &needles, QString *missing) {
    qsizetype at = 0;
    for (const QString &n : needles) {
        const qsizetype found = haystack.indexOf(n, at);
        if (found < 0) {
            if (missing) *missing = n;
            return false;
        }
        // The next search starts past this match, so one piece of text cannot serve two needles:
        // "Tank" twice is not found in "Tank 1".
        at = found + n.size();
    }
    return true;
}

}  // namespace orrin::test
