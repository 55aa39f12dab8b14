#pragma once

#include "xml_tree.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace quillmere::styles {

// Nesting deeper than this is refused: no style needs it and it bounds the recursion of those
// who read the elements.
inline constexpr int kMaxXmlDepth = 64;

// A pull reader for the XML that styles and locales are written in: UTF-8, elements,
// attributes, character data, the five named entities and character references, comments,
// CDATA sections, processing instructions and a DOCTYPE (skipped). Qt's general reader spends
// most of a style's loading time on what these files never use; this one walks the bytes once
// and shares the few dozen names and short values a file repeats thousands of times.
class XmlReader {
public:
    enum Token { StartElement, EndElement, Characters, EndDocument, Invalid };

    // `data` must outlive the reader.
    explicit XmlReader(QByteArrayView data);

    Token next();
    // After StartElement: reads past the element's end. False when the XML is bad.
    bool skipElement();

    // StartElement and EndElement: the element's name.
    const QString& name() const { return name_; }
    // StartElement: its attributes, to be taken once.
    Attributes takeAttributes() { return std::move(attributes_); }
    // Characters: whether they are whitespace alone, and the text itself, decoded on demand so
    // that the indentation between elements is never made into a string.
    bool isWhitespace() const;
    QString text() const;
    // The line the token starts on, or the line where the error was found.
    int line() const;
    // Invalid: what is wrong.
    const QString& error() const { return error_; }

private:
    struct Pooled {
        QByteArrayView bytes;  // within the data
        QString text;
    };

    Token fail(const QString& what);
    std::optional<Token> readMarkup();
    Token readStartTag();
    Token readEndTag();
    std::optional<Token> readCharacters();
    bool skipPast(QByteArrayView terminator);
    QByteArrayView readName();
    void skipSpace();
    QString intern(QByteArrayView bytes);

    QByteArrayView data_;
    qsizetype pos_ = 0;
    qsizetype tokenStart_ = 0;
    mutable qsizetype countedTo_ = 0;  // lines are counted up to here
    mutable int countedLine_ = 1;
    QString name_;
    Attributes attributes_;
    QByteArrayView characters_;
    bool cdata_ = false;
    bool pendingEnd_ = false;  // after <empty/>
    std::vector<QByteArrayView> open_;  // names of the open elements
    bool rootClosed_ = false;
    QString error_;
    QString encodingError_;  // told at the first token
    std::vector<Pooled> pool_;
    size_t pooled_ = 0;
};

}  // namespace quillmere::styles
