#pragma once

#include <functional>

class QWidget;

namespace quillmere {

class BibliographyDocument;

inline constexpr char16_t kNoSourceForDetails[] =
    u"There is no source to show the details of. Add a source first.";

// Edit > Source Details…: the details of the current source of `document`, in a dialog modal
// to `window` that is opened without waiting. Its OK makes the reference the dialog gives the
// source's own in one edit and then runs `applied`, so the window shows the source anew; an OK
// that changed nothing changes nothing. With no current source the user is told so.
void showSourceDetails(BibliographyDocument& document, QWidget* window,
                       std::function<void()> applied);

}  // namespace quillmere
