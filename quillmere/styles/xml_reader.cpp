/*
 * Reads UTF-8 XML as a stream of tokens, one for each call of next(), which hands markup to the
 * tag readers and the rest to readCharacters. Element names, raw text and the stack of open
 * elements are slices of the input, so those bytes must outlive the reader; QStrings are made only
 * for names, attribute values and text that is asked for. The first error ends the reading: fail()
 * keeps the message and the place, moves to the end of the data and returns Invalid. Short names
 * and values go through a small pool, so that repeated ones share one string.
 */
#include "xml_reader.h"

#include "xml_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace quillmere::styles {
namespace {

// Must stay a power of two: slots are found by masking with kPoolSlots - 1. Half of them at most
// are ever filled.
constexpr size_t kPoolSlots = 1024;
static_assert((kPoolSlots & (kPoolSlots - 1)) == 0, "the slot index is masked");
// Values repeat too ("true", "short", ", ", variable names); long ones are mostly unique.
constexpr qsizetype kMaxPooledBytes = 24;

// Names are read byte by byte: a table answers for each byte at once.
enum : std::uint8_t { kNameStart = 1, kNameChar = 2 };
// Every starting byte may also stand inside a name, so 'a' maps to 3, '7' to 2 and a space to 0.
// Bytes from 0x80 up count as letters, which lets names in other scripts through without decoding
// them.
constexpr std::array<std::uint8_t, 256> kNameBytes = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool start =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        const bool inside = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        table[size_t(c)] = (start ? kNameStart : 0) | (inside ? kNameChar : 0);
    }
    return table;
}();

// The cast matters where char is signed: a byte such as 0xC3 would otherwise be a negative index.
bool isNameStart(char c) { return kNameBytes[static_cast<unsigned char>(c)] & kNameStart; }
bool isNameChar(char c) { return kNameBytes[static_cast<unsigned char>(c)] & kNameChar; }

// Byte views compared inline: most differ in length, the rest are a few bytes long.
bool same(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0;
}

// The test for empty comes first because memchr must not be given a null pointer, even with a
// length of 0.
bool has(QByteArrayView bytes, char c)
{
    return !bytes.isEmpty() && std::memchr(bytes.data(), c, size_t(bytes.size())) != nullptr;
}

// The pooled names and values differ in length or in their ends or middle far more often than
// not; a full compare settles the rest.
size_t hashOf(QByteArrayView bytes)
{
    const auto at = [&](qsizetype i) { return size_t(static_cast<unsigned char>(bytes[i])); };
    const qsizetype n = bytes.size();
    return size_t(n) * 131 + at(0) * 31 + at(n / 2) * 7 + at(n - 1);
}

struct SkippedMarkup {
    const char* open;
    const char* close;
    const char* what;
};
constexpr SkippedMarkup kSkipped[] = {
    {"<!--", "-->", "a comment"},
    {"<?", "?>", "a processing instruction"},
};

}  // namespace

// An encoding that cannot be read is only noted here; the first call of next() reports it. No
// declared encoding counts as UTF-8.
XmlReader::XmlReader(QByteArrayView data)
    : data_(data)
    , pool_(kPoolSlots)
{
    // A byte order mark says nothing a UTF-8 file needs.
    if (data_.startsWith("\xEF\xBB\xBF"))
        pos_ = countedTo_ = 3;
    const QByteArrayView declared = declaredEncoding(data_.sliced(pos_));
    if (data_.startsWith("\xFF\xFE") || data_.startsWith("\xFE\xFF"))
        encodingError_ = QStringLiteral("the file is UTF-16: only UTF-8 is read");
    else if (!declared.isEmpty() && declared.compare("utf-8", Qt::CaseInsensitive) != 0)
        encodingError_ = QStringLiteral("the file is declared %1: only UTF-8 is read")
                             .arg(QString::fromLatin1(declared));
}

int XmlReader::line() const
{
    // Counted only when asked, and tokens are read forwards: each byte is counted once.
    const qsizetype pos = tokenStart_;
    // The start of the token can lie before the counted part, as when a byte order mark has moved
    // countedTo_ and nothing has been read yet.
    if (pos < countedTo_)
        return countedLine_;
    const char* p = data_.data() + countedTo_;
    const char* end = data_.data() + pos;
    while ((p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))) != nullptr) {
        ++countedLine_;
        ++p;
    }
    countedTo_ = pos;
    return countedLine_;
}

XmlReader::Token XmlReader::fail(const QString& what)
{
    // Taken before pos_ jumps to the end, so that line() gives the place of the error and not the
    // last line.
    tokenStart_ = std::min(pos_, data_.size());
    error_ = what;
    pos_ = data_.size();
    // With elements still open, the next call of next() would report the end of the file inside
    // them as a second error.
    open_.clear();
    return Invalid;
}

void XmlReader::skipSpace()
{
    while (pos_ < data_.size() && isXmlSpace(data_[pos_]))
        ++pos_;
}

// Leaves pos_ alone when the terminator is missing, so the error points to where the unclosed part
// began and not to the end of the file.
bool XmlReader::skipPast(QByteArrayView terminator)
{
    const std::string_view rest(data_.data() + pos_, size_t(data_.size() - pos_));
    const size_t at = rest.find(std::string_view(terminator.data(), size_t(terminator.size())));
    if (at == std::string_view::npos)
        return false;
    pos_ += qsizetype(at) + terminator.size();
    return true;
}

// Empty means that no name starts here, and then pos_ has not moved.
QByteArrayView XmlReader::readName()
{
    const qsizetype start = pos_;
    if (pos_ >= data_.size() || !isNameStart(data_[pos_]))
        return {};
    while (pos_ < data_.size() && isNameChar(data_[pos_]))
        ++pos_;
    return data_.sliced(start, pos_ - start);
}

QString XmlReader::intern(QByteArrayView bytes)
{
    // Stopping at half full keeps empty slots in the table, and the probing below needs one to end
    // on when the bytes are new. From then on strings are decoded afresh, even those already
    // pooled.
    if (bytes.isEmpty() || bytes.size() > kMaxPooledBytes || pooled_ >= kPoolSlots / 2)
        return QString::fromUtf8(bytes);
    size_t slot = hashOf(bytes) & (kPoolSlots - 1);
    for (;;) {
        Pooled& entry = pool_[slot];
        if (entry.bytes.isNull()) {
            entry.bytes = bytes;
            entry.text = QString::fromUtf8(bytes);
            ++pooled_;
            return entry.text;
        }
        if (same(entry.bytes, bytes))
            return entry.text;
        // Another string holds this slot: try the next one, wrapping from the last to the first.
        slot = (slot + 1) & (kPoolSlots - 1);
    }
}

bool XmlReader::isWhitespace() const
{
    // CDATA is text put there on purpose, so it does not count as whitespace even if it is blank.
    if (cdata_)
        return false;
    for (const char c : characters_)
        if (!isXmlSpace(c))
            return false;
    return true;
}

QString XmlReader::text() const
{
    // CDATA is taken literally: an ampersand in it begins no reference. Other text needs decoding
    // only for references and carriage returns.
    if (cdata_ || (!has(characters_, '&') && !has(characters_, '\r')))
        return QString::fromUtf8(characters_);
    return decodedText(characters_, false).value_or(QString());
}

XmlReader::Token XmlReader::next()
{
    if (!encodingError_.isEmpty())
        return fail(std::exchange(encodingError_, {}));
    // The second half of a self-closing tag, with name_ still set from its start. It must come
    // before the test for the end of the data, or a self-closing root at the very end would lose
    // its EndElement.
    if (pendingEnd_) {
        pendingEnd_ = false;
        return EndElement;
    }
    for (;;) {
        if (pos_ >= data_.size()) {
            if (!open_.empty())
                return fail(QStringLiteral("the file ends inside <%1>")
                                .arg(QString::fromUtf8(open_.back())));
            return EndDocument;
        }
        // Comments, processing instructions, the DOCTYPE and the whitespace around the root
        // element yield no token.
        tokenStart_ = pos_;
        if (const std::optional<Token> token = data_[pos_] == '<' ? readMarkup() : readCharacters())
            return *token;
    }
}

std::optional<XmlReader::Token> XmlReader::readCharacters()
{
    const char* begin = data_.data() + pos_;
    const auto* end =
        static_cast<const char*>(std::memchr(begin, '<', size_t(data_.size() - pos_)));
    characters_ = data_.sliced(pos_, end ? end - begin : data_.size() - pos_);
    // Has to be cleared before isWhitespace() is asked, which would otherwise answer for the CDATA
    // section read earlier.
    cdata_ = false;
    // Outside the root only whitespace may stand; the error is where the text begins.
    if (open_.empty() && !isWhitespace())
        return fail(QStringLiteral("text outside the root element"));
    pos_ += characters_.size();
    // Decoded here only to find bad references while an error can still be returned; text() has no
    // way to report one.
    if (has(characters_, '&') && !decodedText(characters_, false))
        return fail(QStringLiteral("an unknown entity or character reference"));
    if (open_.empty())
        return std::nullopt;
    return Characters;
}

std::optional<XmlReader::Token> XmlReader::readMarkup()
{
    const QByteArrayView rest = data_.sliced(pos_);
    // Most markup is tags: the second byte tells them apart at once.
    const char second = rest.size() > 1 ? rest[1] : 0;
    if (second == '/')
        return readEndTag();
    if (second != '!' && second != '?')
        return readStartTag();
    // Comments and processing instructions yield nothing but must be closed.
    for (const auto& [open, close, what] : kSkipped) {
        if (rest.startsWith(open)) {
            pos_ += qsizetype(std::strlen(open));
            if (!skipPast(close))
                return fail(QStringLiteral("%1 is not closed").arg(QLatin1StringView(what)));
            return std::nullopt;
        }
    }
    if (rest.startsWith("<![CDATA[")) {
        const qsizetype start = pos_ + 9;
        pos_ = start;
        if (!skipPast("]]>"))
            return fail(QStringLiteral("a CDATA section is not closed"));
        if (open_.empty())
            return fail(QStringLiteral("text outside the root element"));
        // pos_ is now behind the terminator, whose 3 bytes are left out of the text.
        characters_ = data_.sliced(start, pos_ - 3 - start);
        cdata_ = true;
        return Characters;
    }
    if (rest.startsWith("<!DOCTYPE")) {
        if (open_.size() || rootClosed_)
            return fail(QStringLiteral("a DOCTYPE after the root element began"));
        // Skipped whole, internal subset included.
        int brackets = 0;
        // A '>' inside the square brackets only closes a declaration of the internal subset; the
        // one that ends the DOCTYPE comes when the brackets are balanced.
        for (pos_ += 9; pos_ < data_.size(); ++pos_) {
            const char c = data_[pos_];
            if (c == '[')
                ++brackets;
            else if (c == ']')
                --brackets;
            else if (c == '>' && brackets <= 0)
                break;
        }
        if (pos_ >= data_.size())
            return fail(QStringLiteral("the DOCTYPE is not closed"));
        ++pos_;
        return std::nullopt;
    }
    return fail(QStringLiteral("'<!' that begins no comment, CDATA section or DOCTYPE"));
}

XmlReader::Token XmlReader::readStartTag()
{
    ++pos_;
    const QByteArrayView name = readName();
    if (name.isEmpty())
        return fail(QStringLiteral("'<' that begins no element"));
    if (rootClosed_)
        return fail(QStringLiteral("a second root element"));
    // Checked before the element is opened, so open_ never grows beyond kMaxXmlDepth.
    if (open_.size() >= size_t(kMaxXmlDepth))
        return fail(QStringLiteral("elements nested too deeply"));
    name_ = intern(name);
    attributes_ = {};
    for (;;) {
        const qsizetype before = pos_;
        skipSpace();
        if (pos_ >= data_.size())
            return fail(QStringLiteral("the file ends inside the tag <%1>").arg(name_));
        const char c = data_[pos_];
        if (c == '>') {
            ++pos_;
            break;
        }
        if (c == '/') {
            if (pos_ + 1 >= data_.size() || data_[pos_ + 1] != '>')
                return fail(QStringLiteral("'/' inside the tag <%1>").arg(name_));
            pos_ += 2;
            pendingEnd_ = true;
            break;
        }
        // Neither '>' nor '/' needs a space before it, so both are handled first. An attribute
        // does: in a="1"b="2" nothing was skipped before b, and the tag is rejected.
        if (pos_ == before)
            return fail(QStringLiteral("attributes of <%1> run together").arg(name_));
        const QByteArrayView key = readName();
        if (key.isEmpty())
            return fail(QStringLiteral("a bad attribute name in <%1>").arg(name_));
        skipSpace();
        if (pos_ >= data_.size() || data_[pos_] != '=')
            return fail(
                QStringLiteral("the attribute %1 has no value").arg(QString::fromUtf8(key)));
        ++pos_;
        skipSpace();
        if (pos_ >= data_.size() || (data_[pos_] != '"' && data_[pos_] != '\''))
            return fail(
                QStringLiteral("the value of %1 is not quoted").arg(QString::fromUtf8(key)));
        // One pass to the closing quote, noting what needs more than a copy.
        const char quote = data_[pos_++];
        const qsizetype start = pos_;
        bool plain = true;
        while (pos_ < data_.size() && data_[pos_] != quote) {
            const char b = data_[pos_];
            if (b == '<')
                return fail(QStringLiteral("'<' in the value of %1").arg(QString::fromUtf8(key)));
            // Line breaks and tabs count as well as references, since XML turns them into spaces
            // in attribute values. Only plain values are pooled, as their bytes and their text
            // agree.
            plain = plain && b != '&' && b != '\n' && b != '\r' && b != '\t';
            ++pos_;
        }
        if (pos_ >= data_.size())
            return fail(
                QStringLiteral("the value of %1 is not closed").arg(QString::fromUtf8(key)));
        const QByteArrayView raw = data_.sliced(start, pos_ - start);
        ++pos_;
        QString value;
        if (plain) {
            value = intern(raw);
        } else if (auto text = decodedText(raw, true)) {
            value = std::move(*text);
        } else {
            return fail(QStringLiteral("an unknown entity or character reference"));
        }
        // Namespace declarations are not attributes: CSL has one namespace and no prefixes
        // but xml:.
        if (key == "xmlns" || key.startsWith("xmlns:"))
            continue;
        attributes_.append(intern(key), std::move(value));
    }
    if (const QString* repeated = attributes_.firstRepeated())
        return fail(QStringLiteral("the attribute %1 is given twice").arg(*repeated));
    // A self-closing element never enters open_: next() supplies its end without readEndTag. With
    // nothing else open it was the root, which is thereby closed.
    if (!pendingEnd_)
        open_.push_back(name);
    else if (open_.empty())
        rootClosed_ = true;
    return StartElement;
}

XmlReader::Token XmlReader::readEndTag()
{
    pos_ += 2;
    const QByteArrayView name = readName();
    skipSpace();
    if (name.isEmpty() || pos_ >= data_.size() || data_[pos_] != '>')
        return fail(QStringLiteral("a bad end tag"));
    ++pos_;
    if (open_.empty())
        return fail(QStringLiteral("an end tag without a start tag"));
    // The stack holds the raw bytes of each start tag's name, so the names are compared without
    // decoding either.
    if (!same(open_.back(), name))
        return fail(QStringLiteral("</%1> closes <%2>")
                        .arg(QString::fromUtf8(name), QString::fromUtf8(open_.back())));
    name_ = intern(name);
    open_.pop_back();
    if (open_.empty())
        rootClosed_ = true;
    return EndElement;
}

// Call it right after a StartElement; it reads on to the matching EndElement and takes that too. A
// self-closing element ends at the first token. A file cut short inside the element gives Invalid
// and so false, but with no element open next() would keep returning EndDocument and the depth
// would never fall.
bool XmlReader::skipElement()
{
    for (int depth = 1; depth > 0;) {
        const Token token = next();
        if (token == Invalid)
            return false;
        depth += token == StartElement ? 1 : token == EndElement ? -1 : 0;
    }
    return true;
}

}  // namespace quillmere::styles
