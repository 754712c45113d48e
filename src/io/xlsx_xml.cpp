/*
 * XML and text helpers for the parts of a workbook. nextToken stands in for readNext in the token
 * loops, and readRichText builds on it and passes its joined text through decodeEscapes.
 */
#include "io/xlsx_xml.h"

#include <QStringDecoder>

namespace orrin::xlsx {

// The raised error makes atEnd() true, so a caller's loop stops and finds the refusal through
// hasError().
QXmlStreamReader::TokenType nextToken(QXmlStreamReader &xml) {
    const QXmlStreamReader::TokenType t = xml.readNext();
    if (t == QXmlStreamReader::DTD) {
        xml.raiseError(QStringLiteral("document type declarations are not allowed"));
        return QXmlStreamReader::Invalid;
    }
    return t;
}

QString xmlErrorText(const QString &part, qint64 line, const QString &what) {
    return QStringLiteral("%1: XML error at line %2: %3").arg(part).arg(line).arg(what);
}

QString decodeEscapes(QString text) {
    if (!text.contains(QLatin1String("_x"))) return text;
    const auto hexDigit = [](QChar ch) -> int {
        const char16_t u = ch.unicode();
        if (u >= u'0' && u <= u'9') return u - u'0';
        if (u >= u'a' && u <= u'f') return u - u'a' + 10;
        if (u >= u'A' && u <= u'F') return u - u'A' + 10;
        return -1;
    };
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        // An escape takes seven characters, hence the test on i + 6. Output is not scanned again:
        // in "_x005F_x000D_" the first seven characters become "_", the rest is copied, and the
        // result is the literal text "_x000D_".
        if (text[i] == u'_' && i + 6 < n && text[i + 1] == u'x' && text[i + 6] == u'_') {
            int code = 0;
            bool hex = true;
            for (qsizetype k = i + 2; k < i + 6 && hex; ++k) {
                const int d = hexDigit(text[k]);
                hex = d >= 0;
                code = code * 16 + d;
            }
            if (hex) {
                out.append(QChar(char16_t(code)));
                i += 7;
                continue;
            }
        }
        out.append(text[i]);
        ++i;
    }
    return out;
}

QString readRichText(QXmlStreamReader &xml) {
    QString text;
    // Counts the open elements, starting with the item itself. Only <r> adds a level:
    // readElementText and skipCurrentElement consume their own end tags, so those never reach the
    // branch that lowers the depth.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType t = nextToken(xml);
        if (t == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == u"t") {
                text += xml.readElementText();
            } else if (name == u"r") {
                ++depth;
            } else {
                xml.skipCurrentElement();  // rPh, rPr, phoneticPr, ...
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
        } else if (t == QXmlStreamReader::Invalid) {
            break;
        }
    }
    return decodeEscapes(std::move(text));
}

QString textFromUtf8(std::string_view utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

// Gives nothing for an empty text, a sign, any other non-digit or a value above 2147483647.
// Surrounding XML white space is ignored.
std::optional<int> parseIndex(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    // Ten digits are enough for the largest int and cannot overflow the long long below. Leading
    // zeros count towards the ten.
    if (text.empty() || text.size() > 10) return std::nullopt;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 0x7fffffff) return std::nullopt;
    return int(v);
}

}  // namespace orrin::xlsx
