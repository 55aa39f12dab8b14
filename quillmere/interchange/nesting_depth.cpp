/*
 * Walks the bytes forward with a counter and its highest value, not by recursion, so deep input
 * costs no stack here. Nothing is checked for being well formed: tag names are not compared, and a
 * surplus closing mark leaves the count at zero.
 */
#include "nesting_depth.h"

#include <algorithm>
#include <utility>

namespace quillmere::interchange {
namespace {

constexpr std::pair<const char*, const char*> kTextSections[] = {
    {"<!--", "-->"},
    {"<![CDATA[", "]]>"},
};

}  // namespace

int braceDepth(QByteArrayView bytes)
{
    int depth = 0;
    int deepest = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        switch (bytes[i]) {
        case '\\':
            ++i;
            break;
        case '{':
            deepest = std::max(deepest, ++depth);
            break;
        case '}':
            // Kept from going negative, or stray closers would hide later depth: "}}{{" gives 2,
            // not 0.
            depth = std::max(0, depth - 1);
            break;
        default:
            break;
        }
    }
    return deepest;
}

int elementDepth(QByteArrayView bytes)
{
    int depth = 0;
    int deepest = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '<' || i + 1 >= bytes.size())
            continue;
        const char next = bytes[i + 1];
        if (next == '/') {
            depth = std::max(0, depth - 1);
            continue;
        }
        // What a comment or a CDATA section holds is text, whatever it looks like.
        for (const auto& [open, close] : kTextSections) {
            if (bytes.sliced(i).startsWith(open)) {
                const qsizetype end = bytes.indexOf(close, i);
                // Goes on from the closing mark; a section that never closes takes up the rest of
                // the input, which ends the scan.
                i = end < 0 ? bytes.size() : end;
                break;
            }
        }
        if (i >= bytes.size() || next == '!' || next == '?')
            continue;
        // An element that closes itself, <br/>, adds no level.
        const qsizetype end = bytes.indexOf('>', i + 1);
        // A tag with no '>' after it still counts as a level.
        if (end > 0 && bytes[end - 1] == '/')
            continue;
        deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

}  // namespace quillmere::interchange
