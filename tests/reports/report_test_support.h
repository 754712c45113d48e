#pragma once
// Reading report PDFs back with poppler's command-line tools.
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace orrin::test {

// Runs `program` with `args`; returns its standard output (empty on failure).
QString runTool(const QString &program, const QStringList &args);

// Writes `bytes` to a file in `dir` and returns its path.
QString writePdf(const QString &dir, const QString &name, const QByteArray &bytes);

QString pdfInfo(const QString &path);
// pdftotext output: in the order the page draws its texts, or as laid out.
enum class TextMode { Raw, Layout };
QString pdfText(const QString &path, TextMode mode);

struct PdfFont {
    QString name;  // without the subset tag
    QString type;
    bool embedded = false;
};
std::vector<PdfFont> pdfFonts(const QString &path);

// Every word of page 1 with its box in points.
struct PdfWord {
    QString text;
    QRectF box;
};
std::vector<PdfWord> pdfWords(const QString &path);

// The words of each page, in page order.
std::vector<std::vector<PdfWord>> pdfPageWords(const QString &path);

// The first word equal to `text` after `from` words, or nullptr.
const PdfWord *findWord(const std::vector<PdfWord> &words, const QString &text, size_t from = 0);

// Whether `needles` occur in `haystack` in this order; `missing` gets the
// first one not found after its predecessor.
bool containsInOrder(const QString &haystack, const QStringList &needles, QString *missing = nullptr);

}  // namespace orrin::test
