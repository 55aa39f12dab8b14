/*
 * Walks a section's layout for one cite or entry and builds an output tree from what its nodes
 * give; sort keys come from the same walk in a mode of its own. begin() or sortKey() first points
 * the renderer at the cite and resets the state of the rendering, then render() picks a method by
 * node kind and renderChildren() joins the parts with their delimiter. Content passes through
 * decorate() for case, quotes, formatting and affixes. The counters variableCalls and variableHits
 * run through the whole walk, and macros and groups compare them before and after their children
 * to decide whether to vanish. All this state sits in members, so one renderer can do one
 * rendering at a time.
 */
#include "renderer.h"

#include "input_markup.h"
#include "joining.h"
#include "markup.h"
#include "numbers.h"
#include "text_case.h"

#include <QRegularExpression>

namespace quillmere::styles {
namespace {

// Bounds nesting, so that a macro which reaches itself again ends in empty output and does not
// exhaust the stack.
constexpr int kMaxRenderDepth = 200;
// Macros that each call the next twice grow without recursion: an entry that takes more
// nodes than any real style stops there.
constexpr int kMaxNodesPerEntry = 200000;

// A label made of the authors' names and the year: "Doe65", "RoNo78", "BaFoGa99".
QString trigraph(const Item& item)
{
    // The first of the three variables that has a non-empty list supplies the names; lists are
    // never mixed. With none, the label is the year alone.
    const std::vector<PersonName>* names = nullptr;
    for (const char16_t* v : {u"author", u"editor", u"translator"}) {
        const auto it = item.names.find(QString::fromUtf16(v));
        if (it != item.names.end() && !it->second.empty()) {
            names = &it->second;
            break;
        }
    }
    QString label;
    if (names) {
        const size_t n = std::min<size_t>(names->size(), 4);
        // One name gives four letters and two give two each. Three give two, one and one through
        // the exception in the loop, and four or more give one letter for each of the first four.
        const qsizetype letters = n == 1 ? 4 : n == 2 ? 2 : 1;
        for (size_t i = 0; i < n; ++i) {
            const PersonName& p = (*names)[i];
            const QString family = p.literal.isEmpty() ? p.family : p.literal;
            label += family.left(i == 0 && n == 3 ? 2 : letters);
        }
    }
    // The century is dropped and the rest padded to two digits: 1965 gives "65" and 2005 gives
    // "05". std::abs keeps a minus sign out of the label for a negative year.
    const DateValue* issued = item.dates.find(u"issued");
    if (issued && issued->hasYear)
        label += QStringLiteral("%1").arg(std::abs(issued->from[0]) % 100, 2, 10, QLatin1Char('0'));
    return label;
}

// Whether a delimiter opens with a comma, semicolon or period, which then stands in for a
// space before it.
bool opensWithPunctuation(const QString& text)
{
    // The emptiness test has to come first, because front() needs a non-empty string.
    return !text.isEmpty() && QStringView(u",;.").contains(text.front());
}

// The number variables other than pages, whose ranges take the range delimiter.
bool isNumberVariable(Variable variable)
{
    switch (variable) {
    case Variable::ChapterNumber:
    case Variable::CollectionNumber:
    case Variable::Issue:
    case Variable::Number:
    case Variable::NumberOfVolumes:
    case Variable::PartNumber:
    case Variable::PrintingNumber:
    case Variable::SupplementNumber:
    case Variable::Volume:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Style, locale and section are held by reference and must outlive the renderer. The terms it
// caches rest on the locale staying unchanged.
Renderer::Renderer(const Style& style, const Locale& locale, const Section& section,
                   bool bibliography)
    : style_(style)
    , locale_(locale)
    , section_(section)
    , bibliography_(bibliography)
    , pageRangeFormat_(style.options.value(QStringLiteral("page-range-format")))
    , rangeDelimiter_(locale.text(QStringLiteral("page-range-delimiter")))
{
    // A locale without a delimiter term falls back to an en dash, so ranges are always joined by
    // something.
    if (rangeDelimiter_.isEmpty())
        rangeDelimiter_ = QStringLiteral("\u2013");
}

// Resets what the previous rendering left behind, since a renderer is reused. The terms cache and
// the running totals are kept on purpose: they belong to the renderer, not to one cite.
void Renderer::begin(const CiteRef& cite, const Disambiguation& dis, const RenderRequest& request)
{
    // The request is copied, but the substitute string and the list of shown names it points to
    // are not; both must stay valid for the whole rendering.
    request_ = request;
    ++layoutsRendered_;
    cite_ = &cite;
    dis_ = &dis;
    // The item is dereferenced on the next line without a test, so a cite must have one.
    item_ = cite.item;
    const QString language = item_->field(QStringLiteral("language"));
    // The item's own language decides whether text case treats it as English; the locale's
    // language counts when the item names none.
    english_ = language.isEmpty() ? locale_.language.startsWith(u"en") : language.startsWith(u"en");
    suppressed_.clear();
    variableCalls = variableHits = 0;
    depth_ = 0;
    firstNamesDone_ = false;
    firstNamesNoted_ = false;
    firstNamesText_.clear();
    firstNameList_.clear();
    yearSuffixDone_ = false;
    anyOutput_ = false;
    nodesRendered_ = 0;
}

// Neither affixes nor formatting of the layout are in the result, so two cites compare by what
// their elements wrote.
QString Renderer::renderBody(const CiteRef& cite, const Disambiguation& dis,
                             const RenderRequest& request)
{
    return output::plainText(renderBodyTree(cite, dis, request));
}

output::Group Renderer::renderBodyTree(const CiteRef& cite, const Disambiguation& dis,
                                       const RenderRequest& request)
{
    begin(cite, dis, request);
    return renderChildren(section_.layout, {});
}

// Goes through the layout's children itself, without renderChildren, because the first child that
// renders anything must be kept apart from the rest. The prefix goes to the margin with that
// child, the suffix ends the right-hand part, and no delimiter is put between parts.
QString Renderer::renderAlignedEntry(const CiteRef& cite, const Disambiguation& dis,
                                     const RenderRequest& request)
{
    begin(cite, dis, request);
    const bool piq = locale_.punctuationInQuote;
    const Node& layout = section_.layout;
    output::Group left = mark::fragment(layout.prefix);
    output::Group right;
    bool firstDone = false;
    for (const Node& c : layout.children) {
        output::Group part = render(c);
        // An empty child does not use up the margin: if the first renders nothing, the second
        // takes its place.
        if (part.children.empty())
            continue;
        appendPunctuated(firstDone ? right : left, std::move(part), piq);
        firstDone = true;
    }
    appendPunctuated(right, layout.suffix, piq);
    output::Look margin, beside, style;
    margin.display = output::Display::LeftMargin;
    beside.display = output::Display::RightInline;
    style.fontStyle = layout.formatting.fontStyle;
    output::Group entry = output::wrapped(margin, std::move(left));
    output::append(entry, output::wrapped(beside, std::move(right)));
    return mark::toMarked(output::wrapped(style, std::move(entry)));
}

// When the body is empty, decorate() returns it untouched, so the layout's affixes are never
// printed alone.
QString Renderer::renderEntry(const CiteRef& cite, const Disambiguation& dis,
                              const RenderRequest& request)
{
    return mark::toMarked(decorate(section_.layout, renderBodyTree(cite, dis, request)));
}

// Tries a macro first, then names, then dates, then any other variable as text. The sort mode it
// sets makes decorate() return content as it is and positionIs() answer false, so neither
// formatting nor the cite's position gets into a key.
QString Renderer::sortKey(const SortKey& key, const CiteRef& cite, const Disambiguation& dis)
{
    // A variable's key is read, not rendered.
    if (key.macro >= 0)
        ++sortKeysRendered_;
    request_ = {};
    cite_ = &cite;
    dis_ = &dis;
    item_ = cite.item;
    english_ = true;
    suppressed_.clear();
    yearSuffixDone_ = false;
    firstNamesDone_ = false;
    nodesRendered_ = 0;
    sortMode_ = true;
    sortNamesCut_ = &key.namesCut;
    QString out;
    if (key.macro >= 0) {
        out = output::plainText(renderChildren(style_.macros[size_t(key.macro)].layout, {}));
    } else if (item_->names.count(key.variable.name)) {
        // A bare variable has no element in the style, so one is made up here to send it through
        // the same code as a names element; dates are handled likewise below.
        Node names;
        names.kind = NodeKind::Names;
        names.nameVariables = {key.variable};
        out = output::plainText(renderNames(names));
    } else if (item_->dates.contains(key.variable.name)) {
        Node date;
        date.kind = NodeKind::Date;
        date.variable = key.variable;
        out = output::plainText(renderDate(date));
    } else {
        out = variableText(key.variable, Form::None);
        bool number = false;
        // Keys compare as text, so whole numbers are padded to ten digits: 9 becomes "0000000009"
        // and sorts before 12, "0000000012". Text that is no int, or too large for one, stays as
        // it is.
        const int n = out.toInt(&number);
        if (number)
            out = QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'));
    }
    // Both must be undone before returning: the next layout rendering would otherwise lose its
    // decoration, and the pointer leads into the caller's key.
    sortMode_ = false;
    sortNamesCut_ = nullptr;
    return mark::plain(out);
}

// Runs a normal rendering whose tree is thrown away; the names are picked up from what was noted
// on the way. The result is empty if no names were noted.
QString Renderer::firstNames(const CiteRef& cite, const Disambiguation& dis,
                             const RenderRequest& request)
{
    // With this set, render() gives nothing more once the first names are done, which saves
    // rendering the rest of the entry. It must be cleared afterwards, or later renderings would
    // stop there too.
    firstNamesOnly_ = true;
    renderBodyTree(cite, dis, request);
    firstNamesOnly_ = false;
    return firstNamesText_;
}

// The single way into each node kind, so the limits on size and depth are kept here. A node beyond
// a limit renders as nothing, and the walk goes on with what it has.
output::Group Renderer::render(const Node& node)
{
    if (firstNamesOnly_ && firstNamesDone_)
        return {};
    if (++nodesRendered_ > kMaxNodesPerEntry)
        return {};
    if (++depth_ > kMaxRenderDepth) {
        // Every way out after the increment has to lower the depth again; a missed one would leave
        // the siblings that follow with less room.
        --depth_;
        return {};
    }
    output::Group out;
    switch (node.kind) {
    case NodeKind::Text:
        out = renderText(node);
        break;
    case NodeKind::Number:
        out = renderNumber(node);
        break;
    case NodeKind::Label:
        out = renderLabel(node);
        break;
    case NodeKind::Date:
        out = renderDate(node);
        break;
    case NodeKind::Names:
        out = renderNames(node);
        break;
    case NodeKind::Group:
        out = renderGroup(node);
        break;
    case NodeKind::Choose:
        out = renderChoose(node);
        break;
    default:
        break;
    }
    --depth_;
    // Set after the node is finished, so while the first text is being written it is still false.
    // renderText relies on that to recognise a leading term.
    if (!out.children.empty())
        anyOutput_ = true;
    return out;
}

// Joins the children that render something; empty ones leave no delimiter behind. With ", " and
// the parts "A", nothing and "B", the result is "A, B".
output::Group Renderer::renderChildren(const Node& node, const QString& delimiter)
{
    // A choose among these children puts the same delimiter between what its branch renders.
    const QString* const outer = enclosingDelimiter_;
    // Holds the address of the caller's string, which may be a temporary. It is valid only during
    // this call, so the outer pointer has to be put back before returning.
    enclosingDelimiter_ = &delimiter;
    const bool piq = locale_.punctuationInQuote;
    const QString mark = delimiter.trimmed();
    output::Group out;
    for (const Node& c : node.children) {
        output::Group part = render(c);
        if (part.children.empty())
            continue;
        if (out.children.empty()) {
            out = std::move(part);
            continue;
        }
        if (delimiter.isEmpty()) {
            appendAfterAffix(out, std::move(part), piq);
            continue;
        }
        // A delimiter that opens with punctuation takes the place of the space an affix left:
        // "Eds. " and ", " read "Eds., ".
        if (QString* trailing = output::trailingText(out);
            opensWithPunctuation(delimiter) && trailing && trailing->endsWith(u' '))
            trailing->chop(1);
        // A part that opens with the delimiter's own mark stands in for it: ", " and ", doi:"
        // read ", doi:".
        const QString* leading = output::leadingText(part);
        // Only a delimiter that is a single mark once trimmed can be stood in for. The affix's
        // space is already gone by now, so "Eds. ", the delimiter ", " and ", doi:" give "Eds.,
        // doi:".
        const bool standsIn = mark.size() == 1 && opensWithPunctuation(mark) && leading
                              && leading->front() == mark.front();
        if (!standsIn)
            appendPunctuated(out, delimiter, piq);
        appendPunctuated(out, std::move(part), piq);
    }
    enclosingDelimiter_ = outer;
    return out;
}

// The steps run from the inside out: periods, case, quotes, formatting, affixes, display block.
// Their order decides the nesting; moving affixes before formatting, for instance, would print a
// bold element's prefix in bold. A layout is the exception, as noted below.
output::Group Renderer::decorate(const Node& node, output::Group content, bool applyCase,
                                 bool withAffixes)
{
    // Affixes belong to content, so an element that rendered nothing gets none.
    if (content.children.empty() || sortMode_)
        return content;
    const bool piq = locale_.punctuationInQuote;
    if (node.stripPeriods) {
        // Stays true only if no literal keeps a character once its periods are gone: "..." is
        // blank, "ed." is not. Content with a group at its top level is kept either way.
        bool blank = true;
        output::walk(
            content, [](output::Group&) {},
            [&](QString& text) {
                text.remove(u'.');
                blank = blank && text.isEmpty();
            },
            [](output::Group&) {});
        // Text that was all periods is none, and takes no quotes or formatting.
        if (blank
            && std::all_of(content.children.begin(), content.children.end(),
                           [](const output::Node& n) {
                               return std::holds_alternative<output::Literal>(n.value);
                           }))
            content = {};
    }
    if (applyCase && node.textCase != TextCase::None)
        applyTextCase(content, node.textCase, english_);
    if (node.quotes) {
        output::Look quoted;
        quoted.quotes = output::Quoting::Locale;
        content = output::wrapped(quoted, std::move(content));
    }
    // A layout's affixes sit inside its formatting, every other element's outside.
    const bool affixesInside = node.kind == NodeKind::Layout;
    if (affixesInside && node.hasAffixes && withAffixes) {
        // An entry that ends in a block of its own ends that block with the suffix.
        output::Group out = mark::fragment(node.prefix);
        appendPunctuated(out, std::move(content), piq);
        appendPunctuated(out, node.suffix, piq, true);
        content = std::move(out);
    }
    // Wraps only when something is set, so plain elements add no empty level to the tree.
    const Formatting& f = node.formatting;
    if (f.any()) {
        output::Look look;
        look.fontStyle = f.fontStyle;
        look.fontVariant = f.fontVariant;
        look.fontWeight = f.fontWeight;
        look.decoration = f.textDecoration;
        look.verticalAlign = f.verticalAlign;
        content = output::wrapped(look, std::move(content));
    }
    if (node.hasAffixes && !affixesInside && withAffixes) {
        output::Group out = mark::fragment(node.prefix);
        appendAfterAffix(out, std::move(content), piq);
        appendAfterAffix(out, node.suffix, piq);
        content = std::move(out);
    }
    // The block comes last and so encloses the affixes as well, which keeps them in the same
    // column as the text.
    if (node.display != output::Display::Inline) {
        output::Look block;
        block.display = node.display;
        content = output::wrapped(block, std::move(content));
    }
    return content;
}

// The same for marked text, as names are put together. It reads the text into a tree, decorates
// that and writes it back, so the test below first rules out the cases where nothing would change.
QString Renderer::decorate(const Node& node, const QString& marked, bool applyCase,
                           bool withAffixes)
{
    // Most name parts are written as they are.
    const bool changes = node.stripPeriods || (applyCase && node.textCase != TextCase::None)
                         || node.quotes || node.formatting.any()
                         || node.display != output::Display::Inline
                         || (node.hasAffixes && withAffixes);
    if (marked.isEmpty() || sortMode_ || !changes)
        return marked;
    return mark::toMarked(decorate(node, mark::fragment(marked), applyCase, withAffixes));
}

QString Renderer::term(const QString& name, Form form, bool plural)
{
    // Terms are looked up and marked once per renderer: the locale does not change.
    const QString& formName = termFormName(form);
    // Name, form and number make up the key: "page" in a form named "short" and in the plural is
    // "page|shortp".
    QString key = name;
    key += u'|';
    key += formName;
    key += plural ? u'p' : u's';
    const auto it = terms_.constFind(key);
    if (it != terms_.constEnd())
        return *it;
    // An empty result is stored too, and since the search asks for the key and not the text, a
    // term the locale lacks is looked up just once.
    return *terms_.insert(key, markInput(locale_.text(name, formName, plural)));
}

// Variables that depend on the cite or its disambiguation are answered first; the rest come from
// the item's fields. An empty result means there is no value, which renderText counts against the
// group around it.
QString Renderer::variableText(const VariableRef& variable, Form form)
{
    const Variable id = variable.id;
    if (id == Variable::CitationNumber)
        return cite_->citationNumber > 0 ? QString::number(cite_->citationNumber) : QString();
    if (id == Variable::Locator) {
        // The style's page range format applies to page locators; those with another label are
        // passed an empty format.
        const QString format = sameText(cite_->label, u"page") ? pageRangeFormat_ : QString();
        QString locator = formatPageRange(cite_->locator.trimmed(), format, rangeDelimiter());
        // "213 & 235" joins its numbers with the locale's own ampersand, where it has one.
        if (locator.contains(QStringLiteral(" & "))) {
            const QString symbol =
                locale_.textInForm(QStringLiteral("and"), QStringLiteral("symbol"));
            if (!symbol.isEmpty())
                locator.replace(QStringLiteral(" & "), u' ' + symbol + u' ');
        }
        return markInput(locator);
    }
    if (id == Variable::YearSuffix) {
        if (dis_->yearSuffix <= 0)
            return {};
        QString s;
        // Counts in letters without a zero: 1 is "a", 26 is "z", 27 is "aa" and 28 is "ab".
        // Subtracting one before both the remainder and the division is what makes "z" followed by
        // "aa".
        for (int n = dis_->yearSuffix; n > 0; n = (n - 1) / 26)
            s.prepend(QChar(u'a' + (n - 1) % 26));
        return s;
    }
    if (id == Variable::CitationLabel) {
        QString label = item_->field(variable.name);
        if (label.isEmpty())
            label = trigraph(*item_);
        // The label carries the year suffix itself unless the style writes it elsewhere, and just
        // once in a rendering: a second suffix for Doe in 1965 gives "Doe65b", and a repeated
        // label shows "Doe65".
        if (!label.isEmpty() && dis_->yearSuffix > 0 && !style_.rendersYearSuffix
            && !yearSuffixDone_) {
            yearSuffixDone_ = true;
            label += variableText({Variable::YearSuffix, nameOf(Variable::YearSuffix)}, Form::None);
        }
        return markInput(label);
    }
    if (id == Variable::FirstReferenceNoteNumber)
        return cite_->firstNoteNumber > 0 ? QString::number(cite_->firstNoteNumber) : QString();
    QString value;
    // A short form is looked for in a field of its own, such as "title-short"; without one, the
    // full field is used.
    if (form == Form::Short) {
        value = item_->field(variable.name + QStringLiteral("-short"));
    }
    if (value.isEmpty())
        value = item_->field(variable.name);
    if (value.isEmpty() && id == Variable::PageFirst)
        value = rawValue(variable);
    if (value.isEmpty())
        return {};
    if (id == Variable::Page || id == Variable::PageFirst) {
        return markInput(formatPageRange(value, pageRangeFormat_, rangeDelimiter()));
    }
    // A range of issues or volumes reads as one: "3–4".
    if (isNumberVariable(id) && looksNumeric(value))
        return markInput(formatPageRange(value, {}, rangeDelimiter()));
    // Web addresses and DOIs are returned as stored, without going through markInput() like other
    // fields.
    if (id == Variable::Url || id == Variable::Doi)
        return value;
    return markInput(value);
}

// A text element is a macro, a variable, a term or a fixed value, tried in that order. Terms and
// fixed values leave the counters alone, so they cannot save a group whose variables are all
// empty.
output::Group Renderer::renderText(const Node& node)
{
    if (node.macro >= 0) {
        // A macro whose variables are all empty renders nothing, its terms included.
        const Node& body = style_.macros[size_t(node.macro)].layout;
        // Only the change since this point matters, so the totals need no reset for each macro;
        // sortKey() leaves them running. With a term and one empty variable inside, calls rise by
        // one, hits by none, and the macro vanishes.
        const int calls = variableCalls, hits = variableHits;
        output::Group out = renderChildren(body, {});
        if (variableCalls > calls && variableHits == hits)
            return {};
        // What a macro writes counts as content for the groups around it.
        if (!out.children.empty() && variableHits == hits)
            ++variableHits;
        return decorate(node, std::move(out));
    }
    if (node.variable.isSet()) {
        // A variable a substitute used up counts as empty for the group around it.
        if (isSuppressed(node.variable)) {
            ++variableCalls;
            return {};
        }
        QString value = variableText(node.variable, node.form);
        // A year suffix that disambiguation did not need leaves its group standing.
        if (node.variable != Variable::YearSuffix || !value.isEmpty())
            ++variableCalls;
        if (value.isEmpty())
            return {};
        ++variableHits;
        // Must wait until a value was found: inside a substitute this uses the variable up for the
        // rest of the entry, which an empty one should not do.
        noteRendered(node.variable);
        return decorate(node, mark::fragment(value));
    }
    if (!node.term.isEmpty()) {
        QString t = term(node.term, node.form, node.plural);
        // Changes a copy, not the cached term, so the same term later in the entry keeps its small
        // letter.
        if (request_.capitalizeLeadingTerm && !anyOutput_ && !t.isEmpty() && t.at(0).isLower())
            t[0] = t.at(0).toUpper();
        return decorate(node, mark::fragment(t));
    }
    return decorate(node, mark::fragment(node.value));
}

// Gives the value without range formatting or markup, for tests and labels that must read the
// number itself.
QString Renderer::rawValue(const VariableRef& variable) const
{
    if (variable == Variable::Locator)
        return cite_->locator;
    // Without a field of its own, the first page is cut from "page" at the first hyphen, en dash,
    // comma, ampersand or space: "213-235" gives "213".
    if (variable == Variable::PageFirst && !item_->fields.contains(variable.name)) {
        static const QRegularExpression separator(QStringLiteral("[-\u2013,& ]"));
        return item_->field(QStringLiteral("page")).section(separator, 0, 0);
    }
    return item_->field(variable.name);
}

bool Renderer::isNumericValue(const VariableRef& variable)
{
    const QString v = rawValue(variable);
    return !v.isEmpty() && looksNumeric(v);
}

// Counts the variable before looking at it, so a suppressed or empty number makes the group around
// it vanish just as an empty text variable does.
output::Group Renderer::renderNumber(const Node& node)
{
    ++variableCalls;
    if (isSuppressed(node.variable))
        return {};
    const QString value = rawValue(node.variable);
    if (value.isEmpty())
        return {};
    ++variableHits;
    noteRendered(node.variable);
    // A number field that is no number is printed as it is, markup and all.
    if (!looksNumeric(value)) {
        QString text = value;
        // Mark characters are taken out because the text goes into a literal directly, not through
        // markInput(), and would otherwise bring them into the tree.
        text.removeIf([](QChar c) { return mark::isMark(c); });
        return decorate(node, output::literal(text));
    }
    // A gendered ordinal follows the noun it counts.
    const Term* noun =
        locale_.term(node.variable == Variable::Locator ? cite_->label : node.variable.name);
    const QString gender = noun ? noun->gender : QString();
    QString text = markInput(formatNumber(value, node.form, locale_, gender, rangeDelimiter()));
    // Padded to ten digits like the plain number variables in sortKey(), so that numbers inside a
    // macro's key compare by size.
    if (sortMode_)
        return output::literal(QStringLiteral("%1").arg(value.toInt(), 10, 10, QLatin1Char('0')));
    return decorate(node, mark::fragment(text));
}

// Takes the first word and looks for it among the locale's short terms, singular and plural. "vol.
// 1, fol. 186" matches if the locale shortens volume to "vol.".
bool Renderer::startsWithLocatorTerm(const QString& locator) const
{
    static const QStringList kinds = {QStringLiteral("act"),       QStringLiteral("appendix"),
                                      QStringLiteral("book"),      QStringLiteral("canon"),
                                      QStringLiteral("chapter"),   QStringLiteral("column"),
                                      QStringLiteral("equation"),  QStringLiteral("figure"),
                                      QStringLiteral("folio"),     QStringLiteral("issue"),
                                      QStringLiteral("line"),      QStringLiteral("note"),
                                      QStringLiteral("opus"),      QStringLiteral("page"),
                                      QStringLiteral("paragraph"), QStringLiteral("part"),
                                      QStringLiteral("rule"),      QStringLiteral("scene"),
                                      QStringLiteral("section"),   QStringLiteral("supplement"),
                                      QStringLiteral("table"),     QStringLiteral("verse"),
                                      QStringLiteral("volume")};
    const QString first = locator.section(u' ', 0, 0);
    // A word without a final period is no abbreviation, and section() returns the whole text when
    // there is no space: then nothing follows the word and it labels nothing.
    if (first.size() < 2 || !first.endsWith(u'.') || first == locator)
        return false;
    for (const QString& kind : kinds)
        for (bool plural : {false, true})
            if (locale_.text(kind, QStringLiteral("short"), plural) == first)
                return true;
    return false;
}

// Leaves the counters alone: a label neither counts as a variable nor keeps a group standing when
// the number it belongs to is empty.
output::Group Renderer::renderLabel(const Node& node)
{
    QString value, termName = node.variable.name;
    if (node.variable == Variable::Locator) {
        value = cite_->locator;
        termName = cite_->label.isEmpty() ? QStringLiteral("page") : cite_->label;
        // "vol. 1, fol. 186" names its own parts: a label before it would say it twice.
        if (startsWithLocatorTerm(value.trimmed()))
            return {};
    } else {
        value = rawValue(node.variable);
    }
    if (value.isEmpty())
        return {};
    bool plural = false;
    if (sameText(node.pluralRule, u"always"))
        plural = true;
    else if (!sameText(node.pluralRule, u"never")) {
        // For these two variables the value is itself a count, so "312" takes the plural and "1"
        // the singular. For others, such as an issue, 312 is a single one, and the look of the
        // text decides.
        if (node.variable == Variable::NumberOfPages || node.variable == Variable::NumberOfVolumes)
            plural = value.toInt() > 1;
        else
            plural = looksPlural(value);
    }
    return decorate(node, mark::fragment(term(termName, node.form, plural)));
}

output::Group Renderer::renderGroup(const Node& node)
{
    const int calls = variableCalls, hits = variableHits;
    output::Group out = renderChildren(node, node.delimiter);
    // The raised call count is left as it is, so a group around this one sees the empty variable
    // too and vanishes unless something else in it has a value.
    if (variableCalls > calls && variableHits == hits)
        return {};
    // A group that stands counts as content for the groups around it.
    if (!out.children.empty() && variableHits == hits)
        ++variableHits;
    return decorate(node, std::move(out));
}

// Renders the first branch that is an else or whose test passes, and ignores those after it. It
// adds no decoration of its own.
output::Group Renderer::renderChoose(const Node& node)
{
    for (const Node& branch : node.children) {
        if (branch.kind != NodeKind::Branch)
            continue;
        if (branch.isElse || test(branch))
            return renderChildren(branch,
                                  enclosingDelimiter_ ? QString(*enclosingDelimiter_) : QString());
    }
    return {};
}

// Stops at the first word that settles the result. For all, that is a failed one and the answer is
// no; for any, a passed one and yes; for none, a passed one and no.
bool Renderer::test(const Node& branch)
{
    // Tests have no effects: the first that decides the match ends it. Styles list a dozen
    // types or variables where one is true, or none.
    const Match match = branch.match;
    // With types "book" and "chapter" and an item that is a book, any and none are settled at the
    // first word, while all goes on to "chapter" and fails there.
    auto decides = [match](bool passed) {
        return passed ? match != Match::All : match == Match::All;
    };
    // Whether one of a test's words decides the match.
    auto decidedBy = [&](const auto& words, const auto& passes) {
        return std::any_of(words.begin(), words.end(),
                           [&](const auto& word) { return decides(passes(word)); });
    };
    auto uncertain = [&](const VariableRef& v) {
        const DateValue* date = item_->dates.find(v.name);
        return date && date->circa;
    };
    for (const Condition& c : branch.conditions) {
        bool decided = false;
        switch (c.kind) {
        case Condition::Type:
            decided = decidedBy(c.words, [&](const QString& type) { return item_->type == type; });
            break;
        case Condition::Locator:
            decided = decidedBy(c.words, [&](const QString& label) { return locatorIs(label); });
            break;
        case Condition::Variable:
            decided = decidedBy(c.variables, [&](const VariableRef& v) { return hasValue(v); });
            break;
        case Condition::IsNumeric:
            decided =
                decidedBy(c.variables, [&](const VariableRef& v) { return isNumericValue(v); });
            break;
        case Condition::IsUncertainDate:
            decided = decidedBy(c.variables, uncertain);
            break;
        case Condition::Position:
            decided = decidedBy(c.positions, [&](PositionTest p) { return positionIs(p); });
            break;
        // Compares with the value the style asks for, so a test for false passes while
        // disambiguation has not set the condition.
        case Condition::Disambiguate:
            decided = decides(dis_->condition == c.disambiguate);
            break;
        }
        if (decided)
            return match == Match::Any;
    }
    // Every test passed for all, none passed for any or none.
    return match != Match::Any;
}

// Answers for the variables variableText() takes from the cite in the same way, so a test and the
// text it guards agree on zero numbers and missing suffixes.
bool Renderer::hasValue(const VariableRef& v) const
{
    switch (v.id) {
    case Variable::Locator:
        return !cite_->locator.isEmpty();
    case Variable::CitationNumber:
        return cite_->citationNumber > 0;
    case Variable::YearSuffix:
        return dis_->yearSuffix > 0;
    case Variable::FirstReferenceNoteNumber:
        return cite_->firstNoteNumber > 0;
    // Present even without a field, since variableText() makes a label from names and year.
    case Variable::CitationLabel:
        return true;
    default:
        // A variable used up by a substitute counts as absent here, as it does in renderText().
        return !isSuppressed(v) && item_->has(v.name);
    }
}

// A locator without a label counts as a page, as in renderLabel(), and the label "sub verbo" also
// matches a test written "sub-verbo".
bool Renderer::locatorIs(const QString& label) const
{
    return cite_->label == label
           || (cite_->label.isEmpty() && !cite_->locator.isEmpty() && sameText(label, u"page"))
           || (sameText(label, u"sub-verbo") && sameText(cite_->label, u"sub verbo"));
}

bool Renderer::positionIs(PositionTest test) const
{
    // Entries and sort keys have no position among the notes, so even a test for the first
    // position fails there.
    if (bibliography_ || sortMode_)
        return false;
    switch (test) {
    case PositionTest::NearNote:
        return cite_->nearNote;
    case PositionTest::First:
        return cite_->position == Position::First;
    // The positions overlap: an ibid with a locator passes the tests for subsequent, ibid and ibid
    // with locator, so the order of a style's branches decides which one is used.
    case PositionTest::Subsequent:
        return cite_->position != Position::First;
    case PositionTest::Ibid:
        return cite_->position == Position::Ibid || cite_->position == Position::IbidWithLocator;
    case PositionTest::IbidWithLocator:
        return cite_->position == Position::IbidWithLocator;
    case PositionTest::None:
        return false;
    }
    return false;
}

}  // namespace quillmere::styles
