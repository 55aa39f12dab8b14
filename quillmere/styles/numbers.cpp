/*
 * Recognises numbers, ranges and lists in text values and rewrites them as ordinals, roman
 * numerals or page ranges with a shortened end. formatNumber and formatPageRange each answer plain
 * digits first and turn to regular expressions for the rest, passing on text they cannot read as a
 * number. Ranges are shortened on digit strings, compared place by place. Nothing is kept between
 * calls but constant patterns and tables.
 */
#include "numbers.h"

#include "locale.h"

#include <QRegularExpression>

#include <algorithm>

namespace quillmere::styles {
namespace {

// Numbers with optional ASCII letters on either side, joined by a hyphen, en dash, comma,
// ampersand or "and". "L2-L5" matches; "2 3" lacks a separator and "vol. 2" has a stray period, so
// neither does.
const QRegularExpression& numericPattern()
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*[a-zA-Z]*\d+[a-zA-Z]*(?:\s*(?:[-\x{2013},&]|and)\s*[a-zA-Z]*\d+[a-zA-Z]*)*\s*$)"));
    return re;
}

QString expandedEnd(const QString& start, const QString& end)
{
    if (end.size() >= start.size())
        return end;
    // Borrows the leading digits the end leaves out: 123 and 25 give "1" + "25", so 125.
    return start.left(start.size() - end.size()) + end;
}

QString minimalEnd(const QString& start, const QString& end, int keep)
{
    // Digits can be compared by place only when both numbers have the same length.
    if (start.size() != end.size())
        return end;
    int i = 0;
    // Stops before the last digit, so that equal numbers still leave one. For 321 and 325 i ends
    // at 2 and "5" is left; with keep 2 the end becomes "25".
    while (i < end.size() - 1 && start.at(i) == end.at(i))
        ++i;
    QString out = end.mid(i);
    if (out.size() < keep && end.size() >= keep)
        out = end.right(keep);
    return out;
}

QString chicagoEnd(const QString& start, const QString& end)
{
    const int s = start.toInt();
    // The end stays whole after a start below 100 or a multiple of it: 71 to 72, 100 to 104. A
    // start too long for an int reads as 0 and lands here too.
    if (s < 100 || s % 100 == 0)
        return end;
    // Starts such as 101 or 1002 keep only what changes: 101 to 108 gives "8".
    if (s % 100 < 10)
        return minimalEnd(start, end, 1);
    // When three or more digits of a four-digit number change, the end is written whole: 1496 to
    // 1504 would leave "504", so it stays 1504.
    if (start.size() == 4 && end.size() == 4 && minimalEnd(start, end, 1).size() >= 3)
        return end;
    return minimalEnd(start, end, 2);
}

bool isAsciiDigits(QStringView text)
{
    // Empty text is refused, which keeps "5-" off the quick path in formatPageRange.
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

bool looksNumeric(const QString& value)
{
    // Most values are plain numbers or plain words: only the rest need the pattern.
    bool anyDigit = false;
    bool onlyDigits = !value.isEmpty();
    for (QChar c : value) {
        const bool ascii = c >= u'0' && c <= u'9';
        anyDigit = anyDigit || ascii || c.isDigit();
        onlyDigits = onlyDigits && ascii;
    }
    // Two answers in one: digits alone give true, and no digit at all gives false, as onlyDigits
    // is then false. That covers the empty value, for which it starts out false.
    if (onlyDigits || !anyDigit)
        return onlyDigits;
    return numericPattern().match(value).hasMatch();
}

bool looksPlural(const QString& value)
{
    // A plural needs a separator between two numbers: most values have none.
    const bool separated = std::any_of(value.begin(), value.end(), [](QChar c) {
        return c == u'-' || c == u'\u2013' || c == u',' || c == u'&';
    });
    // Must let through whatever the pattern below can match, so a separator added there belongs
    // here too. A chance hit such as "planet" only costs the match.
    if (!separated && !value.contains(u"and", Qt::CaseInsensitive)
        && !value.contains(u"et", Qt::CaseInsensitive))
        return false;
    // A digit or a whole roman numeral on each side of a separator: "iv-vi" and "2 et 4" match. A
    // hyphen escaped with a backslash does not separate.
    static const QRegularExpression re(
        QStringLiteral(
            R"((?:\d|\b[ivxlcdm]+\b)\s*(?:(?<!\\)[-\x{2013},&]|and|et)(?:\s*(?:and|et|&))?\s*(?:\S*\d|[ivxlcdm]+\b))"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(value).hasMatch();
}

char16_t* writeDigits(char16_t* to, unsigned number, int width)
{
    // Ample for a 32-bit number's ten digits; a width above 16 pads to 16 only. The caller
    // provides the room, and no terminator is written.
    char16_t digits[16];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + number % 10);
        number /= 10;
    } while (number > 0);
    // The digits lie in reverse, so zeros added last come out first: 7 with width 2 is written
    // "07".
    while (n < width && n < int(std::size(digits)))
        digits[n++] = u'0';
    while (n > 0)
        *to++ = digits[--n];
    return to;
}

QString toRoman(int n)
{
    // Values outside 1 to 3999 come back in decimal digits.
    if (n <= 0 || n >= 4000)
        return QString::number(n);
    // Must stay in falling order with the subtractive pairs in place, since the loop takes the
    // largest value that fits: 1994 gives m, cm, xc, iv.
    static const std::pair<int, const char16_t*> table[] = {{1000, u"m"}, {900, u"cm"}, {500, u"d"},
                                                            {400, u"cd"}, {100, u"c"},  {90, u"xc"},
                                                            {50, u"l"},   {40, u"xl"},  {10, u"x"},
                                                            {9, u"ix"},   {5, u"v"},    {4, u"iv"},
                                                            {1, u"i"}};
    QString out;
    for (const auto& [v, s] : table)
        while (n >= v) {
            out += QString::fromUtf16(s);
            n -= v;
        }
    return out;
}

QString formatNumber(const QString& value, const QString& form, const Locale& locale,
                     const QString& genderForm, const QString& rangeDelimiter)
{
    // A number and the letters stuck to it ("2nd", "12a", "L2") are one token.
    static const QRegularExpression token(QStringLiteral(
        R"([^\s,&\x{2013}-]*\d[^\s,&\x{2013}-]*|\s*(?:[-\x{2013},&]|and)\s*|[^\d\s,&\x{2013}-]+|\s+)"));
    auto written = [&](const QString& t) {
        const int n = t.toInt();
        if (form == u"ordinal")
            return QString::number(n) + locale.ordinalSuffix(n, genderForm);
        if (form == u"long-ordinal")
            return locale.longOrdinal(n, genderForm);
        if (form == u"roman")
            return toRoman(n);
        // A number typed with leading zeros is kept, as "007" would lose them on the way through
        // int.
        return t.size() > 1 && t.startsWith(u'0') ? t : QString::number(n);
    };
    // Most numbers are digits alone: one token, no pattern needed.
    if (isAsciiDigits(value))
        return written(value);
    QString out;
    // The pattern's alternatives cover every kind of character, so nothing between matches is
    // lost. In the roman form "2-4" becomes ii, the range delimiter and iv.
    auto it = token.globalMatch(value);
    while (it.hasNext()) {
        const QString t = it.next().captured(0);
        // A number with a prefix or suffix is never ordinalized or made roman: "5th" stays.
        if (isAsciiDigits(t)) {
            out += written(t);
            continue;
        }
        if (std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) {
            out += t;
            continue;
        }
        // A separator's token includes the spaces around it, so "1 - 3" and "1-3" come out alike.
        const QString trimmed = t.trimmed();
        if (trimmed == u"-" || trimmed == u"\u2013")
            out += rangeDelimiter;
        else if (trimmed == u",")
            out += QStringLiteral(", ");
        else if (trimmed == u"&") {
            const QString symbol = locale.text(QStringLiteral("and"), QStringLiteral("symbol"));
            out += u' ' + (symbol.isEmpty() ? QStringLiteral("&") : symbol) + u' ';
        } else if (trimmed == u"and")
            out += QStringLiteral(" and ");
        else
            out += t;
    }
    return out;
}

namespace {

// A range's second number as the format writes it.
QString rangeEnd(const QString& start, const QString& end, const QString& format)
{
    if (end.size() > start.size())
        return end;
    if (format == u"expanded")
        return expandedEnd(start, end);
    // Expanding first makes the result independent of how the value was typed: 321-25 and 321-325
    // both give "5".
    if (format == u"minimal")
        return minimalEnd(start, expandedEnd(start, end), 1);
    if (format == u"minimal-two")
        return minimalEnd(start, expandedEnd(start, end), 2);
    if (format.startsWith(u"chicago"))
        return chicagoEnd(start, expandedEnd(start, end));
    // An empty or unknown format leaves the end as typed.
    return end;
}

}  // namespace

QString formatPageRange(const QString& value, const QString& format, const QString& delimiter)
{
    // Without a dash there is no range, and nothing to change.
    if (!value.contains(u'-') && !value.contains(u'\u2013'))
        return value;
    // Most ranges are two numbers and a hyphen: no pattern needed.
    if (const qsizetype dash = value.indexOf(u'-');
        dash > 0 && isAsciiDigits(QStringView(value).left(dash))
        && isAsciiDigits(QStringView(value).mid(dash + 1))) {
        const QString start = value.left(dash);
        return start + delimiter + rangeEnd(start, value.mid(dash + 1), format);
    }
    // Each range of a list: "N110 - N115" with one prefix on both sides takes the dash and the
    // format; anything else ("123N110 - N5", "110 - N6") keeps a plain hyphen.
    static const QRegularExpression range(
        QStringLiteral(R"(^\s*(\S+?)\s*(?<!\\)(?:-+|\x{2013})\s*(\S+)\s*$)"));
    // Splits off the final digits: "N110" gives "N" and "110", while "110" has no prefix.
    static const QRegularExpression simple(QStringLiteral(R"(^(.*\D)?(\d+)$)"));
    static const QRegularExpression roman(QStringLiteral(R"(^[ivxlcdm]+$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList parts;
    QString separators;  // the comma or ampersand after each part
    qsizetype from = 0;
    // Runs one past the last character to collect the final part, even an empty one, so there is
    // always one part more than there are separators.
    for (qsizetype i = 0; i <= value.size(); ++i) {
        if (i == value.size() || value.at(i) == u',' || value.at(i) == u'&') {
            parts << value.mid(from, i - from);
            if (i < value.size())
                separators += value.at(i);
            from = i + 1;
        }
    }
    for (QString& part : parts) {
        const auto m = range.match(part);
        if (!m.hasMatch())
            continue;
        // Keeps the space after a comma. The trimmed part cannot be empty, because range matched
        // text on both sides of the dash.
        const QString lead = part.left(part.indexOf(part.trimmed().at(0)));
        qsizetype stop = part.size();
        while (stop > 0 && part.at(stop - 1).isSpace())
            --stop;
        const QString trail = part.mid(stop);
        const QString first = m.captured(1), last = m.captured(2);
        const auto a = simple.match(first), b = simple.match(last);
        if (a.hasMatch() && b.hasMatch() && a.captured(1) == b.captured(1)) {
            const QString start = a.captured(2);
            const QString end = rangeEnd(start, b.captured(2), format);
            // Other formats drop the repeated prefix: N110-N115 in minimal ends in "5", in
            // expanded in "N115".
            const QString prefix =
                format.isEmpty() || format == u"expanded" ? b.captured(1) : QString();
            part = lead + first + delimiter
                   + (end.size() < b.captured(2).size() || !format.isEmpty() ? prefix + end : last)
                   + trail;
        } else if (roman.match(first).hasMatch() && roman.match(last).hasMatch()) {
            // Roman ranges take the delimiter but are never shortened.
            part = lead + first + delimiter + last + trail;
        } else {
            part = lead + first + u'-' + last + trail;
        }
    }
    QString out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        out += parts.at(i);
        if (i < separators.size())
            out += separators.at(i);
    }
    // Has to come last: range relies on the backslash to pass over an escaped hyphen.
    out.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    return out;
}

}  // namespace quillmere::styles
