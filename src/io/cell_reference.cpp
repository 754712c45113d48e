/*
 * Converts between A1-style texts and 0-based indices. Both parse overloads wrap their text in a
 * small adapter and share one template, so UTF-16 and byte input follow the same rules. Input
 * outside the sheet gives none or an empty text.
 */
#include "io/cell_reference.h"

namespace orrin {

namespace {

template <typename Text>
std::optional<CellReference> parseReference(const Text &text) {
    const auto unit = [&](size_t i) { return char32_t(text[i]); };
    size_t i = 0;
    const size_t n = size_t(text.size());
    int column = 0;
    // Up to four letters are read so that a fourth can be refused below.
    while (i < n && i < 4) {
        const char32_t ch = unit(i);
        int letter;
        if (ch >= U'A' && ch <= U'Z') letter = int(ch - U'A');
        else if (ch >= U'a' && ch <= U'z') letter = int(ch - U'a');
        else break;
        // Letters count from 1, without a zero digit: "AA" gives 1, then 1 * 26 + 1 = 27, which is
        // column 26.
        column = column * 26 + letter + 1;
        ++i;
    }
    if (i == 0 || i > 3 || column > kXlsxMaxColumns) return std::nullopt;
    const size_t digitsStart = i;
    long long row = 0;
    // Eight digits are one more than the largest row has; a ninth stays unread and fails the i !=
    // n test.
    while (i < n && i - digitsStart < 8) {
        const char32_t ch = unit(i);
        if (ch < U'0' || ch > U'9') break;
        row = row * 10 + int(ch - U'0');
        ++i;
    }
    // The test for no digits comes before unit(digitsStart), which for "A" would read past the
    // end.
    if (i != n || i == digitsStart || unit(digitsStart) == U'0' || row > kXlsxMaxRows) return std::nullopt;
    return CellReference{int(row - 1), column - 1};
}

}  // namespace

std::optional<CellReference> parseCellReference(QStringView text) {
    struct Units {
        QStringView s;
        qsizetype size() const { return s.size(); }
        char16_t operator[](size_t i) const { return s[qsizetype(i)].unicode(); }
    };
    return parseReference(Units{text});
}

std::optional<CellReference> parseCellReference(std::string_view text) {
    struct Units {
        std::string_view s;
        size_t size() const { return s.size(); }
        unsigned char operator[](size_t i) const { return uchar(s[i]); }
    };
    return parseReference(Units{text});
}

QString columnLetters(int column) {
    if (column < 0 || column >= kXlsxMaxColumns) return {};
    QString letters;
    // Subtracting 1 before each division undoes that counting: column 51 gives c = 52, then Z (51
    // % 26 = 25), then c = 1 and A, so "AZ".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

QString cellReferenceText(int row, int column) {
    if (row < 0 || row >= kXlsxMaxRows) return {};
    const QString letters = columnLetters(column);
    return letters.isEmpty() ? QString() : letters + QString::number(row + 1);
}

}  // namespace orrin
