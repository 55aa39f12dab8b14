/*
 * Builds JsonValue trees from JSON bytes by recursive descent, with one cursor that only moves
 * forward. Each reader expects the spaces before it to be skipped already and leaves the cursor
 * just past what it read. On a failure it returns false with the cursor where reading stopped, and
 * its callers return at once, up to the entry of the pass, which drops the half-built tree and
 * reports the reason and offset. Given a callback and a top-level array, elements are built and
 * handed over one at a time, so the whole list is never held as a tree. A tree can also be copied
 * from a QJsonValue, and lookups answer absent keys and unfit numbers with fallbacks instead of
 * errors.
 */
#include "json_value.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <charconv>
#include <cmath>
#include <limits>

namespace quillmere::styles {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One pass over the bytes: strings without escapes become text in one conversion, and every
// failure stops the pass with its reason and place.
class Parser {
public:
    // Keeps pointers into the caller's bytes and copies nothing, so the bytes must outlive the
    // parser. No terminating zero is needed, as reads are checked against end_.
    explicit Parser(QByteArrayView json)
        : begin_(json.data())
        , p_(begin_)
        , end_(begin_ + json.size())
    {
    }

    // An array's elements are handed to `take` one by one as they are read, and the array is
    // returned empty.
    JsonParse run(const std::function<void(const JsonValue&)>& take)
    {
        JsonParse out;
        skipSpace();
        // Without a callback, or where the document is no array, the whole document is built as
        // one tree and the callback is never called. With one, elements read before an error have
        // already been handed over when the error is reported, so a caller must look at the result
        // before it relies on them.
        bool ok = take && at('[') ? elements(out.value, take) : value(out.value, 0);
        if (ok) {
            skipSpace();
            ok = p_ == end_ || fail(u"garbage at the end of the document");
        }
        if (!ok) {
            out.value = {};
            out.error = error_;
            out.offset = p_ - begin_;
        }
        return out;
    }

private:
    // Leaves p_ alone, since run() takes the reported offset from it.
    bool fail(const char16_t* why)
    {
        error_ = QString::fromUtf16(why);
        return false;
    }

    void skipSpace()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    bool at(char c) const { return p_ < end_ && *p_ == c; }

    // `depth` counts the containers already open around this value. `into` may be half filled when
    // this returns false.
    bool value(JsonValue& into, int depth)
    {
        if (p_ == end_)
            return fail(u"a value is missing");
        switch (*p_) {
        case '{':
            return object(into, depth + 1);
        case '[':
            return array(into, depth + 1);
        case '"':
            into.kind = JsonValue::String;
            return string(into.text);
        case 't':
            into.kind = JsonValue::Bool;
            into.boolean = true;
            return word("true");
        case 'f':
            into.kind = JsonValue::Bool;
            return word("false");
        case 'n':
            into.kind = JsonValue::Null;
            return word("null");
        default:
            return number(into);
        }
    }

    // Near the end the view is cut to the bytes left, so "tru" compares unequal without a read
    // past the end. What follows the word is left to the caller: in "[truex]" the word is taken
    // and the container then fails at the "x".
    bool word(QByteArrayView expected)
    {
        if (QByteArrayView(p_, std::min<qsizetype>(end_ - p_, expected.size())) != expected)
            return fail(u"an illegal value");
        p_ += expected.size();
        return true;
    }

    // The elements of an array or the members of an object, each read by `element`, up to the
    // closing bracket or brace.
    template <typename ReadElement>
    bool container(JsonValue& into, JsonValue::Kind kind, int depth, char close,
                   const char16_t* unclosed, ReadElement element)
    {
        // The outermost container has depth 1, so kMaxJsonDepth levels are taken and one more is
        // refused. The bound also limits how deep the recursion can use the stack.
        if (depth > kMaxJsonDepth)
            return fail(u"too deeply nested");
        into.kind = kind;
        ++p_;
        skipSpace();
        if (at(close)) {
            ++p_;
            return true;
        }
        for (;;) {
            skipSpace();
            if (!element())
                return false;
            skipSpace();
            if (at(',')) {
                // A closing bracket is not looked for after a comma, so "[1,]" fails in `element`,
                // which finds no value there.
                ++p_;
                continue;
            }
            if (at(close)) {
                ++p_;
                return true;
            }
            return fail(unclosed);
        }
    }

    bool object(JsonValue& into, int depth)
    {
        return container(into, JsonValue::Object, depth, '}',
                         u"a comma or closing brace is missing", [&] {
                             if (!at('"'))
                                 return fail(u"a member's name is missing");
                             QString key;
                             if (!memberName(key))
                                 return false;
                             skipSpace();
                             if (!at(':'))
                                 return fail(u"a colon is missing");
                             ++p_;
                             skipSpace();
                             // The member is added first and its value is read in place. The
                             // reference stays good because nested values grow their own vectors,
                             // and this one grows again only after value() returns. A repeated
                             // name is kept as a further member.
                             into.members.push_back({std::move(key), {}});
                             return value(into.members.back().value, depth);
                         });
    }

    bool array(JsonValue& into, int depth)
    {
        return container(into, JsonValue::Array, depth, ']',
                         u"a comma or closing bracket is missing", [&] {
                             into.elements.emplace_back();
                             return value(into.elements.back(), depth);
                         });
    }

    bool elements(JsonValue& into, const std::function<void(const JsonValue&)>& take)
    {
        // Starts at depth 1, as array() would for a top-level list, so the nesting bound is the
        // same with and without a callback.
        return container(into, JsonValue::Array, 1, ']', u"a comma or closing bracket is missing",
                         [&] {
                             // A fresh value for each element, gone after the call: `take` must
                             // copy what it wants to keep.
                             JsonValue element;
                             if (!value(element, 1))
                                 return false;
                             take(element);
                             return true;
                         });
    }

    bool hex4(char16_t& unit)
    {
        if (end_ - p_ < 4)
            return fail(u"an illegal escape");
        unit = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = *p_++;
            const int digit = isDigit(c)             ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return fail(u"an illegal escape");
            // Each digit shifts the earlier ones up by four bits: "00e9" gives 0, 0, 14, then 14 *
            // 16 + 9 = 233.
            unit = char16_t(unit * 16 + digit);
        }
        return true;
    }

    // Every item repeats the same few member names: each is converted once and then shared.
    bool memberName(QString& out)
    {
        const char* start = p_ + 1;
        const char* close = start;
        // The cast matters where char is signed: bytes of 0x80 and up would otherwise be negative
        // and pass for control characters.
        while (close < end_ && *close != '"' && *close != '\\' && uchar(*close) >= 0x20)
            ++close;
        // Names with escapes, long ones and broken ones take the general path. p_ still stands on
        // the opening quote here, as string() requires.
        if (close == end_ || *close != '"' || close - start > kMaxSharedName)
            return string(out);
        // Looks the name up without copying its bytes; only a name not seen before gets a key that
        // owns them.
        const QByteArray bytes = QByteArray::fromRawData(start, close - start);
        auto known = names_.constFind(bytes);
        if (known == names_.constEnd())
            known = names_.insert(QByteArray(start, close - start), QString::fromUtf8(bytes));
        out = *known;
        p_ = close + 1;
        return true;
    }

    bool string(QString& out)
    {
        ++p_;
        const char* start = p_;
        while (p_ < end_ && *p_ != '"' && *p_ != '\\' && uchar(*p_) >= 0x20)
            ++p_;
        if (at('"')) {
            out = QString::fromUtf8(start, p_ - start);
            ++p_;
            return true;
        }
        // Escapes: the text is put together piece by piece.
        out = QString::fromUtf8(start, p_ - start);
        // Runs are cut only at quotes, backslashes and control characters, which are single bytes
        // in UTF-8, so no character is split between two conversions.
        for (;;) {
            if (p_ == end_)
                return fail(u"an unterminated string");
            const char c = *p_;
            if (c == '"') {
                ++p_;
                return true;
            }
            if (uchar(c) < 0x20)
                return fail(u"a control character in a string");
            if (c != '\\') {
                const char* run = p_;
                while (p_ < end_ && *p_ != '"' && *p_ != '\\' && uchar(*p_) >= 0x20)
                    ++p_;
                out += QString::fromUtf8(run, p_ - run);
                continue;
            }
            if (++p_ == end_)
                return fail(u"an unterminated string");
            const char e = *p_++;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += QChar(char16_t(e));
                break;
            case 'b':
                out += u'\b';
                break;
            case 'f':
                out += u'\f';
                break;
            case 'n':
                out += u'\n';
                break;
            case 'r':
                out += u'\r';
                break;
            case 't':
                out += u'\t';
                break;
            case 'u': {
                // Surrogate pairs arrive as two escapes, each one UTF-16 unit of the text.
                char16_t unit = 0;
                if (!hex4(unit))
                    return false;
                out += QChar(unit);
                break;
            }
            default:
                return fail(u"an illegal escape");
            }
        }
    }

    bool number(JsonValue& into)
    {
        const char* start = p_;
        if (at('-'))
            ++p_;
        // Checked before from_chars, which would also take words such as "inf" and "nan".
        if (!(p_ < end_ && isDigit(*p_)))
            return fail(u"an illegal value");
        while (p_ < end_ && isDigit(*p_))
            ++p_;
        if (at('.')) {
            ++p_;
            if (!(p_ < end_ && isDigit(*p_)))
                return fail(u"an illegal number");
            while (p_ < end_ && isDigit(*p_))
                ++p_;
        }
        bool negativeExponent = false;
        if (at('e') || at('E')) {
            ++p_;
            negativeExponent = at('-');
            if (at('+') || at('-'))
                ++p_;
            if (!(p_ < end_ && isDigit(*p_)))
                return fail(u"an illegal number");
            while (p_ < end_ && isDigit(*p_))
                ++p_;
        }
        into.kind = JsonValue::Number;
        const auto [end, ec] = std::from_chars(start, p_, into.number);
        // from_chars leaves the number untouched when it is out of range, so it is set here:
        // "1e-400" becomes 0.0 and "-1e400" minus infinity.
        if (ec == std::errc::result_out_of_range) {
            // Too large is infinite, too small is nothing.
            const double huge = std::numeric_limits<double>::infinity();
            into.number = negativeExponent ? 0.0 : *start == '-' ? -huge : huge;
        }
        return end == p_ || ec == std::errc::result_out_of_range || fail(u"an illegal number");
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    QString error_;
    // In bytes, not characters; it keeps unusually long names out of the table.
    static constexpr qsizetype kMaxSharedName = 64;
    QHash<QByteArray, QString> names_;
};

}  // namespace

const JsonValue& JsonValue::value(QStringView key) const
{
    static const JsonValue missing;
    // Searched from the back, so the last of several members with the same name wins. An absent
    // key, or a value that is no object, gives the shared `missing`, so lookups can be chained
    // without checks.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->key == key)
            return it->value;
    return missing;
}

int JsonValue::toInt() const
{
    // Fractions, infinities and numbers beyond the bound give 0, which a caller can't tell from a
    // real zero: 2.0 gives 2, 2.5 gives 0. The range is tested before the cast, because converting
    // a double that doesn't fit an int is undefined.
    if (kind != Number || std::trunc(number) != number
        || std::abs(number) > double(std::numeric_limits<int>::max()))
        return 0;
    return int(number);
}

JsonParse parseJsonElements(QByteArrayView json,
                            const std::function<void(const JsonValue&)>& element)
{
    return Parser(json).run(element);
}

JsonValue fromQJson(const QJsonValue& value)
{
    JsonValue out;
    switch (value.type()) {
    case QJsonValue::Null:
        out.kind = JsonValue::Null;
        break;
    case QJsonValue::Bool:
        out.kind = JsonValue::Bool;
        out.boolean = value.toBool();
        break;
    case QJsonValue::Double:
        out.kind = JsonValue::Number;
        out.number = value.toDouble();
        break;
    case QJsonValue::String:
        out.kind = JsonValue::String;
        out.text = value.toString();
        break;
    case QJsonValue::Array: {
        out.kind = JsonValue::Array;
        const QJsonArray array = value.toArray();
        out.elements.reserve(size_t(array.size()));
        for (const QJsonValue& element : array)
            out.elements.push_back(fromQJson(element));
        break;
    }
    case QJsonValue::Object: {
        out.kind = JsonValue::Object;
        const QJsonObject object = value.toObject();
        out.members.reserve(size_t(object.size()));
        for (auto it = object.begin(); it != object.end(); ++it)
            out.members.push_back({it.key(), fromQJson(it.value())});
        break;
    }
    // An undefined value comes back as a default-constructed JsonValue, just as a failed lookup
    // does.
    case QJsonValue::Undefined:
        break;
    }
    return out;
}

}  // namespace quillmere::styles
