/*
 * Turns the user's actions into operations on the document and shows the result. Adding, removing,
 * scrolling and stepping all change m_document first and then go through showDocument() to
 * apply(), which picks the frame, binds it and sets the scroll bar and position text. Typing in a
 * frame takes a shorter way through editShown(), which writes the field and redraws nothing.
 */
#include "source_editor.h"

#include "slot_frame.h"
#include "window_fonts.h"

#include "quillmere/document/bibliography_document.h"
#include "toolkit/message_box.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

#include <utility>

namespace quillmere {

SourceEditor::SourceEditor(BibliographyDocument& document, QWidget* parent)
    : QGroupBox(QStringLiteral("Edit"), parent)
    , m_document(document)
    , m_scroll(new QScrollBar(Qt::Vertical, this))
    , m_position(new QLabel(this))
{
    setObjectName(QStringLiteral("Frame4"));
    setGeometry(toolkit::twipsRect(1920, 240, 7695, 2655));

    m_scroll->setObjectName(QStringLiteral("Scroll"));
    m_scroll->setGeometry(toolkit::twipsRect(7320, 240, 255, 2295));
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(1);
    // The program sets the bar with its signals blocked, so this is the user's own scrolling.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_document.goTo(value);
        showDocument();
    });

    m_position->setObjectName(QStringLiteral("Label7"));
    m_position->setGeometry(toolkit::twipsRect(5520, 2280, 1575, 255));
    m_position->setFont(windowFont(12, true));
    m_position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showDocument();
}

void SourceEditor::addSource(SourceKind kind, const QJsonObject& item)
{
    // An empty item means a blank source; it selects the overload that takes the kind alone.
    const BibliographyDocument::AddResult added =
        item.isEmpty() ? m_document.addSource(kind) : m_document.addSource(kind, item);
    if (added == BibliographyDocument::AddResult::KindFull) {
        toolkit::showMessage(window(), kKindFullMessage.toString());
        return;
    }
    showDocument();
    // The add button that had the focus is of no more use: the user goes on by typing.
    frameFor(kind)->focusFirstField();
}

void SourceEditor::removeCurrent()
{
    m_document.removeCurrent();
    showDocument();
}

void SourceEditor::goTo(int position)
{
    // This check also serves the callers that compute a position: in an empty list goToLast() asks
    // for -1, and stepBy(-1) on the first source does too.
    if (position < 0 || position >= m_document.count() || position == m_document.currentPosition())
        return;
    // Asked before the document is shown, because hiding a frame takes the focus away from the
    // field inside it.
    QWidget* typing = QApplication::focusWidget();
    const bool typingHere = typing && isAncestorOf(typing);
    m_document.goTo(position);
    showDocument();
    // If the new source is of the same kind, its frame stays visible and the field keeps the
    // focus; only a field hidden with its frame needs a successor.
    if (typingHere && !typing->isVisible()) {
        if (const std::optional<SlotRef> shown = m_document.currentSource())
            frameFor(shown->kind)->focusFirstField();
    }
}

void SourceEditor::stepBy(int delta) { goTo(m_document.currentPosition() + delta); }

void SourceEditor::goToFirst() { goTo(0); }

void SourceEditor::goToLast() { goTo(m_document.count() - 1); }

void SourceEditor::showDocument() { apply(m_document.display()); }

void SourceEditor::apply(const DocumentDisplay& display)
{
    for (SlotFrame* frame : m_frames) {
        if (frame && (!display.shownSlot || frame->kind() != display.shownSlot->kind))
            frame->hide();
    }
    if (display.shownSlot) {
        SlotFrame* frame = frameFor(display.shownSlot->kind);
        // Bound before it is shown, so the frame never appears with the previous slot's values.
        frame->bind(&std::as_const(m_document).slot(*display.shownSlot), display.shownSlot->slot);
        frame->show();
    }
    // Shrinking the range can move the value: with the bar at 2 of 0..2, a new range of 0..1 pulls
    // it to 1. Unblocked, that would call goTo() from inside this update.
    const QSignalBlocker quiet(m_scroll);
    // An emptied list asks for a maximum of -1. Qt would drag the minimum down with it; the
    // bar stays at 0..0 and inert instead, so no position below 0 can ever be chosen.
    const bool empty = display.scrollMaximum < 0;
    m_scroll->setEnabled(!empty);
    m_scroll->setRange(0, empty ? 0 : display.scrollMaximum);
    m_scroll->setValue(empty ? 0 : display.scrollValue);
    m_position->setText(display.positionText);
    emit currentSourceChanged();
}

template <typename Edit>
void SourceEditor::editShown(const SlotFrame& frame, Edit edit)
{
    // apply() is left out on purpose of the cursor: binding again would call setText() on the box
    // being typed in and send its cursor to the end.
    edit(SlotRef{frame.kind(), frame.boundSlot()});
    emit currentSourceChanged();
}

SlotFrame* SourceEditor::frameFor(SourceKind kind)
{
    // A reference to the array entry, so the assignment below stores the new frame for later
    // calls.
    SlotFrame*& frame = m_frames[std::size_t(kindIndex(kind))];
    if (!frame) {
        frame = new SlotFrame(kind, this);
        // Hidden explicitly, or Qt would show it together with the editor when the editor is first
        // shown.
        frame->hide();
        connect(frame, &SlotFrame::removeClicked, this, &SourceEditor::removeCurrent);
        connect(frame, &SlotFrame::textEdited, this, [this, frame](int field, const QString& text) {
            editShown(*frame, [&](SlotRef shown) { m_document.setFieldText(shown, field, text); });
        });
        connect(frame, &SlotFrame::checkEdited, this, [this, frame](int field, int state) {
            editShown(*frame,
                      [&](SlotRef shown) { m_document.setFieldCheckState(shown, field, state); });
        });
    }
    return frame;
}

}  // namespace quillmere
