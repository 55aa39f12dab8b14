#include "style.h"

#include "input_markup.h"
#include "markup.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <set>

namespace quillmere::styles {
namespace {

constexpr qint64 kMaxStyleBytes = 4 * 1024 * 1024;

struct CompileError {
    QString text;
    int line;
};

const QHash<QString, NodeKind>& elementKinds()
{
    static const QHash<QString, NodeKind> kinds = {
        {QStringLiteral("text"), NodeKind::Text},
        {QStringLiteral("number"), NodeKind::Number},
        {QStringLiteral("label"), NodeKind::Label},
        {QStringLiteral("date"), NodeKind::Date},
        {QStringLiteral("date-part"), NodeKind::DatePart},
        {QStringLiteral("names"), NodeKind::Names},
        {QStringLiteral("name"), NodeKind::Name},
        {QStringLiteral("name-part"), NodeKind::NamePart},
        {QStringLiteral("et-al"), NodeKind::EtAl},
        {QStringLiteral("substitute"), NodeKind::Substitute},
        {QStringLiteral("group"), NodeKind::Group},
        {QStringLiteral("choose"), NodeKind::Choose},
        {QStringLiteral("if"), NodeKind::Branch},
        {QStringLiteral("else-if"), NodeKind::Branch},
        {QStringLiteral("else"), NodeKind::Branch},
        {QStringLiteral("layout"), NodeKind::Layout},
    };
    return kinds;
}

char16_t formattingMark(const QString& attribute, const QString& value)
{
    // Most elements carry no formatting: nothing to compare then.
    if (value.isEmpty())
        return 0;
    if (attribute == u"font-style")
        return value == u"italic" || value == u"oblique" ? mark::ItalicOn
               : value == u"normal"                      ? mark::RomanOn
                                                         : 0;
    if (attribute == u"font-variant")
        return value == u"small-caps" ? mark::SmallCapsOn
               : value == u"normal"   ? mark::VariantNormalOn
                                      : 0;
    if (attribute == u"font-weight")
        return value == u"bold"     ? mark::BoldOn
               : value == u"normal" ? mark::WeightNormalOn
               : value == u"light"  ? mark::LightOn
                                    : 0;
    if (attribute == u"text-decoration")
        return value == u"underline" ? mark::UnderlineOn
               : value == u"none"    ? mark::NoDecorationOn
                                     : 0;
    if (attribute == u"vertical-align")
        return value == u"sup"        ? mark::SupOn
               : value == u"sub"      ? mark::SubOn
               : value == u"baseline" ? mark::BaselineOn
                                      : 0;
    return 0;
}

TextCase textCaseOf(const QString& value)
{
    if (value == u"lowercase")
        return TextCase::Lowercase;
    if (value == u"uppercase")
        return TextCase::Uppercase;
    if (value == u"capitalize-first")
        return TextCase::CapitalizeFirst;
    if (value == u"capitalize-all")
        return TextCase::CapitalizeAll;
    if (value == u"sentence")
        return TextCase::Sentence;
    if (value == u"title")
        return TextCase::Title;
    return TextCase::None;
}

void readConditions(const XmlElement& e, Node& node)
{
    static const std::pair<const char16_t*, Condition::Kind> tests[] = {
        {u"type", Condition::Type},
        {u"variable", Condition::Variable},
        {u"is-numeric", Condition::IsNumeric},
        {u"is-uncertain-date", Condition::IsUncertainDate},
        {u"locator", Condition::Locator},
        {u"position", Condition::Position},
        {u"disambiguate", Condition::Disambiguate},
    };
    for (const auto& [name, kind] : tests) {
        const QString value = e.attribute(QStringView(name));
        if (!value.isEmpty())
            node.conditions.push_back({kind, value.split(u' ', Qt::SkipEmptyParts)});
    }
    const QString match = e.attribute(QStringLiteral("match"));
    node.match = match == u"any" ? Match::Any : match == u"none" ? Match::None : Match::All;
}

class Compiler {
public:
    QHash<QString, int> macroIndex;
    std::optional<CompileError> error;

    Node compile(const XmlElement& e)
    {
        Node node;
        const auto kind = elementKinds().constFind(e.name);
        if (kind == elementKinds().constEnd()) {
            fail(QStringLiteral("unknown element <%1>").arg(e.name), e.line);
            return node;
        }
        node.kind = *kind;
        node.line = e.line;
        node.attributes = e.attributes;
        // Affixes and values may carry markup; they are marked once, here.
        node.prefix = markInput(e.attribute(QStringLiteral("prefix")));
        node.suffix = markInput(e.attribute(QStringLiteral("suffix")));
        node.hasAffixes = !node.prefix.isEmpty() || !node.suffix.isEmpty();
        node.delimiter = e.attribute(QStringLiteral("delimiter"));
        Formatting& f = node.formatting;
        f.fontStyle =
            formattingMark(QStringLiteral("font-style"), e.attribute(QStringLiteral("font-style")));
        f.fontVariant = formattingMark(QStringLiteral("font-variant"),
                                       e.attribute(QStringLiteral("font-variant")));
        f.fontWeight = formattingMark(QStringLiteral("font-weight"),
                                      e.attribute(QStringLiteral("font-weight")));
        f.textDecoration = formattingMark(QStringLiteral("text-decoration"),
                                          e.attribute(QStringLiteral("text-decoration")));
        f.verticalAlign = formattingMark(QStringLiteral("vertical-align"),
                                         e.attribute(QStringLiteral("vertical-align")));
        const QString display = e.attribute(QStringLiteral("display"));
        node.display = display == u"block"          ? mark::BlockOn
                       : display == u"left-margin"  ? mark::LeftMarginOn
                       : display == u"right-inline" ? mark::RightInlineOn
                       : display == u"indent"       ? mark::IndentOn
                                                    : 0;
        node.textCase = textCaseOf(e.attribute(QStringLiteral("text-case")));
        node.quotes = e.attribute(QStringLiteral("quotes")) == u"true";
        node.stripPeriods = e.attribute(QStringLiteral("strip-periods")) == u"true";
        node.variable = e.attribute(QStringLiteral("variable"));
        node.term = e.attribute(QStringLiteral("term"));
        node.value = markInput(e.attribute(QStringLiteral("value")));
        node.form = e.attribute(QStringLiteral("form"));
        node.pluralRule = e.attribute(QStringLiteral("plural"));
        node.plural = node.pluralRule == u"true" || node.pluralRule == u"always";
        if (node.kind == NodeKind::Date || node.kind == NodeKind::DatePart) {
            // A date part's name is kept in `value`.
            if (node.kind == NodeKind::DatePart)
                node.value = e.attribute(QStringLiteral("name"));
        }
        if (node.kind == NodeKind::Text) {
            const QString macro = e.attribute(QStringLiteral("macro"));
            if (!macro.isEmpty()) {
                const auto it = macroIndex.constFind(macro);
                if (it == macroIndex.constEnd()) {
                    fail(QStringLiteral("unknown macro \"%1\"").arg(macro), e.line);
                    return node;
                }
                node.macro = *it;
            }
        }
        if (node.kind == NodeKind::Branch) {
            node.isElse = e.name == u"else";
            readConditions(e, node);
            if (!node.isElse && node.conditions.empty())
                fail(QStringLiteral("<%1> without a condition").arg(e.name), e.line);
        }
        node.children.reserve(e.children.size());
        for (const XmlElement& c : e.children) {
            node.children.push_back(compile(c));
            if (error)
                break;
        }
        return node;
    }

    void fail(const QString& text, int line)
    {
        if (!error)
            error = CompileError{text, line};
    }
};

bool callsYearSuffix(const Node& node)
{
    if (node.variable == u"year-suffix" && node.kind == NodeKind::Text)
        return true;
    for (const Node& c : node.children)
        if (callsYearSuffix(c))
            return true;
    return false;
}

// Each macro's calls, to refuse a style whose macros call themselves.
void collectCalls(const Node& node, std::set<int>& calls)
{
    if (node.macro >= 0)
        calls.insert(node.macro);
    for (const Node& c : node.children)
        collectCalls(c, calls);
}

std::optional<CompileError> findRecursion(const std::vector<Macro>& macros,
                                          const std::vector<int>& lines)
{
    std::vector<std::set<int>> calls(macros.size());
    for (size_t i = 0; i < macros.size(); ++i)
        collectCalls(macros[i].layout, calls[i]);
    std::vector<int> state(macros.size(), 0);  // 0 unseen, 1 on the path, 2 done
    std::function<bool(int)> visit = [&](int m) {
        state[size_t(m)] = 1;
        for (int callee : calls[size_t(m)]) {
            if (state[size_t(callee)] == 1)
                return true;
            if (state[size_t(callee)] == 0 && visit(callee))
                return true;
        }
        state[size_t(m)] = 2;
        return false;
    };
    for (size_t i = 0; i < macros.size(); ++i)
        if (state[i] == 0 && visit(int(i)))
            return CompileError{QStringLiteral("macro \"%1\" calls itself").arg(macros[i].name),
                                lines[i]};
    return std::nullopt;
}

std::vector<SortKey> compileSort(const XmlElement* sort, const QHash<QString, int>& macros)
{
    std::vector<SortKey> keys;
    if (!sort)
        return keys;
    for (const XmlElement& k : sort->children) {
        if (k.name != u"key")
            continue;
        SortKey key;
        key.variable = k.attribute(QStringLiteral("variable"));
        key.macro = macros.value(k.attribute(QStringLiteral("macro")), -1);
        key.descending = k.attribute(QStringLiteral("sort")) == u"descending";
        for (const char16_t* name : {u"names-min", u"names-use-first", u"names-use-last"}) {
            const QString v = k.attribute(QStringView(name));
            if (!v.isEmpty())
                key.nameOptions.insert(QString::fromUtf16(name), v);
        }
        if (key.variable.isEmpty() && key.macro < 0)
            continue;
        keys.push_back(key);
    }
    return keys;
}

QString located(const QString& fileName, int line, const QString& text)
{
    return QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(text);
}

}  // namespace

Node Style::compileDate(const XmlElement& date)
{
    Compiler compiler;
    return compiler.compile(date);
}

StyleResult Style::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt,
                QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString())};
    if (file.size() > kMaxStyleBytes)
        return {std::nullopt, QStringLiteral("%1: larger than a style can be").arg(path)};
    return fromText(file.readAll(), path, QFileInfo(path).absolutePath());
}

StyleResult Style::fromText(const QByteArray& text, const QString& fileName, const QString& folder)
{
    if (text.size() > kMaxStyleBytes)
        return {std::nullopt, QStringLiteral("%1: larger than a style can be").arg(fileName)};
    const XmlReadResult xml = readXmlTree(text);
    if (!xml.error.isEmpty())
        return {std::nullopt, located(fileName, xml.line, QStringLiteral("not XML: ") + xml.error)};
    const XmlElement& root = xml.root;
    if (root.name != u"style")
        return {std::nullopt, located(fileName, root.line,
                                      QStringLiteral("not a CSL style: the root element is <%1>")
                                          .arg(root.name))};

    Style style;
    for (const auto& [key, value] : root.attributes)
        style.options.insert(key, value);
    style.defaultLocale = root.attribute(QStringLiteral("default-locale"));
    style.isNote = root.attribute(QStringLiteral("class")) == u"note";
    if (const XmlElement* info = root.child(QStringLiteral("info"))) {
        if (const XmlElement* id = info->child(QStringLiteral("id")))
            style.id = id->text.trimmed();
        if (const XmlElement* title = info->child(QStringLiteral("title")))
            style.title = title->text.trimmed();
        for (const XmlElement& link : info->children) {
            if (link.name != u"link"
                || link.attribute(QStringLiteral("rel")) != u"independent-parent")
                continue;
            // A dependent style borrows everything but its name and default locale.
            const QString parentId = link.attribute(QStringLiteral("href")).section(u'/', -1);
            if (parentId.isEmpty() || folder.isEmpty())
                return {std::nullopt, located(fileName, link.line,
                                              QStringLiteral("the parent style cannot be found"))};
            // Debian keeps dependent styles in a folder beside their parents.
            QString parentPath = folder + u'/' + parentId + QStringLiteral(".csl");
            if (!QFileInfo::exists(parentPath))
                parentPath = folder + QStringLiteral("/../") + parentId + QStringLiteral(".csl");
            if (QFileInfo(parentPath).absoluteFilePath() == QFileInfo(fileName).absoluteFilePath())
                return {std::nullopt, located(fileName, link.line,
                                              QStringLiteral("the style names itself as parent"))};
            StyleResult parent = fromFile(parentPath);
            if (!parent.style)
                return {std::nullopt,
                        located(fileName, link.line,
                                QStringLiteral("parent style: %1").arg(parent.error))};
            Style child = std::move(*parent.style);
            child.id = style.id;
            child.title = style.title;
            if (!style.defaultLocale.isEmpty())
                child.defaultLocale = style.defaultLocale;
            return {std::move(child), {}};
        }
    }

    Compiler compiler;
    std::vector<const XmlElement*> macroElements;
    for (const XmlElement& e : root.children) {
        if (e.name == u"macro") {
            const QString name = e.attribute(QStringLiteral("name"));
            compiler.macroIndex.insert(name, int(macroElements.size()));
            macroElements.push_back(&e);
        }
    }
    std::vector<int> macroLines;
    for (const XmlElement* e : macroElements) {
        Macro macro;
        macro.name = e->attribute(QStringLiteral("name"));
        macro.layout.kind = NodeKind::Group;
        macro.layout.line = e->line;
        for (const XmlElement& c : e->children)
            macro.layout.children.push_back(compiler.compile(c));
        style.macros.push_back(std::move(macro));
        macroLines.push_back(e->line);
    }
    for (const XmlElement& e : root.children) {
        if (e.name == u"citation" || e.name == u"bibliography") {
            Section& section = e.name == u"citation" ? style.citation : style.bibliography;
            section.present = true;
            section.options = style.options;
            for (const auto& [key, value] : e.attributes)
                section.options.insert(key, value);
            const XmlElement* layout = e.child(QStringLiteral("layout"));
            if (!layout) {
                compiler.fail(QStringLiteral("<%1> without <layout>").arg(e.name), e.line);
                break;
            }
            section.layout = compiler.compile(*layout);
            section.sort = compileSort(e.child(QStringLiteral("sort")), compiler.macroIndex);
        } else if (e.name == u"locale") {
            style.locales.push_back(e);
        } else if (e.name != u"info" && e.name != u"macro") {
            compiler.fail(QStringLiteral("unknown element <%1>").arg(e.name), e.line);
        }
        if (compiler.error)
            break;
    }
    if (!compiler.error && !style.citation.present)
        compiler.fail(QStringLiteral("the style has no <citation>"), root.line);
    if (!compiler.error)
        compiler.error = findRecursion(style.macros, macroLines);
    if (compiler.error)
        return {std::nullopt, located(fileName, compiler.error->line, compiler.error->text)};
    style.rendersYearSuffix =
        callsYearSuffix(style.citation.layout) || callsYearSuffix(style.bibliography.layout);
    for (const Macro& m : style.macros)
        style.rendersYearSuffix = style.rendersYearSuffix || callsYearSuffix(m.layout);
    return {std::move(style), {}};
}

}  // namespace quillmere::styles
