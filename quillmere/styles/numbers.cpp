#include "numbers.h"

#include "locale.h"

#include <QRegularExpression>

namespace quillmere::styles {
namespace {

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
    return start.left(start.size() - end.size()) + end;
}

QString minimalEnd(const QString& start, const QString& end, int keep)
{
    if (start.size() != end.size())
        return end;
    int i = 0;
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
    if (s < 100 || s % 100 == 0)
        return end;
    if (s % 100 < 10)
        return minimalEnd(start, end, 1);
    if (start.size() == 4 && end.size() == 4 && minimalEnd(start, end, 1).size() >= 3)
        return end;
    return minimalEnd(start, end, 2);
}

}  // namespace

bool looksNumeric(const QString& value) { return numericPattern().match(value).hasMatch(); }

bool looksPlural(const QString& value)
{
    static const QRegularExpression re(QStringLiteral(
        R"((?:\d|\b[ivxlcdm]+\b)\s*(?:(?<!\\)[-\x{2013},&]|and|et)(?:\s*(?:and|et|&))?\s*(?:\S*\d|[ivxlcdm]+\b))"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(value).hasMatch();
}

QString toRoman(int n)
{
    if (n <= 0 || n >= 4000)
        return QString::number(n);
    static const std::pair<int, const char16_t*> table[] = {
        {1000, u"m"}, {900, u"cm"}, {500, u"d"}, {400, u"cd"}, {100, u"c"}, {90, u"xc"},
        {50, u"l"}, {40, u"xl"}, {10, u"x"}, {9, u"ix"}, {5, u"v"}, {4, u"iv"}, {1, u"i"}};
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
    static const QRegularExpression token(QStringLiteral(R"(\d+|\s*(?:[-\x{2013},&]|and)\s*|[^\d\s,&\x{2013}-]+|\s+)"));
    QString out;
    auto it = token.globalMatch(value);
    while (it.hasNext()) {
        const QString t = it.next().captured(0);
        if (t.at(0).isDigit()) {
            const int n = t.toInt();
            if (form == u"ordinal")
                out += QString::number(n) + locale.ordinalSuffix(n, genderForm);
            else if (form == u"long-ordinal")
                out += locale.longOrdinal(n, genderForm);
            else if (form == u"roman")
                out += toRoman(n);
            else
                out += t.size() > 1 && t.startsWith(u'0') ? t : QString::number(n);
            continue;
        }
        const QString trimmed = t.trimmed();
        if (trimmed == u"-" || trimmed == u"\u2013")
            out += rangeDelimiter;
        else if (trimmed == u",")
            out += QStringLiteral(", ");
        else if (trimmed == u"&") {
            const QString symbol = locale.text(QStringLiteral("and"), QStringLiteral("symbol"));
            out += u' ' + (symbol.isEmpty() ? QStringLiteral("&") : symbol) + u' ';
        }
        else if (trimmed == u"and")
            out += QStringLiteral(" and ");
        else
            out += t;
    }
    return out;
}

QString formatPageRange(const QString& value, const QString& format, const QString& delimiter)
{
    static const QRegularExpression range(QStringLiteral(R"(([a-zA-Z]*)(\d+)\s*(?:-+|\x{2013})\s*([a-zA-Z]*)(\d+))"));
    QString out;
    qsizetype at = 0;
    auto it = range.globalMatch(value);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(value).mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        const QString start = m.captured(2);
        QString end = m.captured(4);
        if (m.captured(1) == m.captured(3) && end.size() <= start.size()) {
            if (format == u"expanded")
                end = expandedEnd(start, end);
            else if (format == u"minimal")
                end = minimalEnd(start, expandedEnd(start, end), 1);
            else if (format == u"minimal-two")
                end = minimalEnd(start, expandedEnd(start, end), 2);
            else if (format.startsWith(u"chicago"))
                end = chicagoEnd(start, expandedEnd(start, end));
        }
        out += m.captured(1) + start + delimiter + m.captured(3) + end;
    }
    out += QStringView(value).mid(at);
    // Roman page numbers take the same dash; an escaped hyphen stays a hyphen.
    static const QRegularExpression roman(QStringLiteral(R"(\b([ivxlcdm]+)-([ivxlcdm]+)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    out.replace(roman, QStringLiteral("\\1") + delimiter + QStringLiteral("\\2"));
    out.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    return out;
}

}  // namespace quillmere::styles
