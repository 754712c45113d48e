#pragma once
// A small pull reader for XML documents in UTF-8, for the large parts of a
// workbook (the worksheets), where QXmlStreamReader spends ten times longer
// than inflating them. It checks well-formedness as it goes (nesting and end
// tags, names of elements, attributes and processing instructions as XML 1.0
// defines them, attribute syntax, character and entity references, UTF-8,
// characters XML does not allow) and refuses document type declarations; it does not
// resolve namespaces (a prefix must be declared, but element names are given
// without it).
// Documents in another encoding are left to QXmlStreamReader (isUtf8()).
//
// The scanner reads from a view: the bytes must outlive it.
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orrin {

class Utf8XmlScanner {
public:
    enum class Token { StartElement, EndElement, Text, EndOfDocument, Invalid };

    explicit Utf8XmlScanner(QByteArrayView xml);

    // False when the document declares or starts like another encoding.
    bool isUtf8() const { return utf8_; }

    Token next();
    Token token() const { return token_; }

    // Of a start or end element: its name without a namespace prefix.
    std::string_view name() const { return localName_; }

    // Of a start element: the value of an attribute by its name as written
    // ("r", "t") into `value`, entity references decoded into `buffer` when
    // it holds any; false when the element has no such attribute.
    bool attribute(std::string_view qualifiedName, std::string &buffer, std::string_view *value) const;

    // Standing on a start element: appends its text (decoded) to `out` and
    // moves to its end element. A child element is an error.
    bool readElementText(std::string &out);
    // The same as a view: into the document where the text needs no
    // decoding, else into `buffer`. Valid while both live unchanged.
    bool readElementText(std::string_view *text, std::string &buffer);

    // Standing on a start element: moves to its end element.
    void skipElement();

    bool hasError() const { return failed_; }
    QString errorString() const { return error_; }
    // Of the place where the error was found, from 1.
    qint64 lineNumber() const;

    void raiseError(const QString &message);

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
        bool hasReferences;
    };

    Token fail(const QString &message);
    bool validateDocument();
    void readDeclaration();
    Token readStartTag();
    Token readEndTag();
    bool readName(std::string_view *name);
    void skipSpace();
    bool startsWith(std::string_view s) const;
    // Checks the references in raw text; true when it holds any.
    bool checkReferences(std::string_view raw, bool *hasReferences);
    static void appendDecoded(std::string_view raw, std::string &out);
    static void appendLineNormalized(std::string_view raw, std::string &out);
    void setName(std::string_view qualified);
    static std::string_view localPart(std::string_view qualified);
    // Whether the end tag of the innermost open element starts at `p`.
    bool atEndTagOfOpenElement(size_t p) const;
    // Ends the innermost open element: an EndElement token.
    void closeOpenElement();

    std::string_view data_;
    size_t pos_ = 0;
    size_t errorPos_ = 0;
    bool utf8_ = true;
    bool rootSeen_ = false;
    bool pendingEnd_ = false;
    bool nameHadColon_ = false;  // a name read since the start tag began held ":"
    bool failed_ = false;
    Token token_ = Token::EndOfDocument;
    std::string_view localName_;
    std::string_view text_;
    bool textHasReferences_ = false;
    struct OpenElement {
        std::string_view name;  // as written, with its prefix
        std::string_view localName;
        size_t prefixesBefore;  // prefixes_.size() before its own declarations
    };
    static constexpr size_t kMaxDepth = 256;
    // The open elements, innermost last; readStartTag refuses to open more
    // than kMaxDepth. An array of its own: one element opens per tag.
    class OpenElements {
    public:
        bool empty() const { return count_ == 0; }
        size_t size() const { return count_; }
        const OpenElement &back() const { return items_[count_ - 1]; }
        void pop_back() { --count_; }
        void push_back(std::string_view name, std::string_view localName, size_t prefixesBefore) {
            items_[count_].name = name;
            items_[count_].localName = localName;
            items_[count_].prefixesBefore = prefixesBefore;
            ++count_;
        }

    private:
        std::array<OpenElement, kMaxDepth> items_;
        size_t count_ = 0;
    };
    bool prefixDeclared(std::string_view prefix) const;

    OpenElements open_;
    std::vector<std::string_view> prefixes_;  // namespace prefixes declared by the open elements
    std::vector<Attribute> attributes_;
    QString error_;
};

}  // namespace orrin
