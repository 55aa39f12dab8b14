#pragma once

#include <QString>

#include <optional>

namespace quillmere {

class SourceSlot;

// How the one marked run of a citation line is set.
enum class RunStyle { Plain, Italic, Underline };

// One source rendered as a reference-list entry: the line, the text whose first occurrence
// in it carries the run style, and that style.
struct CitationLine {
    QString text;
    QString searchText;
    RunStyle runStyle = RunStyle::Plain;
};

// The line of `slot` by the rule of its kind. Field values go in as they stand, blanks and all.
CitationLine formatCitation(const SourceSlot& slot);

// The marked run of `line`: where the first occurrence of the search text starts and how
// long it is. Nothing when the line is plain, the search text is empty or does not occur.
struct StyledRun {
    qsizetype start = 0;
    qsizetype length = 0;
    RunStyle style = RunStyle::Plain;

    bool operator==(const StyledRun&) const = default;
};
std::optional<StyledRun> findStyledRun(const CitationLine& line);

}  // namespace quillmere
