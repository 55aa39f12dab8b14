/*
 * Finds the byte ranges of the records in an XML document in one forward scan from '<' to '<',
 * without building a tree. A stack of open elements gives the depth, and an element that starts at
 * the format's recordDepth is a record. The elements open around the first record supply the head
 * and tail. Spans are offsets into the caller's bytes, while head and tail are copies. End tags
 * are not matched by name, so the document must already be known to be well-formed.
 */
#include "xml_records.h"

#include <algorithm>

namespace quillmere::interchange {
namespace {

// A head this long is not what a reference manager writes; such a file is read whole rather than
// copied into every record's document.
constexpr qsizetype kMaxHead = 64 * 1024;

// The name is a view into the scanned bytes, so an entry must not outlive them.
struct OpenElement {
    qsizetype start = 0;
    qsizetype end = 0;  // past its '>'
    QByteArrayView name;
};

// The '>' that ends the markup starting at `from`, past any quoted attribute value.
qsizetype endOfMarkup(QByteArrayView xml, qsizetype from)
{
    // Holds the quote that opened the current value, or 0 outside one. The '>' in a="x>y" is
    // passed over, and so is an apostrophe between double quotes.
    char quote = 0;
    for (qsizetype i = from; i < xml.size(); ++i) {
        const char c = xml[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return -1;
}

// Stopping at '/' makes <r/> give r. A namespace prefix stays part of the name.
QByteArrayView nameAt(QByteArrayView xml, qsizetype from)
{
    qsizetype end = from;
    while (end < xml.size() && !QByteArrayView(" \t\r\n/>").contains(xml[end]))
        ++end;
    return xml.sliced(from, end - from);
}

bool isCollection(QByteArrayView root, const InterchangeFormat& format)
{
    return std::any_of(format.collections.begin(), format.collections.end(), [&](QStringView name) {
        return !name.isEmpty() && name == QLatin1StringView(root);
    });
}

// The end of a comment, section or instruction that starts at `from`: past `close`, or -1.
qsizetype pastClose(QByteArrayView xml, qsizetype from, QByteArrayView close)
{
    const qsizetype found = xml.indexOf(close, from);
    return found < 0 ? -1 : found + close.size();
}

}  // namespace

std::optional<XmlRecords> xmlRecords(QByteArrayView xml, const InterchangeFormat& format)
{
    XmlRecords records;
    QList<OpenElement> open;
    QByteArrayView declaration;
    bool rootSeen = false;
    bool headKnown = false;
    qsizetype at = 0;
    qsizetype lt;
    while ((lt = xml.indexOf('<', at)) >= 0) {
        const QByteArrayView rest = xml.sliced(lt);
        qsizetype next;
        if (rest.startsWith("<!--")) {
            // The search starts behind the opening characters, so that their own dashes cannot
            // count towards the closing "-->".
            next = pastClose(xml, lt + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            next = pastClose(xml, lt + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            next = pastClose(xml, lt + 2, "?>");
            if (lt == 0 && rest.startsWith("<?xml") && next > 0)
                declaration = xml.first(next);
        } else {
            const qsizetype gt = endOfMarkup(xml, lt);
            if (gt < 0)
                return std::nullopt;
            next = gt + 1;
            if (rest.startsWith("</")) {
                if (open.isEmpty())
                    return std::nullopt;
                open.removeLast();
                // After the pop the stack is as deep as when the element opened, so reaching
                // recordDepth means the latest record has just ended.
                if (open.size() == format.recordDepth && !records.spans.isEmpty())
                    records.spans.last().second = next;
            } else if (!rest.startsWith("<!")) {
                const QByteArrayView name = nameAt(xml, lt + 1);
                if (!rootSeen && !isCollection(name, format))
                    return std::nullopt;
                rootSeen = true;
                // An empty element has no end tag to pop it, so it must not go on the stack.
                const bool closed = xml[gt - 1] == '/';
                const bool record = open.size() == format.recordDepth;
                if (record && !headKnown) {
                    // The elements around the first record are the head of every record's.
                    records.head = declaration.toByteArray();
                    // The stack runs from the outermost element inwards. Appending start tags and
                    // prepending end tags makes <a><b> in the head meet </b></a> in the tail.
                    for (const OpenElement& element : open) {
                        records.head += xml.sliced(element.start, element.end - element.start);
                        records.tail.prepend("</" + element.name.toByteArray() + ">");
                    }
                    headKnown = true;
                }
                // The end stays -1 until the end tag fills it in. With recordDepth 1, <s><r/></s>
                // gives the finished span 3 to 7 at once.
                if (record)
                    records.spans.append({lt, closed ? next : -1});
                if (!closed)
                    open.append({lt, next, name});
            }
        }
        // pastClose found no end. Going on with -1 would make indexOf start again from the last
        // byte.
        if (next < 0)
            return std::nullopt;
        at = next;
    }
    // A span still at -1 belongs to a record whose end tag never came.
    const bool allClosed = std::all_of(records.spans.begin(), records.spans.end(),
                                       [](const auto& span) { return span.second > 0; });
    if (records.spans.isEmpty() || !allClosed || records.head.size() > kMaxHead)
        return std::nullopt;
    return records;
}

}  // namespace quillmere::interchange
