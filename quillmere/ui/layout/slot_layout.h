#pragma once

#include "quillmere/document/source_catalogue.h"

#include <QStringView>

#include <optional>
#include <span>

// How each kind of source looks in the window: its slot frame, its add and Remove buttons, and
// every field's label and place. All places are twips inside the enclosing frame. Qt Core only,
// so that qmf names fields the way the window labels them.
namespace quillmere {

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline constexpr int kRowTops[] = {240, 600, 960, 1320, 1680};
inline constexpr int kLabelHeight = 255;
inline constexpr int kTextBoxHeight = 285;
inline constexpr int kFrameLeft = 120;
inline constexpr int kFrameTop = 240;
inline constexpr int kFrameWidth = 7095;
inline constexpr QStringView kCheckBoxCaption = u"More Than One Page";

// Top of a row, 1..5.
constexpr int rowTop(int row) { return kRowTops[row - 1]; }

struct FieldLayout {
    FieldRef field;
    QStringView label = {};  // the static text left of the field
    int row = 1;  // 1..5
    int labelLeft = -1;  // -1 where the field has no label of its own
    int boxLeft = 0;  // a text box: its left edge and width in its row
    int boxWidth = 0;
    int labelHeight = kLabelHeight;
    QStringView labelSlot0 = {};  // slot 0's own wording where it differs, else empty
    Place checkBox = {};  // a check box: its whole place

    constexpr bool hasOwnLabel() const { return labelLeft >= 0; }
    constexpr QStringView labelForSlot(int slot) const
    {
        return slot == 0 && !labelSlot0.isEmpty() ? labelSlot0 : label;
    }
    // Where the input control stands.
    constexpr Place place() const
    {
        if (fieldDef(field).isCheckBox())
            return checkBox;
        return {boxLeft, rowTop(row), boxWidth, kTextBoxHeight};
    }
};

// A label that stands over several fields of one row instead of one label per field; its
// words name those fields in order.
struct SharedRowLabel {
    QStringView text;
    int row;
    int left;
    int width;
};

struct ButtonSpec {
    QStringView name;
    QStringView caption;
};

struct KindLayout {
    SourceKind kind;
    QStringView slotFrame;
    QStringView caption;
    int frameHeight;
    ButtonSpec addButton;  // one "Encyclopedia" button for both encyclopedias
    QStringView chooserCaption = {};  // the chooser's button for the two encyclopedias
    QStringView removeButton = {};
    Place removePlace = {};
    std::span<const FieldLayout> fields = {};  // in the catalogue's order
    std::optional<SharedRowLabel> sharedLabel = {};
};

const KindLayout& kindLayout(SourceKind kind);
const FieldLayout& fieldLayout(FieldRef field);

// How the user knows a kind: its add button's caption, with the chooser's for the two
// encyclopedias ("Encyclopedia (Printed Version)").
QString kindName(SourceKind kind);
// How the user knows the kind of a source whose CSL type is `type`: kindName(), or for a source
// of every other type the plain name of its type ("Thesis").
QString sourceKindName(SourceKind kind, QStringView type);
// How the user knows a field of a source: kind, source number (slot + 1) and label, as in
// "Web Page 2, Title".
QString describeField(FieldRef field, int slot);
// The label the field stands beside in slot `slot`'s frame, without its colon: "Title".
QString fieldLabel(FieldRef field, int slot);
// How the user knows a source in the window: its position as the position text gives it, its
// kind (the type, for a source of every other type) and its title, as in
// "source 3 of 22 (Book, 'Thinking, Fast and Slow')".
QString describeSource(int position, int count, const QString& kind, const QString& title);

}  // namespace quillmere
