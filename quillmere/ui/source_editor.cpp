#include "source_editor.h"

#include "slot_frame.h"
#include "window_fonts.h"

#include "quillmere/document/bibliography_document.h"
#include "toolkit/message_box.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

namespace quillmere {

SourceEditor::SourceEditor(BibliographyDocument& document, QWidget* parent)
    : QGroupBox(QStringLiteral("Edit"), parent)
    , m_document(document)
    , m_scroll(new QScrollBar(Qt::Vertical, this))
    , m_position(new QLabel(document.positionText(), this))
{
    setObjectName(QStringLiteral("Frame4"));
    setGeometry(toolkit::twipsRect(1920, 240, 7695, 2655));

    m_scroll->setObjectName(QStringLiteral("Scroll"));
    m_scroll->setGeometry(toolkit::twipsRect(7320, 240, 255, 2295));
    m_scroll->setRange(0, 0);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(1);
    connect(m_scroll, &QScrollBar::valueChanged, this,
            [this](int value) { m_document.goTo(value); });

    m_position->setObjectName(QStringLiteral("Label7"));
    m_position->setGeometry(toolkit::twipsRect(5520, 2280, 1575, 255));
    m_position->setFont(windowFont(12, true));
    m_position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_document.setView(this);
}

SourceEditor::~SourceEditor() { m_document.setView(nullptr); }

SlotFrame* SourceEditor::frameFor(const KindSpec& kind)
{
    SlotFrame*& frame = m_frames[kind.code - 1];
    if (!frame) {
        frame = new SlotFrame(kind, this);
        frame->hide();
        connect(frame, &SlotFrame::removeClicked, this, [this] { m_document.removeCurrent(); });
    }
    return frame;
}

void SourceEditor::hideAllFrames()
{
    for (SlotFrame* frame : m_frames) {
        if (frame)
            frame->hide();
    }
}

void SourceEditor::showSlotFrame(int kind, int slot)
{
    const KindSpec* kindRow = kindSpec(kind);
    SourceSlot* values = m_document.slot(kind, slot);
    if (!kindRow || !values)
        return;
    SlotFrame* frame = frameFor(*kindRow);
    frame->bind(values, slot);
    frame->show();
}

void SourceEditor::setScrollMaximum(int maximum)
{
    // An empty list asks for a maximum of -1. Qt would drag the minimum down with it and
    // report a value of -1; the bar stays at 0..0 and inert instead, so no position below
    // 0 can ever be chosen.
    if (maximum < 0) {
        const QSignalBlocker quiet(m_scroll);
        m_scroll->setRange(0, 0);
        m_scroll->setEnabled(false);
        return;
    }
    m_scroll->setEnabled(true);
    m_scroll->setRange(0, maximum);
}

void SourceEditor::setScrollValue(int value)
{
    if (m_scroll->isEnabled())
        m_scroll->setValue(value);
}

void SourceEditor::setPositionText(const QString& text) { m_position->setText(text); }

void SourceEditor::reportError(const QString& message) { toolkit::showMessage(window(), message); }

}  // namespace quillmere
