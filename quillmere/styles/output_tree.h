#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

// A rendered citation or bibliography entry as a tree: literals of text inside formatted
// groups. The writers of rich_text.h print it as HTML, plain text or runs; none of them needs
// to know how the text was rendered.
namespace quillmere::styles::output {

// What a group does to the look of the text inside it; `Inherit` leaves that look as it is.
// `Normal` undoes a look set around the group, so a title inside an italic one can stand
// upright.
enum class FontStyle : std::uint8_t { Inherit, Italic, Normal };
enum class FontVariant : std::uint8_t { Inherit, SmallCaps, Normal };
enum class FontWeight : std::uint8_t { Inherit, Bold, Normal, Light };
enum class Decoration : std::uint8_t { Inherit, Underline, None };
enum class VerticalAlign : std::uint8_t { Inherit, Superscript, Subscript, Baseline };
// The locale's quotes (inner ones inside outer ones), or single quotes a field wrote.
enum class Quoting : std::uint8_t { None, Locale, Single };
// Where the group stands: in the line, or as a block of an entry laid out in columns.
enum class Display : std::uint8_t { Inline, Block, LeftMargin, RightInline, Indent };

struct Look {
    Display display = Display::Inline;
    FontStyle fontStyle = FontStyle::Inherit;
    FontVariant fontVariant = FontVariant::Inherit;
    FontWeight fontWeight = FontWeight::Inherit;
    Decoration decoration = Decoration::Inherit;
    VerticalAlign verticalAlign = VerticalAlign::Inherit;
    Quoting quotes = Quoting::None;
    bool noCase = false;  // text that case changes leave alone

    bool operator==(const Look&) const = default;
};

struct Node;

// A group's attributes open in the order of Look's members, outermost first: a block holds
// the formatting, and the formatting holds the quotes.
struct Group {
    Look look;
    std::vector<Node> children;
};

struct Literal {
    QString text;
};

struct Node {
    std::variant<Literal, Group> value;
};

// Calls `enter(group)`, `text(literal)` for each literal with text and `leave(group)` in
// document order, the root's own enter and leave included.
template <class G, class Enter, class Text, class Leave>
requires std::is_same_v<std::remove_const_t<G>, Group>
void walk(G& group, Enter&& enter, Text&& text, Leave&& leave)
{
    enter(group);
    for (auto& child : group.children) {
        if (auto* literal = std::get_if<Literal>(&child.value)) {
            if (!literal->text.isEmpty())
                text(literal->text);
        } else {
            walk(std::get<Group>(child.value), enter, text, leave);
        }
    }
    leave(group);
}

// Calls `text(literal)` for each literal with text from the last to the first, until it
// returns true; returns whether it did.
template <class Text>
bool walkBack(Group& group, Text&& text)
{
    for (auto it = group.children.rbegin(); it != group.children.rend(); ++it) {
        if (auto* literal = std::get_if<Literal>(&it->value)) {
            if (!literal->text.isEmpty() && text(literal->text))
                return true;
        } else if (walkBack(std::get<Group>(it->value), text)) {
            return true;
        }
    }
    return false;
}

// A fragment is a group of the default look: what the renderer builds an entry from. An empty
// fragment holds nothing at all, not even an empty group.

// Text as a fragment: one literal, or nothing.
Group literal(QString text);
// Appends the fragment's nodes; a literal meeting a literal becomes one, as text would.
void append(Group& into, Group&& fragment);
// The fragment inside one group of the look; nothing stays nothing.
Group wrapped(const Look& look, Group&& fragment);
QString plainText(const Group& fragment);
// The literal the fragment opens or ends with, outside any group; null where a group comes
// first (or last).
const QString* leadingText(const Group& fragment);
QString* trailingText(Group& fragment);
// The first literal with text, anywhere in the fragment.
QString* firstText(Group& fragment);
// The last literal with text, anywhere in the fragment.
QString* lastText(Group& fragment);
// The innermost quotes that last literal sits in, if any.
Group* quotesAtEnd(Group& fragment);
// Appends text that holds no mark, joined to a literal the fragment ends with.
void appendText(Group& fragment, const QString& text);
// The group the fragment's trailing blocks (display block, right-inline, indent) end in, so
// that what follows the entry ends inside them; the fragment itself without such blocks.
Group& trailingBlock(Group& fragment);

}  // namespace quillmere::styles::output
