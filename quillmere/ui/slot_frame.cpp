/*
 * Lays out the group box for one kind of source from its catalogue entry and carries values from a
 * slot to the widgets and edits back out. The constructor walks the kind's fields once and each
 * field appends one widget to m_inputs, so an index means the same field in the layout, the
 * inputs, the slot's values and the emitted signals. bind() can then be called again and again to
 * show another slot in the same widgets. Edits are passed on only while a slot is bound.
 */
#include "slot_frame.h"

#include "quillmere/document/csl_variables.h"
#include "quillmere/document/source_slot.h"
#include "quillmere/ui/layout/slot_layout.h"
#include "toolkit/twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace quillmere {

// m_kind is a reference, so the catalogue's layout has to outlive the frame.
SlotFrame::SlotFrame(SourceKind kind, QWidget* parent)
    : QGroupBox(kindLayout(kind).caption.toString(), parent)
    , m_kind(kindLayout(kind))
{
    setObjectName(m_kind.slotFrame.toString());
    setGeometry(toolkit::twipsRect(kFrameLeft, kFrameTop, kFrameWidth, m_kind.frameHeight));

    if (m_kind.sharedLabel) {
        const SharedRowLabel& shared = *m_kind.sharedLabel;
        QLabel* label = addLabel(shared.text.toString(), shared.left, rowTop(shared.row),
                                 shared.width, kLabelHeight);
        // Split before fitSharedLabel() runs, since that counts the gaps from these words. A run
        // of blanks counts as one separator, so three words give two gaps however far apart they
        // stand.
        m_sharedLabelWords = shared.text.toString().split(u' ', Qt::SkipEmptyParts);
        fitSharedLabel(label, shared);
    }
    for (int i = 0; i < int(m_kind.fields.size()); ++i) {
        const FieldLayout& field = m_kind.fields[std::size_t(i)];
        if (fieldDef(field.field).isCheckBox())
            addCheckBox(i);
        else
            addTextBox(i, field);
    }

    auto* remove = new QPushButton(QStringLiteral("Remove"), this);
    remove->setObjectName(m_kind.removeButton.toString());
    const Place& place = m_kind.removePlace;
    remove->setGeometry(toolkit::twipsRect(place.left, place.top, place.width, place.height));
    connect(remove, &QPushButton::clicked, this, &SlotFrame::removeClicked);
}

SourceKind SlotFrame::kind() const { return m_kind.kind; }

void SlotFrame::fitSharedLabel(QLabel* label, const SharedRowLabel& shared)
{
    // The runs of blanks between the words stand each word just before its field, for the
    // face the window was designed with. Another face spaces them differently, and the last
    // field would cover the last word, so each run is widened or narrowed alike (Qt spaces
    // words, not single blanks) until the text ends where that field begins.
    int lastFieldLeft = 0;
    // The rightmost box is sought by its position, so the order of the fields in the catalogue
    // does not matter here.
    for (const FieldLayout& field : m_kind.fields) {
        if (field.row == shared.row && !field.hasOwnLabel() && !fieldDef(field.field).isCheckBox())
            lastFieldLeft = std::max(lastFieldLeft, field.boxLeft);
    }
    const qsizetype gaps = m_sharedLabelWords.size() - 1;
    // Without a field to reach, or with fewer than two words, there is nothing to stretch, and the
    // division below would have no gap to divide by.
    if (lastFieldLeft <= shared.left || gaps <= 0)
        return;
    // The text ends two pixels short of the box. For a box 200 pixels on, wanted is 198: text 180
    // wide with 3 gaps gets 6 more pixels a gap, and text 210 wide gets 4 fewer.
    const int wanted = toolkit::twipsToPixels(lastFieldLeft - shared.left) - 2;
    QFont font = label->font();
    const int natural = QFontMetrics(font).horizontalAdvance(label->text());
    font.setWordSpacing(qreal(wanted - natural) / qreal(gaps));
    label->setFont(font);
}

QLabel* SlotFrame::addLabel(const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, this);
    label->setGeometry(toolkit::twipsRect(left, top, width, height));
    label->setWordWrap(height > kLabelHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void SlotFrame::addTextBox(int index, const FieldLayout& field)
{
    if (field.hasOwnLabel()) {
        QLabel* label = addLabel(field.label.toString(), field.labelLeft, rowTop(field.row),
                                 field.boxLeft - field.labelLeft, field.labelHeight);
        // Only labels with a wording of their own for slot 0 are kept for bind() to rewrite; the
        // rest keep the text given here.
        if (!field.labelSlot0.isEmpty())
            m_slotLabels.append({label, index});
    }
    auto* box = new QLineEdit(this);
    box->setObjectName(controlName(field.field));
    const Place place = field.place();
    box->setGeometry(toolkit::twipsRect(place.left, place.top, place.width, place.height));
    if (const int limit = fieldDef(field.field).limit; limit > 0)
        box->setMaxLength(limit);
    // textEdited comes from the user only (typing, pasting, undo), never from bind().
    connect(box, &QLineEdit::textEdited, this, [this, index](const QString& text) {
        // Before the first bind(), or after bind(nullptr), there is no slot the edit could belong
        // to.
        if (m_values)
            emit textEdited(index, text);
    });
    m_inputs.append(box);
}

void SlotFrame::addCheckBox(int index)
{
    const FieldLayout& field = m_kind.fields[std::size_t(index)];
    auto* box = new QCheckBox(kCheckBoxCaption.toString(), this);
    box->setObjectName(controlName(field.field));
    const Place place = field.place();
    box->setGeometry(toolkit::twipsRect(place.left, place.top, place.width, place.height));
    // clicked, unlike a state-change signal, stays silent when bind() sets the state. A click on a
    // greyed box makes it checked, so a stored 2 is reported as 1.
    connect(box, &QCheckBox::clicked, this, [this, index, box](bool checked) {
        // A greyed state comes only from a loaded file; a click leaves it two-state again.
        box->setTristate(false);
        if (m_values)
            emit checkEdited(index, checked ? 1 : 0);
    });
    m_inputs.append(box);
}

void SlotFrame::bind(const SourceSlot* values, int slot)
{
    // The pointer is kept only to tell whether a slot is bound; values are read from it in this
    // call alone, so a slot changed elsewhere needs another bind() to be seen.
    m_values = values;
    m_slot = slot;
    // The frame of every other type names the type of the source it shows: "(Thesis Source)".
    if (m_kind.kind == SourceKind::OtherType && values) {
        const QString type = values->item().value(u"type").toString();
        setTitle(QStringLiteral("(%1 Source)").arg(typeLabel(type)));
    }
    for (const auto& [label, index] : m_slotLabels)
        label->setText(m_kind.fields[std::size_t(index)].labelForSlot(slot).toString());
    for (int i = 0; i < m_inputs.size(); ++i) {
        QWidget* input = m_inputs[i];
        input->setAccessibleName(accessibleNameOf(i, slot));
        if (auto* box = qobject_cast<QLineEdit*>(input)) {
            // setText() also clears the undo history, so undo cannot bring back the text of the
            // slot shown before.
            box->setText(values ? values->text(i) : QString());
        } else if (auto* check = qobject_cast<QCheckBox*>(input)) {
            const int state = values ? values->checkState(i) : 0;
            check->setTristate(state == 2);
            // The stored numbers are not Qt's: here 1 is checked and 2 greyed, while
            // Qt::PartiallyChecked is 1 and Qt::Checked is 2, so a plain cast would swap them.
            check->setCheckState(state == 2   ? Qt::PartiallyChecked
                                 : state == 1 ? Qt::Checked
                                              : Qt::Unchecked);
        }
    }
}

void SlotFrame::focusFirstField()
{
    if (!m_inputs.isEmpty())
        m_inputs.constFirst()->setFocus(Qt::OtherFocusReason);
}

QString SlotFrame::accessibleNameOf(int index, int slot) const
{
    const FieldLayout& field = m_kind.fields[std::size_t(index)];
    if (fieldDef(field.field).isCheckBox())
        return kCheckBoxCaption.toString();
    if (field.hasOwnLabel())
        return field.labelForSlot(slot).toString();
    // Fields under the shared row label take its words in order, one each.
    int position = 0;
    // With one labelled field followed by two unlabelled ones, index 2 has one unlabelled field
    // before it and takes the second word.
    for (int i = 0; i < index; ++i) {
        const FieldLayout& before = m_kind.fields[std::size_t(i)];
        if (!before.hasOwnLabel() && !fieldDef(before.field).isCheckBox())
            ++position;
    }
    return position < m_sharedLabelWords.size() ? m_sharedLabelWords[position] : QString();
}

}  // namespace quillmere
