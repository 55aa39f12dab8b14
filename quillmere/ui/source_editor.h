#pragma once

#include "quillmere/document/source_catalogue.h"

#include <QGroupBox>
#include <QJsonObject>

#include <array>

class QLabel;
class QScrollBar;

namespace quillmere {

class BibliographyDocument;
struct DocumentDisplay;
class SlotFrame;

inline constexpr QStringView kKindFullMessage =
    u"You have used to many of that one source, Create another project to add more sources!";

// The "Edit" frame: the current source's slot frame, the scroll bar over the
// positions and the position text. It runs the document's edit operations for the window and
// then shows the document once; only the user's own scrolling becomes a go-to. One frame per
// kind is enough, since at most one slot is ever shown: it is built the first time its kind is
// shown and bound to whichever slot is current.
class SourceEditor : public QGroupBox {
    Q_OBJECT
public:
    SourceEditor(BibliographyDocument& document, QWidget* parent);

    // Adds a source of `kind` (being `item`, when one is given) and puts the focus on its first
    // field; a full kind is told in a message box and changes nothing.
    void addSource(SourceKind kind, const QJsonObject& item = {});
    void removeCurrent();
    // Makes `position` current, as the scroll bar does; a position outside the list changes
    // nothing. Where the field being typed in goes with its frame, typing goes on in the first
    // field of the source shown.
    void goTo(int position);
    // One source back or on, the first and the last: what Page Up, Page Down, Ctrl+Home and
    // Ctrl+End run from anywhere in the window.
    void stepBy(int delta);
    void goToFirst();
    void goToLast();
    // Shows the document as it stands: after a load, or any operation run elsewhere.
    void showDocument();

signals:
    // The current source, or a field of it, may have changed: after every operation shown and
    // every edit of a field.
    void currentSourceChanged();

private:
    // Runs `edit` on the source `frame` shows and tells the view; the frame shows the edit
    // already.
    template <typename Edit>
    void editShown(const SlotFrame& frame, Edit edit);
    void apply(const DocumentDisplay& display);
    SlotFrame* frameFor(SourceKind kind);

    BibliographyDocument& m_document;
    std::array<SlotFrame*, kFrameKindCount> m_frames{};
    QScrollBar* m_scroll;
    QLabel* m_position;
};

}  // namespace quillmere
