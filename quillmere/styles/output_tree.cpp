/*
 * Builds and searches trees of formatted output, in which groups hold literals and further groups.
 * append and appendText join text onto a trailing literal, so neighbouring runs stay in one piece.
 * The searches return pointers into the tree through which text can be edited in place; adding
 * children may move the nodes and leave such pointers dangling. Literals without text may remain
 * in a tree, and the searches pass over them.
 */
#include "output_tree.h"

#include <algorithm>

namespace quillmere::styles::output {

Group literal(QString text)
{
    Group g;
    // Empty text gives a group without children, which append and wrapped treat as nothing.
    if (!text.isEmpty())
        g.children.push_back({Literal{std::move(text)}});
    return g;
}

void append(Group& into, Group&& fragment)
{
    auto from = fragment.children.begin();
    if (from == fragment.children.end())
        return;
    if (!into.children.empty()) {
        auto* last = std::get_if<Literal>(&into.children.back().value);
        const auto* first = std::get_if<Literal>(&from->value);
        // Joins the runs at the seam: "12" and "3" become one literal "123", and from steps past
        // the one taken over so that it is not inserted again.
        if (last && first) {
            last->text += first->text;
            ++from;
        }
    } else {
        into.children = std::move(fragment.children);
        return;
    }
    into.children.insert(into.children.end(), std::make_move_iterator(from),
                         std::make_move_iterator(fragment.children.end()));
}

Group wrapped(const Look& look, Group&& fragment)
{
    // Nothing is wrapped around nothing, so no look ends up on an empty group.
    if (fragment.children.empty())
        return fragment;
    Group outer;
    outer.children.push_back({Group{look, std::move(fragment.children)}});
    return outer;
}

QString plainText(const Group& fragment)
{
    // Most names and values are one literal, whose text is shared.
    if (fragment.children.size() == 1)
        if (const auto* literal = std::get_if<Literal>(&fragment.children.front().value))
            return literal->text;
    QString out;
    walk(
        fragment, [](const Group&) {}, [&](const QString& text) { out += text; },
        [](const Group&) {});
    return out;
}

namespace {

// The last literal with text in the group, and in `quotes` the innermost quotes around it.
QString* lastTextIn(Group& group, Group*& quotes)
{
    for (auto it = group.children.rbegin(); it != group.children.rend(); ++it) {
        if (auto* literal = std::get_if<Literal>(&it->value)) {
            if (!literal->text.isEmpty())
                return &literal->text;
            continue;
        }
        auto& inner = std::get<Group>(it->value);
        if (QString* text = lastTextIn(inner, quotes)) {
            // Set while the recursion unwinds, so the innermost quoted group comes first and the
            // test for null keeps outer ones from replacing it. The caller has to start with null.
            if (!quotes && inner.look.quotes != Quoting::None)
                quotes = &inner;
            return text;
        }
    }
    return nullptr;
}

}  // namespace

// Looks inside groups, depth first, whereas leadingText gives up at the first group it meets.
QString* firstText(Group& fragment)
{
    for (Node& child : fragment.children) {
        if (auto* literal = std::get_if<Literal>(&child.value)) {
            if (!literal->text.isEmpty())
                return &literal->text;
        } else if (QString* text = firstText(std::get<Group>(child.value))) {
            return text;
        }
    }
    return nullptr;
}

namespace {

// The first literal with text from `it` to `end`, if no group comes before it.
template <class Text, class It>
Text* edgeText(It it, It end)
{
    for (; it != end; ++it) {
        auto* literal = std::get_if<Literal>(&it->value);
        // Text behind a group is not at the edge, and text within it carries that group's look.
        if (!literal)
            return nullptr;
        if (!literal->text.isEmpty())
            return &literal->text;
    }
    return nullptr;
}

}  // namespace

const QString* leadingText(const Group& fragment)
{
    return edgeText<const QString>(fragment.children.begin(), fragment.children.end());
}

QString* trailingText(Group& fragment)
{
    return edgeText<QString>(fragment.children.rbegin(), fragment.children.rend());
}

QString* lastText(Group& fragment)
{
    Group* quotes = nullptr;
    return lastTextIn(fragment, quotes);
}

Group* quotesAtEnd(Group& fragment)
{
    // Stays null when the last text stands outside quotes or there is no text.
    Group* quotes = nullptr;
    lastTextIn(fragment, quotes);
    return quotes;
}

void appendText(Group& fragment, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!fragment.children.empty())
        if (auto* last = std::get_if<Literal>(&fragment.children.back().value)) {
            last->text += text;
            return;
        }
    fragment.children.push_back({Literal{text}});
}

Group& trailingBlock(Group& fragment)
{
    // Follows the last child for as long as it is a block, right-inline or indent group, so nested
    // blocks give the innermost. When the fragment ends in anything else, LeftMargin included, the
    // result is the fragment itself.
    Group* g = &fragment;
    for (;;) {
        // A literal a join left empty is no text after the block.
        auto last = std::find_if(g->children.rbegin(), g->children.rend(), [](const Node& n) {
            const auto* literal = std::get_if<Literal>(&n.value);
            return !literal || !literal->text.isEmpty();
        });
        auto* inner = last == g->children.rend() ? nullptr : std::get_if<Group>(&last->value);
        if (!inner
            || (inner->look.display != Display::Block && inner->look.display != Display::RightInline
                && inner->look.display != Display::Indent))
            return *g;
        g = inner;
    }
}

}  // namespace quillmere::styles::output
