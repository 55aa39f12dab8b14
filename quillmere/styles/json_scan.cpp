#include "json_scan.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <optional>

namespace quillmere::styles {
namespace {

// A recursive reader of JSON that keeps nothing but where the items lie. What it takes is what
// Qt's reader takes: a byte order mark before the document, control characters and unknown
// escapes in strings, "1." as a number; and what Qt refuses, it refuses: invalid UTF-8, a
// leading zero before more digits, nesting past Qt's bound.
class Scanner {
public:
    explicit Scanner(QByteArrayView json)
        : json_(json)
    {
    }

    ItemScan scan()
    {
        ItemScan out;
        if (json_.startsWith("\xEF\xBB\xBF"))
            at_ = 3;
        skipSpace();
        if (peek() == '[') {
            out.isList = true;
            if (!array(0, &out.items))
                return failed();
        } else if (peek() == '{') {
            std::optional<std::vector<ScannedItem>> wrapped;
            if (!object(0, nullptr, &wrapped))
                return failed();
            out.isList = wrapped.has_value();
            if (wrapped)
                out.items = std::move(*wrapped);
        } else {
            fail("illegal value");
            return failed();
        }
        skipSpace();
        if (at_ != json_.size()) {
            fail("garbage at the end of the document");
            return failed();
        }
        return out;
    }

private:
    int peek() const { return at_ < json_.size() ? static_cast<unsigned char>(json_[at_]) : -1; }
    void skipSpace()
    {
        while (at_ < json_.size()
               && (json_[at_] == ' ' || json_[at_] == '\t' || json_[at_] == '\n'
                   || json_[at_] == '\r'))
            ++at_;
    }
    bool fail(const char* what)
    {
        if (!error_)
            error_ = what;
        return false;
    }
    ItemScan failed() const
    {
        ItemScan out;
        out.error = QStringLiteral("%1 at offset %2").arg(QLatin1String(error_)).arg(at_);
        return out;
    }

    bool value(int depth)
    {
        switch (peek()) {
        case '{':
            return object(depth, nullptr, nullptr);
        case '[':
            return array(depth, nullptr);
        case '"':
            return string(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
        }
    }

    bool literal(const char* word)
    {
        const QByteArrayView w(word);
        if (json_.sliced(at_).startsWith(w)) {
            at_ += w.size();
            return true;
        }
        return fail("illegal value");
    }

    bool digits()
    {
        const qsizetype from = at_;
        while (peek() >= '0' && peek() <= '9')
            ++at_;
        return at_ > from;
    }

    bool number()
    {
        if (peek() == '-')
            ++at_;
        if (peek() == '0') {
            ++at_;
            if (peek() >= '0' && peek() <= '9')
                return fail("missing value separator");
        } else if (!digits()) {
            return fail(at_ > 0 && json_[at_ - 1] == '-' ? "illegal number" : "illegal value");
        }
        if (peek() == '.') {
            ++at_;
            digits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-')
                ++at_;
            if (!digits())
                return fail("illegal number");
        }
        return true;
    }

    static bool isHex(int c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    // One character of UTF-8 past its first byte `lead`: shortest form, no surrogate, at most
    // U+10FFFF.
    bool utf8(unsigned char lead)
    {
        int more = 0;
        char32_t c = 0, least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            c = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            c = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            c = lead & 0x07;
            least = 0x10000;
        } else {
            return fail("invalid UTF8 string");
        }
        for (int k = 0; k < more; ++k) {
            const int b = peek();
            if (b < 0x80 || b > 0xBF)
                return fail("invalid UTF8 string");
            c = (c << 6) | char32_t(b & 0x3F);
            ++at_;
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return fail("invalid UTF8 string");
        return true;
    }

    // A string; where `escaped` is given, whether it holds an escape.
    bool string(bool* escaped)
    {
        ++at_;  // the opening quote
        for (;;) {
            const int c = peek();
            if (c < 0)
                return fail("unterminated string");
            ++at_;
            if (c == '"')
                return true;
            if (c == '\\') {
                if (escaped)
                    *escaped = true;
                const int e = peek();
                if (e < 0)
                    return fail("unterminated string");
                ++at_;
                if (e == 'u') {
                    for (int k = 0; k < 4; ++k, ++at_)
                        if (!isHex(peek()))
                            return fail("invalid escape sequence");
                }
            } else if (c >= 0x80 && !utf8(static_cast<unsigned char>(c))) {
                return false;
            }
        }
    }

    // Steps over an array's or object's opening bracket: whether it closes at once, or nothing
    // where it is nested too deeply.
    std::optional<bool> open(int depth, char close)
    {
        if (depth >= kMaxJsonDepth) {
            fail("too deeply nested document");
            return std::nullopt;
        }
        ++at_;
        skipSpace();
        if (peek() != close)
            return false;
        ++at_;
        return true;
    }

    // An array; where `items` is given, the top-level list, each element noted.
    bool array(int depth, std::vector<ScannedItem>* items)
    {
        if (const std::optional<bool> empty = open(depth, ']'); !empty || *empty)
            return empty.has_value();
        for (;;) {
            skipSpace();
            ScannedItem item;
            item.offset = at_;
            item.isObject = peek() == '{';
            if (item.isObject && items ? !object(depth + 1, &item, nullptr) : !value(depth + 1))
                return false;
            item.size = at_ - item.offset;
            if (items)
                items->push_back(item);
            skipSpace();
            if (peek() == ',') {
                ++at_;
                skipSpace();
                if (peek() == ']')
                    return fail("value is missing after a comma");
                continue;
            }
            if (peek() == ']') {
                ++at_;
                return true;
            }
            return fail("missing value separator");
        }
    }

    // An object; where `item` is given, a listed item whose "id" is noted; where `wrapped` is
    // given, the document itself, whose "items" list is noted.
    bool object(int depth, ScannedItem* item, std::optional<std::vector<ScannedItem>>* wrapped)
    {
        if (const std::optional<bool> empty = open(depth, '}'); !empty || *empty)
            return empty.has_value();
        for (;;) {
            skipSpace();
            if (peek() != '"')
                return fail("missing name");
            const qsizetype keyStart = at_;
            bool escaped = false;
            if (!string(&escaped))
                return false;
            const QByteArrayView raw = json_.sliced(keyStart, at_ - keyStart);
            const bool isItems = raw == "\"items\"" || (escaped && unescapedKey(raw) == u"items");
            const bool isId = raw == "\"id\"" || (escaped && unescapedKey(raw) == u"id");
            skipSpace();
            if (peek() != ':')
                return fail("missing name separator");
            ++at_;
            skipSpace();
            const qsizetype valueStart = at_;
            if (wrapped && isItems && peek() == '[') {
                std::vector<ScannedItem> listed;
                if (!array(depth + 1, &listed))
                    return false;
                *wrapped = std::move(listed);
            } else {
                // A later "items" that is no list leaves the document no list, as in Qt's.
                if (wrapped && isItems)
                    wrapped->reset();
                if (!value(depth + 1))
                    return false;
            }
            if (item && isId) {
                item->idOffset = valueStart;
                item->idSize = at_ - valueStart;
            }
            skipSpace();
            if (peek() == ',') {
                ++at_;
                continue;
            }
            if (peek() == '}') {
                ++at_;
                return true;
            }
            return fail("missing value separator");
        }
    }

    // A key written with escapes ("\u0069d"), as its text; such keys are rare.
    static QString unescapedKey(QByteArrayView key)
    {
        const QByteArray wrapped = '[' + key.toByteArray() + ']';
        return QJsonDocument::fromJson(wrapped).array().at(0).toString();
    }

    QByteArrayView json_;
    qsizetype at_ = 0;
    const char* error_ = nullptr;
};

}  // namespace

ItemScan scanItemList(QByteArrayView json) { return Scanner(json).scan(); }

}  // namespace quillmere::styles
