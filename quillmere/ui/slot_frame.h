#pragma once

#include <QGroupBox>
#include <QList>

class QLabel;
class QPushButton;

#include "quillmere/document/source_catalogue.h"

namespace quillmere {

struct FieldLayout;
struct KindLayout;
struct SharedRowLabel;
class SourceSlot;

// The frame of one kind of source, built from the catalogue. It holds no values of its
// own: bind() shows one slot's fields, and every edit the user makes is handed on as a signal,
// for the document to take; the frame never writes a slot itself.
class SlotFrame : public QGroupBox {
    Q_OBJECT
public:
    SlotFrame(SourceKind kind, QWidget* parent);

    SourceKind kind() const;
    // Shows the values of `values`, which is slot number `slot` of this kind. Filling the
    // fields reports no edit.
    void bind(const SourceSlot* values, int slot);
    int boundSlot() const { return m_slot; }
    // Puts the focus on the frame's first field, where typing a new source begins.
    void focusFirstField();

signals:
    void removeClicked();
    // The user changed a field of the bound slot: its text, or its check box's state.
    void textEdited(int field, const QString& text);
    void checkEdited(int field, int state);

private:
    QLabel* addLabel(const QString& text, int left, int top, int width, int height);
    void fitSharedLabel(QLabel* label, const SharedRowLabel& shared);
    void addTextBox(int index, const FieldLayout& field);
    void addCheckBox(int index);
    QString accessibleNameOf(int index, int slot) const;

    const KindLayout& m_kind;
    const SourceSlot* m_values = nullptr;
    int m_slot = -1;
    QList<QWidget*> m_inputs;  // one per field, in the catalogue's order
    QList<QPair<QLabel*, int>> m_slotLabels;  // labels whose wording depends on the slot
    QStringList m_sharedLabelWords;  // the shared row label, one word per field
};

}  // namespace quillmere
