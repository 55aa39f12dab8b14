/*
 * Turns the XML of a CSL style into a Style in one forward pass, compiling macros, sections and
 * locale blocks as they are met. Style::fromFile and Style::fromText both end in loadStyleText,
 * which runs one StyleReader over the bytes. A link to an independent parent makes the reader call
 * loadStyleFile again with the same chain, and the parent's finished Style then takes the place of
 * the one being read. Failures inside the root element are put in compiler_.error, which read()
 * looks at after each token. What depends on the complete set of macros waits for finished().
 */
#include "style.h"

#include "node_compiler.h"
#include "style_file.h"
#include "xml_reader.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace quillmere::styles {
namespace {

// 4 * 1024 * 1024 is 4,194,304 bytes. The bound is given to readStyleFile and tested again in
// loadStyleText, since text handed to Style::fromText was never read under it.
constexpr qint64 kMaxStyleBytes = 4 * 1024 * 1024;
// A dependent style names an independent parent; a few steps more are followed, no further.
constexpr size_t kMaxParentSteps = 4;

// The styles being read, from the one asked for to the parent being read now.
using ParentChain = std::vector<QString>;

// Declared ahead because the calls go in a circle: loadStyleFile, loadStyleText,
// StyleReader::read, readParent and back to loadStyleFile.
StyleResult loadStyleFile(const QString& path, ParentChain& chain);
StyleResult loadStyleText(const QByteArray& text, const QString& fileName, const QString& folder,
                          ParentChain& chain);

// Looks through one tree and does not follow macro calls; finished() runs it over the macros as
// well to cover those.
bool callsYearSuffix(const Node& node)
{
    if (node.variable == Variable::YearSuffix && node.kind == NodeKind::Text)
        return true;
    for (const Node& c : node.children)
        if (callsYearSuffix(c))
            return true;
    return false;
}

// Each macro's calls, to refuse a style whose macros call themselves. A macro called twice is
// listed twice: the search below visits it once all the same.
void collectCalls(const Node& node, std::vector<int>& calls)
{
    // A node that calls no macro has -1 here; any other value is an index into the macros.
    if (node.macro >= 0)
        calls.push_back(node.macro);
    for (const Node& c : node.children)
        collectCalls(c, calls);
}

// A depth-first search over the calls. If macro 0 calls 1 and 1 calls 0, visit(0) marks 0,
// visit(1) marks 1 and then meets 0 still marked 1, so there is a loop. Every callee is used as an
// index, so each called macro must be defined before this runs; finished() sees to that. `lines`
// runs parallel to `macros`.
std::optional<CompileError> findRecursion(const std::vector<Macro>& macros,
                                          const std::vector<int>& lines)
{
    std::vector<std::vector<int>> calls(macros.size());
    for (size_t i = 0; i < macros.size(); ++i)
        collectCalls(macros[i].layout, calls[i]);
    std::vector<int> state(macros.size(), 0);  // 0 unseen, 1 on the path, 2 done
    std::function<bool(int)> visit = [&](int m) {
        state[size_t(m)] = 1;
        for (int callee : calls[size_t(m)]) {
            // Only a macro still on the path closes a loop. One that is done may be called from
            // several places without harm.
            if (state[size_t(callee)] == 1)
                return true;
            if (state[size_t(callee)] == 0 && visit(callee))
                return true;
        }
        // Marked done once its callees are searched, so later calls to it are passed over and the
        // search stays linear in the number of calls.
        state[size_t(m)] = 2;
        return false;
    };
    for (size_t i = 0; i < macros.size(); ++i)
        if (state[i] == 0 && visit(int(i)))
            return CompileError{QStringLiteral("macro \"%1\" calls itself").arg(macros[i].name),
                                lines[i]};
    return std::nullopt;
}

// Needs the complete macro table, as a key may name a macro defined after the section; hence the
// sort trees are kept until finished().
std::vector<SortKey> compileSort(const XmlElement& sort, const NodeCompiler& compiler)
{
    std::vector<SortKey> keys;
    for (const XmlElement& k : sort.children) {
        if (k.name != u"key")
            continue;
        SortKey key;
        key.variable = variableNamed(k.attribute(u"variable"));
        key.macro = compiler.findMacro(k.attribute(u"macro"));
        key.descending = k.attribute(u"sort") == u"descending";
        // An empty value leaves the default of NamesCut alone, so a key overrides just what it
        // gives. toInt() makes 0 of text that is not a number.
        if (const QString v = k.attribute(u"names-min"); !v.isEmpty())
            key.namesCut.min = v.toInt();
        if (const QString v = k.attribute(u"names-use-first"); !v.isEmpty())
            key.namesCut.useFirst = v.toInt();
        if (const QString v = k.attribute(u"names-use-last"); !v.isEmpty())
            key.namesCut.useLast = v == u"true";
        // A key that names neither a known variable nor a known macro has nothing to sort by and
        // is dropped without an error; the keys around it keep their order.
        if (!key.variable.isSet() && key.macro < 0)
            continue;
        keys.push_back(key);
    }
    return keys;
}

QString located(const QString& fileName, int line, const QString& text)
{
    return QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(text);
}

// Compiles a style as its XML is read: only the info and the sort keys are kept as small
// trees, as they are looked up rather than rendered in order.
class StyleReader {
public:
    StyleReader(const QByteArray& text, const QString& fileName, const QString& folder,
                ParentChain& chain)
        : xml_(text)
        , fileName_(fileName)
        , folder_(folder)
        , chain_(chain)
    {
    }

    // Good for one call: the XML is used up and the result is moved out of the members.
    StyleResult read()
    {
        const XmlReader::Token token = xml_.next();
        if (token != XmlReader::StartElement)
            return failed(xml_.line(), QStringLiteral("not XML: ")
                                           + (token == XmlReader::Invalid
                                                  ? xml_.error()
                                                  : QStringLiteral("no element in the file")));
        if (xml_.name() != u"style")
            return failed(xml_.line(), QStringLiteral("not a CSL style: the root element is <%1>")
                                           .arg(xml_.name()));
        // Kept now because the reader moves on; a missing <citation> is reported at this line.
        const int rootLine = xml_.line();
        const Attributes root = xml_.takeAttributes();
        // The options must be complete before the first child is read, as readSection copies them
        // into its section.
        for (const auto& [key, value] : root)
            style_.options.insert(key, value);
        style_.defaultLocale = root.value(u"default-locale");
        style_.isNote = root.value(u"class") == u"note";

        // Whatever handles a start tag reads on through the matching end tag, so an end tag seen
        // here is that of the root.
        for (XmlReader::Token t = xml_.next(); t != XmlReader::EndElement; t = xml_.next()) {
            // No return is needed here: the failure is caught by the check at the end of this same
            // turn, before another token is asked for.
            if (t == XmlReader::Invalid)
                compiler_.fail(QStringLiteral("not XML: ") + xml_.error(), xml_.line());
            else if (t == XmlReader::StartElement)
                readTopLevel();
            // A loaded parent ends the reading at once, and the rest of the dependent style is not
            // parsed. The parent has been through its own finished(), so it is not called again.
            if (parent_)
                return std::move(*parent_);
            if (compiler_.error)
                return failed(compiler_.error->line, compiler_.error->text);
        }
        // Only comments and whitespace may follow the style.
        if (xml_.next() == XmlReader::Invalid)
            return failed(xml_.line(), QStringLiteral("not XML: ") + xml_.error());
        return finished(rootLine);
    }

private:
    StyleResult failed(int line, const QString& text) const
    {
        return {std::nullopt, located(fileName_, line, text)};
    }

    // On false the error is already recorded, so a caller only has to stop using the element.
    bool readTree(XmlElement& element)
    {
        if (readElement(xml_, element))
            return true;
        compiler_.fail(QStringLiteral("not XML: ") + xml_.error(), xml_.line());
        return false;
    }

    void readTopLevel()
    {
        const QString name = xml_.name();
        if (name == u"info") {
            XmlElement info;
            if (readTree(info))
                readInfo(info);
        } else if (name == u"macro") {
            const int line = xml_.line();
            const int number = compiler_.macroNumber(xml_.takeAttributes().value(u"name"));
            if (size_t(number) >= style_.macros.size()) {
                style_.macros.resize(size_t(number) + 1);
                macroLines_.resize(size_t(number) + 1, 0);
            }
            // A macro defined twice is the later one.
            Macro& macro = style_.macros[size_t(number)];
            macro.name = compiler_.macroName(number);
            // Starts from an empty node so that children of an earlier definition do not stay in
            // front of the new ones. The reference holds during compileChildren, as style_.macros
            // is resized nowhere but above.
            macro.layout = Node{};
            macro.layout.kind = NodeKind::Group;
            macro.layout.line = line;
            macroLines_[size_t(number)] = line;
            compiler_.compileChildren(xml_, macro.layout);
        } else if (name == u"citation" || name == u"bibliography") {
            readSection(name == u"citation" ? style_.citation : style_.bibliography,
                        name == u"citation" ? citationSort_ : bibliographySort_);
        } else if (name == u"locale") {
            // The block is added first and filled in place; if it cannot be read, the whole style
            // is given up with it.
            if (!readLocaleBlock(xml_, style_.locales.emplace_back()))
                compiler_.fail(QStringLiteral("not XML: ") + xml_.error(), xml_.line());
        } else {
            compiler_.fail(QStringLiteral("unknown element <%1>").arg(name), xml_.line());
        }
    }

    // The id and title are taken before the link is followed, because readParent copies them onto
    // the parent. The order inside <info> does not matter, since it is already a tree. The first
    // independent-parent link decides.
    void readInfo(const XmlElement& info)
    {
        if (const XmlElement* id = info.child(QStringLiteral("id")))
            style_.id = id->text.trimmed();
        if (const XmlElement* title = info.child(QStringLiteral("title")))
            style_.title = title->text.trimmed();
        for (const XmlElement& link : info.children)
            if (link.name == u"link" && link.attribute(u"rel") == u"independent-parent") {
                readParent(link);
                return;
            }
    }

    // A dependent style borrows everything but its name and default locale.
    void readParent(const XmlElement& link)
    {
        // Only the last part of the href counts: one ending in "/styles/apa" gives "apa", and one
        // ending in a slash gives nothing and is refused below. The folder is empty when text was
        // loaded without one.
        const QString parentId = link.attribute(u"href").section(u'/', -1);
        if (parentId.isEmpty() || folder_.isEmpty()) {
            compiler_.fail(QStringLiteral("the parent style cannot be found"), link.line);
            return;
        }
        // Debian keeps dependent styles in a folder beside their parents.
        QString parentPath = folder_ + u'/' + parentId + QStringLiteral(".csl");
        if (!QFileInfo::exists(parentPath))
            parentPath = folder_ + QStringLiteral("/../") + parentId + QStringLiteral(".csl");
        // Made by the same call as the entries loadStyleText puts in the chain, so that the two
        // can be compared as strings.
        const QString parentFile = QFileInfo(parentPath).absoluteFilePath();
        // The last entry of the chain is the style being read now. A match there is a style naming
        // itself; a match further up is a loop through other styles.
        if (std::find(chain_.begin(), chain_.end(), parentFile) != chain_.end()) {
            compiler_.fail(parentFile == chain_.back()
                               ? QStringLiteral("the style names itself as parent")
                               : QStringLiteral("the parent styles name each other in a loop"),
                           link.line);
            return;
        }
        // The chain counts the style asked for too. At sizes 1 to 4 another parent may be read; at
        // 5, the first style and four parents, the next one is refused.
        if (chain_.size() > kMaxParentSteps) {
            compiler_
                .fail(QStringLiteral("parent styles nested more than %1 deep").arg(kMaxParentSteps),
                      link.line);
            return;
        }
        StyleResult parent = loadStyleFile(parentPath, chain_);
        if (!parent.style) {
            compiler_.fail(QStringLiteral("parent style: %1").arg(parent.error), link.line);
            return;
        }
        // Everything comes from the parent, then the style's own id and title go over it. With
        // several levels each one does this on the way back, so those of the style asked for win.
        Style child = std::move(*parent.style);
        child.id = style_.id;
        child.title = style_.title;
        if (!style_.defaultLocale.isEmpty())
            child.defaultLocale = style_.defaultLocale;
        parent_ = StyleResult{std::move(child), {}};
    }

    // Reads up to the section's end tag. The sort is only stored as a tree here; finished()
    // compiles it.
    void readSection(Section& section, std::optional<XmlElement>& sort)
    {
        const int line = xml_.line();
        const QString name = xml_.name();
        section.present = true;
        // The style's options go in first and the element's own over them: 4 on the style and 6 on
        // the section leaves 6. The names below are read from the merged result, so this order
        // matters.
        section.options = style_.options;
        for (const auto& [key, value] : xml_.takeAttributes())
            section.options.insert(key, value);
        section.names = inheritedNamesOf(section.options);
        bool haveLayout = false;
        for (XmlReader::Token t = xml_.next(); t != XmlReader::EndElement; t = xml_.next()) {
            if (t == XmlReader::Invalid) {
                compiler_.fail(QStringLiteral("not XML: ") + xml_.error(), xml_.line());
                return;
            }
            if (t != XmlReader::StartElement)
                continue;
            // A second <layout>, or a <sort> when one is already held, falls through to
            // skipElement() like an unknown element, so the first one stands.
            if (xml_.name() == u"layout" && !haveLayout) {
                haveLayout = true;
                section.layout = compiler_.compile(xml_);
            } else if (xml_.name() == u"sort" && !sort) {
                readTree(sort.emplace());
            } else if (!xml_.skipElement()) {
                compiler_.fail(QStringLiteral("not XML: ") + xml_.error(), xml_.line());
            }
            if (compiler_.error)
                return;
        }
        if (!haveLayout)
            compiler_.fail(QStringLiteral("<%1> without <layout>").arg(name), line);
    }

    // The order of the checks matters: undefined macros are ruled out before findRecursion uses
    // their numbers as indexes, and the sort keys are compiled only when no error is left.
    StyleResult finished(int rootLine)
    {
        // Calls may come before the macro they name: each is known only now.
        for (int m = 0; m < compiler_.macroCount(); ++m)
            if (size_t(m) >= style_.macros.size() || macroLines_[size_t(m)] == 0)
                compiler_.fail(QStringLiteral("unknown macro \"%1\"").arg(compiler_.macroName(m)),
                               compiler_.firstCall(m));
        if (!compiler_.error && !style_.citation.present)
            compiler_.fail(QStringLiteral("the style has no <citation>"), rootLine);
        if (!compiler_.error)
            compiler_.error = findRecursion(style_.macros, macroLines_);
        if (compiler_.error)
            return failed(compiler_.error->line, compiler_.error->text);
        if (citationSort_)
            style_.citation.sort = compileSort(*citationSort_, compiler_);
        if (bibliographySort_)
            style_.bibliography.sort = compileSort(*bibliographySort_, compiler_);
        style_.citationOptions = citationOptionsOf(style_.citation.options);
        style_.bibliographyOptions = bibliographyOptionsOf(style_.bibliography.options);
        // A macro that renders the suffix counts even if no layout calls it.
        style_.rendersYearSuffix =
            callsYearSuffix(style_.citation.layout) || callsYearSuffix(style_.bibliography.layout);
        for (const Macro& m : style_.macros)
            style_.rendersYearSuffix = style_.rendersYearSuffix || callsYearSuffix(m.layout);
        return {std::move(style_), {}};
    }

    XmlReader xml_;
    QString fileName_, folder_;
    NodeCompiler compiler_;
    Style style_;
    std::vector<int> macroLines_;  // where each macro is defined, 0 while it is not
    std::optional<XmlElement> citationSort_, bibliographySort_;
    // Set only when the parent was loaded without error; read() takes it as the signal to stop.
    std::optional<StyleResult> parent_;
    // Shared by the nested readers of one load and owned by Style::fromFile or Style::fromText.
    ParentChain& chain_;
};

// The folder passed on is that of this file, so a parent's own parent is looked for beside the
// parent and not beside the first style.
StyleResult loadStyleFile(const QString& path, ParentChain& chain)
{
    QString error;
    const std::optional<QByteArray> bytes = readStyleFile(path, kMaxStyleBytes, &error);
    if (!bytes)
        return {std::nullopt, QStringLiteral("%1: cannot be read: %2").arg(path, error)};
    return loadStyleText(*bytes, path, QFileInfo(path).absolutePath(), chain);
}

StyleResult loadStyleText(const QByteArray& text, const QString& fileName, const QString& folder,
                          ParentChain& chain)
{
    if (text.size() > kMaxStyleBytes)
        return {std::nullopt, QStringLiteral("%1: larger than a style can be").arg(fileName)};
    // Pushed before reading, so that a style naming itself is found in the chain, and popped
    // after, so that the chain again ends with the caller's style.
    chain.push_back(QFileInfo(fileName).absoluteFilePath());
    StyleResult result = StyleReader(text, fileName, folder, chain).read();
    chain.pop_back();
    return result;
}

}  // namespace

StyleResult Style::fromFile(const QString& path)
{
    ParentChain chain;
    return loadStyleFile(path, chain);
}

StyleResult Style::fromText(const QByteArray& text, const QString& fileName, const QString& folder)
{
    ParentChain chain;
    return loadStyleText(text, fileName, folder, chain);
}

}  // namespace quillmere::styles
