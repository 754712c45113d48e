#pragma once
// Small pieces of XML reading that the parts of the .xlsx reader share.
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>
#include <optional>
#include <string_view>

namespace orrin::xlsx {

// The next token; a document type declaration is refused, so no entity of
// the file's own is ever expanded.
QXmlStreamReader::TokenType nextToken(QXmlStreamReader &xml);

// "<part>: XML error at line <n>: <what>".
QString xmlErrorText(const QString &part, qint64 line, const QString &what);

// Decodes the "_xHHHH_" escapes that spreadsheet writers use for characters
// XML cannot carry ("_x000D_" is a carriage return, "_x005F_" an underscore).
QString decodeEscapes(QString text);

// The text of a shared-string item (<si>) or an inline string (<is>): its
// plain <t>, or the <t> of its rich-text runs joined. Phonetic runs (<rPh>)
// and run properties are left out. The reader stands on the start element
// and ends on its end element.
QString readRichText(QXmlStreamReader &xml);

// Text of the document in UTF-8 as a QString, every character kept: unlike
// QString::fromUtf8, a U+FEFF at the start is a character of the text (a
// cell may begin with one), not a byte order mark to drop.
QString textFromUtf8(std::string_view utf8);

// A non-negative index written in decimal digits.
std::optional<int> parseIndex(std::string_view text);

}  // namespace orrin::xlsx
