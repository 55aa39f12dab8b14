#pragma once

#include <QString>

namespace quillmere {

// What the document's operations show. The main window implements it; tests record it.
// A change of the scroll bar's value, by the user or by setScrollValue, is expected to come
// back to BibliographyDocument::goTo, as the window's scroll bar does.
class DocumentView {
public:
    virtual ~DocumentView() = default;

    virtual void hideAllFrames() = 0;
    virtual void showSlotFrame(int kind, int slot) = 0;
    virtual void setScrollMaximum(int maximum) = 0;
    virtual void setScrollValue(int value) = 0;
    virtual void setPositionText(const QString& text) = 0;
    // The full-kind message, shown in a modal OK-only box.
    virtual void reportError(const QString& message) = 0;
};

}  // namespace quillmere
