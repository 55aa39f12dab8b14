#pragma once

#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/document_view.h"

#include <QStringList>

#include <algorithm>
#include <optional>

// Records what the document shows. Its scroll bar behaves as Qt's does: a maximum below the
// minimum drags the minimum down, the value is clamped into the range, and every change of
// the value is reported back to the document as the window's scroll bar does.
class RecordingView final : public quillmere::DocumentView {
public:
    explicit RecordingView(quillmere::BibliographyDocument& document)
        : m_document(document)
    {
        document.setView(this);
    }
    ~RecordingView() override { m_document.setView(nullptr); }

    void hideAllFrames() override { shownFrame.reset(); ++hides; }
    void showSlotFrame(int kind, int slot) override
    {
        // At most one frame may be visible: every show follows a hide.
        if (shownFrame)
            ++framesShownTogether;
        shownFrame = quillmere::CurrentSource{kind, slot};
    }
    void setScrollMaximum(int value) override
    {
        maximum = value;
        minimum = std::min(minimum, maximum);
        setClampedValue(value_);
    }
    void setScrollValue(int value) override { setClampedValue(value); }
    // The user moving the scroll bar.
    void scrollTo(int value) { setClampedValue(value); }
    void setPositionText(const QString& text) override { positionText = text; }
    void reportError(const QString& message) override { errors << message; }

    std::optional<quillmere::CurrentSource> shownFrame;
    int hides = 0;
    int framesShownTogether = 0;
    int minimum = 0;
    int maximum = 0;
    int value_ = 0;
    QString positionText = QStringLiteral("0 of 0");
    QStringList errors;
    QList<int> notifications;

private:
    void setClampedValue(int value)
    {
        const int clamped = std::clamp(value, minimum, std::max(minimum, maximum));
        if (clamped == value_)
            return;
        value_ = clamped;
        notifications << clamped;
        m_document.goTo(clamped);
    }

    quillmere::BibliographyDocument& m_document;
};
