/*
 * Turns an item's dates into printed output or, in sort mode, into fixed-width digit keys.
 * renderDate looks the date up, gets the parts to show from datePartsOf, drops those the date
 * lacks and has renderDatePart write the rest. A range is printed so that parts its two ends share
 * appear once, around the part that differs. The renderer carries state between these steps: the
 * cache of part lists, the counts of variables called and found, and the flag that lets a year
 * suffix through only once.
 */
#include "renderer.h"

#include "input_markup.h"
#include "joining.h"
#include "markup.h"
#include "numbers.h"

namespace quillmere::styles {
namespace {

// Relies on the enum's order: year 0, month 1, day 2. The same numbers index the three-element
// date arrays, and a higher level is a finer part.
int levelOf(DatePartName part) { return int(part); }

// A part shows when the date has it: no day without a month, no month without a year.
bool hasPart(const std::array<int, 3>& ymd, int season, int level)
{
    // A season stands in for a missing month, so the month part shows for either.
    if (level == 1)
        return ymd[1] > 0 || season > 0;
    if (level == 2)
        return ymd[1] > 0 && ymd[2] > 0;
    return true;
}

// Digits padded with zeros to a width, written straight into a key; a negative number as
// arg() writes it.
void appendPadded(QString& key, int number, int width)
{
    if (number < 0) {
        key += QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
        return;
    }
    // An int has at most ten digits and the widths asked for here are 5 and 2, so 16 units are
    // enough.
    char16_t digits[16];
    const char16_t* end = writeDigits(digits, unsigned(number), width);
    key.append(reinterpret_cast<const QChar*>(digits), end - digits);
}

// Every item's date is a sort key: years shifted to stay positive, each part padded.
QString sortableDate(const DateValue& d)
{
    QString key;
    // One date takes 5 + 2 + 2 = 9 characters; a range takes two of them and a hyphen, 19.
    key.reserve(d.isRange ? 19 : 9);
    for (const std::array<int, 3>* ymd : {&d.from, &d.to}) {
        if (ymd == &d.to) {
            if (!d.isRange)
                break;
            key += u'-';
        }
        // 250 BC gives 49750 and 2005 gives 52005, so digits compare in time order. Years from
        // -50000 to 49999 keep to five digits. An absent month or day is 00, which puts a bare
        // year ahead of the dates within it.
        appendPadded(key, (*ymd)[0] + 50000, 5);
        appendPadded(key, (*ymd)[1], 2);
        appendPadded(key, (*ymd)[2], 2);
    }
    return key;
}

// A year and its era's term, a space between them ("250 BC", as the suite writes it) unless the
// term brings its own, as APA's " B.C.E." does.
QString withEra(int year, const QString& era)
{
    return QString::number(year) + (era.startsWith(u' ') ? QString() : QStringLiteral(" ")) + era;
}

}  // namespace

const std::vector<Node>& Renderer::datePartsOf(const Node& date)
{
    // The cache is keyed by the node's address, so a date node must stay in place while its entry
    // is in use. The temporary copies made for ranges are part nodes and are not looked up here.
    const auto found = dateParts_.find(&date);
    if (found != dateParts_.end())
        return found->second;
    std::vector<Node> parts;
    const bool localized = date.form == Form::Text || date.form == Form::Numeric;
    const std::optional<Node>& format =
        date.form == Form::Text ? locale_.dateText : locale_.dateNumeric;
    // A localized date whose locale has no such format falls through to the style's own parts.
    if (localized && format) {
        const int deepest = levelOf(date.deepestPart);
        for (const Node& p : format->children) {
            // With a deepest part of month, a locale's day part (2 > 1) is dropped while month and
            // year stay.
            if (p.kind != NodeKind::DatePart || levelOf(p.datePart) > deepest)
                continue;
            // The overrides go into a copy, leaving the locale's format as it is for other dates.
            // Only attributes the style sets replace the locale's, and periods can be stripped but
            // not restored.
            Node part = p;
            // The style may restyle a localized part, but not move or affix it.
            for (const Node& own : date.children) {
                if (own.kind != NodeKind::DatePart || own.datePart != p.datePart)
                    continue;
                if (own.rangeDelimiter)
                    part.rangeDelimiter = own.rangeDelimiter;
                if (own.form != Form::None)
                    part.form = own.form;
                if (own.textCase != TextCase::None)
                    part.textCase = own.textCase;
                if (own.formatting.any())
                    part.formatting = own.formatting;
                if (own.stripPeriods)
                    part.stripPeriods = true;
            }
            parts.push_back(std::move(part));
        }
    } else {
        for (const Node& p : date.children)
            if (p.kind == NodeKind::DatePart)
                parts.push_back(p);
    }
    return dateParts_.emplace(&date, std::move(parts)).first->second;
}

output::Group Renderer::renderDatePart(const Node& part, const std::array<int, 3>& ymd, int season)
{
    const int level = levelOf(part.datePart);
    const Form form = part.form;
    QString text;
    if (level == 0) {
        // Short form keeps two digits, 2005 giving "05", and shows no era. Otherwise years below 0
        // or from 1 to 999 get an era term; 0 is printed bare.
        const int year = ymd[0];
        if (form == Form::Short)
            text = QStringLiteral("%1").arg(std::abs(year) % 100, 2, 10, QLatin1Char('0'));
        else if (year < 0)
            text = withEra(-year, term(QStringLiteral("bc"), Form::Long, false));
        else if (year > 0 && year < 1000)
            text = withEra(year, term(QStringLiteral("ad"), Form::Long, false));
        else
            text = QString::number(year);
        // The suffix joins the text before decoration, so it shares the year's formatting and
        // precedes its affixes. In a range of years the start is rendered first and takes it.
        if (dis_ && dis_->yearSuffix > 0 && !style_.rendersYearSuffix && !yearSuffixDone_
            && !sortMode_) {
            yearSuffixDone_ = true;
            text += variableText({Variable::YearSuffix, nameOf(Variable::YearSuffix)}, Form::None);
        }
    } else if (level == 1) {
        const int month = ymd[1];
        // Without a valid month the season is used, 1 looking up "season-01"; with neither, the
        // part is empty.
        if (month <= 0 || month > 12) {
            if (season <= 0)
                return {};
            text = term(QStringLiteral("season-0%1").arg(season), Form::Long, false);
        } else if (form == Form::Numeric) {
            text = QString::number(month);
        } else if (form == Form::NumericLeadingZeros) {
            text = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        } else {
            text = term(QStringLiteral("month-%1").arg(month, 2, 10, QLatin1Char('0')),
                        form == Form::Short ? Form::Short : Form::Long, false);
        }
    } else {
        const int day = ymd[2];
        if (form == Form::NumericLeadingZeros)
            text = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
        else if (form == Form::Ordinal && (!locale_.limitDayOrdinalsToDay1 || day == 1))
            text = QString::number(day) + markInput(locale_.ordinalSuffix(day, [&] {
                       const Term* t = locale_.term(
                           QStringLiteral("month-%1").arg(ymd[1], 2, 10, QLatin1Char('0')));
                       return t ? t->gender : QString();
                   }()));
        else
            text = QString::number(day);
    }
    return decorate(part, mark::fragment(text));
}

output::Group Renderer::renderDate(const Node& node)
{
    // A variable a substitute used up counts as empty for the group around it.
    ++variableCalls;
    // The call is counted before this return and a hit only once there is output, so a suppressed
    // or absent date is a call without a hit.
    if (isSuppressed(node.variable))
        return {};
    const DateValue* found = item_->dates.find(node.variable.name);
    if (!found)
        return {};
    const DateValue& d = *found;
    noteRendered(node.variable);
    if (sortMode_) {
        ++variableHits;
        if (!d.hasYear)
            return output::literal(d.literal);
        if (node.form == Form::None && node.children.empty())
            return output::literal(sortableDate(d));
        // A macro's date sorts by the parts it shows.
        DateValue shownParts = d;
        // Parts not shown are zeroed in both ends: a year-only date turns 14 March 2005 into
        // "520050000", which ties with the rest of that year.
        std::array<bool, 3> kept{};
        for (const Node& p : datePartsOf(node))
            kept[size_t(levelOf(p.datePart))] = true;
        for (size_t level = 0; level < 3; ++level)
            if (!kept[level])
                shownParts.from[level] = shownParts.to[level] = 0;
        return output::literal(sortableDate(shownParts));
    }
    if (!d.hasYear) {
        ++variableHits;
        return decorate(node, mark::fragment(markInput(d.literal)));
    }

    const std::vector<Node>& parts = datePartsOf(node);
    const bool localized = node.form == Form::Text || node.form == Form::Numeric;
    const std::optional<Node>& format =
        node.form == Form::Text ? locale_.dateText : locale_.dateNumeric;
    const QString delimiter = localized && format ? format->delimiter : node.delimiter;
    const bool piq = locale_.punctuationInQuote;

    std::vector<const Node*> shown;
    for (const Node& p : parts)
        if (hasPart(d.from, d.season, levelOf(p.datePart)))
            shown.push_back(&p);

    // The coarsest shown part in which the ends differ, whatever the display order. It stays -1
    // for a single date or a range whose shown parts agree, and the date is then printed once.
    int diff = -1;
    if (d.isRange) {
        for (int level = 0; level < 3 && diff < 0; ++level) {
            bool displayed = false;
            for (const Node* p : shown)
                displayed = displayed || levelOf(p->datePart) == level;
            const bool differs = d.from[size_t(level)] != d.to[size_t(level)]
                                 || (level == 1 && d.season != d.endSeason);
            if (displayed && differs)
                diff = level;
        }
    }
    std::vector<output::Group> pieces;
    if (diff < 0) {
        for (const Node* p : shown)
            pieces.push_back(renderDatePart(*p, d.from, d.season));
    } else {
        // The repeated stretch runs from the first to the last shown part at least as fine as
        // diff. For day, month, year with different months it covers day and month, as in "14
        // March–17 April 2005"; with only the days different it is the day alone, "14–17 March
        // 2005". A shown part sits at diff, so first is set.
        int first = -1, last = -1;
        for (int i = 0; i < int(shown.size()); ++i) {
            if (levelOf(shown[size_t(i)]->datePart) >= diff) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        QString rangeDelimiter = QStringLiteral("\u2013");
        for (const Node* p : shown)
            if (levelOf(p->datePart) == diff && p->rangeDelimiter)
                rangeDelimiter = *p->rangeDelimiter;
        for (int i = 0; i < first; ++i)
            pieces.push_back(renderDatePart(*shown[size_t(i)], d.from, d.season));
        std::vector<output::Group> start, end;
        for (int i = first; i <= last; ++i) {
            // The start loses its last suffix and the end its first prefix, so no affix lands
            // beside the range delimiter. A day with suffix "," gives "14–17," and not "14,–17,".
            // hasAffixes is recomputed to match what remains.
            Node p = *shown[size_t(i)];
            Node q = p;
            if (i == last) {
                p.suffix.clear();
                p.hasAffixes = !p.prefix.isEmpty();
            }
            if (i == first) {
                q.prefix.clear();
                q.hasAffixes = !q.suffix.isEmpty();
            }
            start.push_back(renderDatePart(p, d.from, d.season));
            // An open range leaves the end empty and finishes at the delimiter, as in "2005–".
            if (!d.openEnd)
                end.push_back(renderDatePart(q, d.to, d.endSeason));
        }
        // The range's parts meet the delimiter as they are, without punctuation rules.
        output::Group range = joinPunctuated(std::move(start), delimiter, piq);
        output::appendText(range, rangeDelimiter);
        output::append(range, joinPunctuated(std::move(end), delimiter, piq));
        // The range goes in as one piece, so the ordinary delimiter separates it from the shared
        // parts on either side.
        pieces.push_back(std::move(range));
        for (int i = last + 1; i < int(shown.size()); ++i)
            pieces.push_back(renderDatePart(*shown[size_t(i)], d.from, d.season));
    }
    output::Group out = joinPunctuated(std::move(pieces), delimiter, piq);
    // Parts the date lacks leave nothing, and then the date counts as empty.
    if (!out.children.empty())
        ++variableHits;
    return decorate(node, std::move(out));
}

}  // namespace quillmere::styles
