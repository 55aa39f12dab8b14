#pragma once

#include <QStringView>

#include <optional>
#include <span>

// The catalogue of the ten kinds of source: names, captions, places and the fields of each
// kind in reading order. The window builds its frames from it, the formatter and the
// structure file address fields through it. All places are twips inside the enclosing frame.
namespace quillmere {

enum class SourceKind : int {
    Book = 1,
    WebPage = 2,
    Newspaper = 3,
    MonthlyMagazine = 4,
    ElectronicEncyclopedia = 5,
    PrintedEncyclopedia = 6,
    ElectronicPeriodical = 7,
    CdRom = 8,
    Interview = 9,
    Email = 10,
};

inline constexpr int kKindCount = 10;
inline constexpr int kSlotsPerKind = 15;

enum class InputType { TextBox, CheckBox };

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FieldSpec {
    QStringView controlName;  // prefix + code, e.g. BookAL
    QStringView code;
    InputType input;
    QStringView label;        // the static text left of the field; empty for check boxes
    QStringView labelSlot0;   // slot 0's own wording where it differs, else empty
    int row;                  // 1..5
    int labelLeft;            // -1 where the field has no label of its own
    int labelHeight;
    Place field;              // the input control
    QStringView checkCaption; // check boxes only
    int limit;                // maximum characters, 0 for none
    QStringView initial;

    bool isCheckBox() const { return input == InputType::CheckBox; }
    QStringView labelForSlot(int slot) const
    {
        return slot == 0 && !labelSlot0.isEmpty() ? labelSlot0 : label;
    }
};

// A label that stands over several fields of one row instead of one label per field.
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

struct KindSpec {
    int code;
    QStringView prefix;
    QStringView slotFrame;
    QStringView caption;
    int frameHeight;
    ButtonSpec addButton;         // Command10 for both encyclopedias
    QStringView chooserCaption;   // the chooser's button for the two encyclopedias, else empty
    QStringView removeButton;
    Place removePlace;
    std::span<const FieldSpec> fields;
    std::optional<SharedRowLabel> sharedLabel;

    SourceKind kind() const { return static_cast<SourceKind>(code); }
    // Index of the field with this control name or field code, if the kind has one.
    std::optional<int> fieldIndex(QStringView controlNameOrCode) const;
};

inline constexpr int kRowTops[] = {240, 600, 960, 1320, 1680};
inline constexpr int kLabelHeight = 255;
inline constexpr int kTextBoxHeight = 285;
inline constexpr int kFrameLeft = 120;
inline constexpr int kFrameTop = 240;
inline constexpr int kFrameWidth = 7095;

// Top of a row, 1..5.
constexpr int rowTop(int row) { return kRowTops[row - 1]; }

// All ten kinds in code order.
std::span<const KindSpec> allKinds();

// The kind with this code; nothing for a code outside 1..10.
const KindSpec* kindSpec(int code);
inline const KindSpec* kindSpec(SourceKind kind) { return kindSpec(static_cast<int>(kind)); }

// The field of a kind by control name; nothing when kind or name is unknown.
const FieldSpec* fieldSpec(int code, QStringView controlName);

}  // namespace quillmere
