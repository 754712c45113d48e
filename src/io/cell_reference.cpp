#include "io/cell_reference.h"

namespace orrin {

std::optional<CellReference> parseCellReference(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    int column = 0;
    while (i < n && i < 4) {
        const char16_t ch = text[i].unicode();
        int letter;
        if (ch >= u'A' && ch <= u'Z') letter = ch - u'A';
        else if (ch >= u'a' && ch <= u'z') letter = ch - u'a';
        else break;
        column = column * 26 + letter + 1;
        ++i;
    }
    if (i == 0 || i > 3 || column > kXlsxMaxColumns) return std::nullopt;
    const qsizetype digitsStart = i;
    long long row = 0;
    while (i < n && i - digitsStart < 8) {
        const char16_t ch = text[i].unicode();
        if (ch < u'0' || ch > u'9') break;
        row = row * 10 + (ch - u'0');
        ++i;
    }
    if (i != n || i == digitsStart || text[digitsStart] == u'0' || row > kXlsxMaxRows)
        return std::nullopt;
    return CellReference{int(row - 1), column - 1};
}

QString columnLetters(int column) {
    if (column < 0 || column >= kXlsxMaxColumns) return {};
    QString letters;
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
