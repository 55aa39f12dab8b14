#pragma once

#include "quillmere/document/document_view.h"
#include "quillmere/document/source_catalogue.h"

#include <QGroupBox>

#include <array>

class QLabel;
class QScrollBar;

namespace quillmere {

class BibliographyDocument;
class SlotFrame;

// The "Edit" frame, Frame4: the current source's slot frame, the scroll bar over the
// positions and the position text. It is the view the document's operations drive. One
// frame per kind is enough, since at most one slot is ever shown: it is built the first
// time its kind is shown and bound to whichever slot is current.
class SourceEditor : public QGroupBox, public DocumentView {
    Q_OBJECT
public:
    SourceEditor(BibliographyDocument& document, QWidget* parent);
    ~SourceEditor() override;

    void hideAllFrames() override;
    void showSlotFrame(int kind, int slot) override;
    void setScrollMaximum(int maximum) override;
    void setScrollValue(int value) override;
    void setPositionText(const QString& text) override;
    void reportError(const QString& message) override;

private:
    SlotFrame* frameFor(const KindSpec& kind);

    BibliographyDocument& m_document;
    std::array<SlotFrame*, kKindCount> m_frames{};
    QScrollBar* m_scroll;
    QLabel* m_position;
};

}  // namespace quillmere
