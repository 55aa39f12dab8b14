/*
 * Turns raw XML bytes into the text they stand for and finds the encoding an XML declaration
 * names. decodedText() copies plain runs whole and stops only where something must be replaced;
 * each reference goes through referenced(), whose zero makes the whole call return nothing.
 */
#include "xml_text.h"

namespace quillmere::styles {
namespace {

// The character an entity or character reference stands for, from the text between & and ;.
// Zero when it names none: these files declare no entities of their own.
char32_t referenced(QByteArrayView name)
{
    if (name == "amp")
        return u'&';
    if (name == "lt")
        return u'<';
    if (name == "gt")
        return u'>';
    if (name == "quot")
        return u'"';
    if (name == "apos")
        return u'\'';
    // The size test comes first so that name[0] and name[1] exist. The highest code, "#x10FFFF",
    // takes 8 characters, so the limit of 10 leaves room for two leading zeros.
    if (name.size() < 2 || name.size() > 10 || name[0] != '#')
        return 0;
    const bool hex = name[1] == 'x';
    char32_t code = 0;
    const QByteArrayView digits = name.sliced(hex ? 2 : 1);
    if (digits.isEmpty())
        return 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return 0;
        code = code * (hex ? 16 : 10) + char32_t(digit);
        // Tested after each digit, so the next multiplication by 16 cannot overflow 32 bits.
        // "#x41" goes 4, then 4 * 16 + 1 = 65, an A.
        if (code > 0x10FFFF)
            return 0;
    }
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD
                         || (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD)
                         || code >= 0x10000;
    return allowed ? code : 0;
}

}  // namespace

QByteArrayView declaredEncoding(QByteArrayView start)
{
    if (!start.startsWith("<?xml"))
        return {};
    const qsizetype end = start.indexOf("?>");
    const QByteArrayView declaration = start.first(end < 0 ? start.size() : end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = at + 8;
    while (i < declaration.size() && (isXmlSpace(declaration[i]) || declaration[i] == '='))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    // The value ends at the same kind of quote that opened it. The result is a view into `start`
    // and lives no longer than its bytes.
    const qsizetype close = declaration.indexOf(declaration[i], i + 1);
    return close < 0 ? QByteArrayView() : declaration.sliced(i + 1, close - i - 1);
}

std::optional<QString> decodedText(QByteArrayView raw, bool attribute)
{
    QString out;
    out.reserve(raw.size());
    qsizetype i = 0;
    while (i < raw.size()) {
        // The run stops only at ASCII bytes, which never occur inside a multi-byte UTF-8 sequence,
        // so no character is split between two conversions.
        qsizetype plain = i;
        while (plain < raw.size() && raw[plain] != '&' && raw[plain] != '\r'
               && !(attribute && (raw[plain] == '\n' || raw[plain] == '\t')))
            ++plain;
        out += QString::fromUtf8(raw.sliced(i, plain - i));
        if (plain == raw.size())
            break;
        const char c = raw[plain];
        i = plain + 1;
        if (c == '&') {
            const qsizetype semicolon = raw.indexOf(';', i);
            const char32_t code = semicolon < 0 ? 0 : referenced(raw.sliced(i, semicolon - i));
            if (code == 0)
                return std::nullopt;
            out += QStringView(QChar::fromUcs4(code));
            // Decoding goes on after the semicolon and never rereads what was written: "&amp;lt;"
            // gives "&lt;", not "<".
            i = semicolon + 1;
        } else {
            // Line ends read as \n; within an attribute every line end or tab is a space.
            if (c == '\r' && i < raw.size() && raw[i] == '\n')
                ++i;
            out += attribute ? u' ' : u'\n';
        }
    }
    return out;
}

}  // namespace quillmere::styles
