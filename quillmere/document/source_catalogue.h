#pragma once

#include <QStringView>

#include <array>
#include <optional>
#include <span>
#include <stdexcept>

// What each of the ten kinds of source is: its control-name prefix and its fields, each with
// its code, its input, its limit and the text a new slot starts with. Where a field stands in
// the window and what it is labelled with is the window's own table; the formatter, the
// structure file and the CSL mapping reach a field through a FieldRef made from its control
// name at compile time, so a misspelt name does not build.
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
    // Every other CSL type (a thesis, a report, a dataset…) in one frame of the fields most
    // types have. A structure file has no record for it.
    OtherType = 11,
};

// The ten kinds a structure file holds, each with its own frame and add button.
inline constexpr int kKindCount = 10;
// Those and the kind of every other type.
inline constexpr int kFrameKindCount = kKindCount + 1;
inline constexpr int kSlotsPerKind = 15;

// The code a kind has in the position list and in files, 1..10 (11 in memory only).
constexpr int kindCode(SourceKind kind) { return static_cast<int>(kind); }
// Index 0..10 of a kind in kind order.
constexpr int kindIndex(SourceKind kind) { return kindCode(kind) - 1; }
// The kind a code of a file names; nothing for 0 (no source) and anything outside 1..10.
constexpr std::optional<SourceKind> sourceKind(int code)
{
    if (code < 1 || code > kKindCount)
        return std::nullopt;
    return static_cast<SourceKind>(code);
}
// The kind a code of the document's position list names, 1..11.
constexpr std::optional<SourceKind> frameKind(int code)
{
    if (code == kindCode(SourceKind::OtherType))
        return SourceKind::OtherType;
    return sourceKind(code);
}
// Whether a structure file has records for the kind: all but the kind of every other type.
constexpr bool isStructureKind(SourceKind kind) { return kind != SourceKind::OtherType; }

enum class InputType { TextBox, CheckBox };

struct FieldDef {
    QStringView code;  // the field's name within its kind
    InputType input = InputType::TextBox;
    int limit = 0;  // maximum characters, 0 for none
    QStringView initial = {};  // what a new slot holds

    constexpr bool isCheckBox() const { return input == InputType::CheckBox; }
};

struct KindDef {
    SourceKind kind;
    QStringView prefix;  // control names are prefix + code: BookAL
    std::span<const FieldDef> fields;  // in reading order
};

// Whether a table of one row a kind, looked up by kind index, holds every kind once and in
// code order, each row also passing `rowIsSound` (its fields belong to its own kind, say).
template <typename Row, std::size_t N, typename RowCheck>
constexpr bool isKindTable(const Row (&rows)[N], RowCheck rowIsSound)
{
    if (N != std::size_t(kKindCount))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (kindIndex(rows[i].kind) != int(i) || !rowIsSound(rows[i]))
            return false;
    }
    return true;
}

// One field of one kind.
struct FieldRef {
    SourceKind kind;
    int index;  // into the kind's fields

    friend constexpr bool operator==(FieldRef, FieldRef) = default;
};

namespace catalogue_data {

inline constexpr QStringView kHttp = u"http://";

// clang-format off
inline constexpr FieldDef kBook[] = {
    {.code = u"AL"}, {.code = u"AF", .limit = 1}, {.code = u"PY"}, {.code = u"T"},
    {.code = u"PN"}, {.code = u"PC"},
};
inline constexpr FieldDef kWeb[] = {
    {.code = u"AL"}, {.code = u"AF", .limit = 1}, {.code = u"RY"}, {.code = u"RM"},
    {.code = u"RD"}, {.code = u"T"}, {.code = u"TY"}, {.code = u"TM"}, {.code = u"TD"},
    {.code = u"URL", .initial = kHttp},
};
inline constexpr FieldDef kNewspaper[] = {
    {.code = u"AL"}, {.code = u"AF", .limit = 1}, {.code = u"PY"}, {.code = u"PM"},
    {.code = u"PD"}, {.code = u"AT"}, {.code = u"NT"}, {.code = u"PN"},
    {.code = u"PC", .input = InputType::CheckBox},
};
inline constexpr FieldDef kMag[] = {
    {.code = u"AL"}, {.code = u"AF", .limit = 1}, {.code = u"PY"}, {.code = u"PM"},
    {.code = u"PD"}, {.code = u"AT"}, {.code = u"MT"}, {.code = u"V"}, {.code = u"I"},
    {.code = u"P"},
};
inline constexpr FieldDef kEncyCD[] = {
    {.code = u"AL"}, {.code = u"AF", .limit = 1}, {.code = u"PY"}, {.code = u"AT"},
    {.code = u"EN"}, {.code = u"EF"}, {.code = u"PN"},
};
inline constexpr FieldDef kEncy[] = {
    {.code = u"AL"}, {.code = u"AF", .limit = 1}, {.code = u"PY"}, {.code = u"AT"},
    {.code = u"EN"}, {.code = u"PC"}, {.code = u"PS", .limit = 2}, {.code = u"PN"},
    {.code = u"V"}, {.code = u"P"}, {.code = u"PP", .input = InputType::CheckBox},
};
inline constexpr FieldDef kEPer[] = {
    {.code = u"AL"}, {.code = u"AF", .limit = 1}, {.code = u"PY"}, {.code = u"PM"},
    {.code = u"PD"}, {.code = u"RY"}, {.code = u"RM"}, {.code = u"RD"}, {.code = u"AT"},
    {.code = u"PT"}, {.code = u"VN"}, {.code = u"IN"}, {.code = u"PN"},
    {.code = u"URL", .initial = kHttp},
};
inline constexpr FieldDef kCD[] = {
    {.code = u"AL"}, {.code = u"AF", .limit = 1}, {.code = u"PY"}, {.code = u"PM"},
    {.code = u"PD"}, {.code = u"AT"}, {.code = u"JT"}, {.code = u"VN"}, {.code = u"PN"},
    {.code = u"N"},
};
inline constexpr FieldDef kInt[] = {
    {.code = u"YL"}, {.code = u"YF", .limit = 1}, {.code = u"Y"}, {.code = u"M"},
    {.code = u"D"}, {.code = u"IL"}, {.code = u"IF"},
};
inline constexpr FieldDef kEmail[] = {
    {.code = u"AL"}, {.code = u"AF", .limit = 1}, {.code = u"Y"}, {.code = u"M"},
    {.code = u"D"}, {.code = u"RL"}, {.code = u"RF"}, {.code = u"RA"},
};
// The fields most types have: author and given names, year, title, container, publisher and
// place, volume, issue, pages, and a DOI or URL.
inline constexpr FieldDef kOther[] = {
    {.code = u"AL"}, {.code = u"AG"}, {.code = u"PY"}, {.code = u"T"}, {.code = u"CT"},
    {.code = u"PN"}, {.code = u"PC"}, {.code = u"V"}, {.code = u"I"}, {.code = u"P"},
    {.code = u"DU"},
};

inline constexpr KindDef kKinds[] = {
    {SourceKind::Book,                   u"Book",      kBook},
    {SourceKind::WebPage,                u"Web",       kWeb},
    {SourceKind::Newspaper,              u"Newspaper", kNewspaper},
    {SourceKind::MonthlyMagazine,        u"Mag",       kMag},
    {SourceKind::ElectronicEncyclopedia, u"EncyCD",    kEncyCD},
    {SourceKind::PrintedEncyclopedia,    u"Ency",      kEncy},
    {SourceKind::ElectronicPeriodical,   u"EPer",      kEPer},
    {SourceKind::CdRom,                  u"CD",        kCD},
    {SourceKind::Interview,              u"Int",       kInt},
    {SourceKind::Email,                  u"Email",     kEmail},
};
// clang-format on

static_assert(isKindTable(kKinds, [](const KindDef&) { return true; }));

inline constexpr KindDef kOtherKind{SourceKind::OtherType, u"Other", kOther};

// Whether `name` is `prefix` followed by `code`.
constexpr bool isControlName(QStringView name, QStringView prefix, QStringView code)
{
    if (name.size() != prefix.size() + code.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar expected = i < prefix.size() ? prefix[i] : code[i - prefix.size()];
        if (name[i] != expected)
            return false;
    }
    return true;
}

constexpr std::optional<FieldRef> findFieldOf(const KindDef& kind, QStringView controlName)
{
    for (int i = 0; i < int(kind.fields.size()); ++i) {
        if (isControlName(controlName, kind.prefix, kind.fields[i].code))
            return FieldRef{kind.kind, i};
    }
    return std::nullopt;
}

constexpr std::optional<FieldRef> findField(QStringView controlName)
{
    for (const KindDef& kind : kKinds) {
        if (const std::optional<FieldRef> found = findFieldOf(kind, controlName))
            return found;
    }
    return findFieldOf(kOtherKind, controlName);
}

}  // namespace catalogue_data

// The ten kinds a structure file holds, in code order.
constexpr std::span<const KindDef> allKinds() { return catalogue_data::kKinds; }
constexpr const KindDef& kindDef(SourceKind kind)
{
    return kind == SourceKind::OtherType ? catalogue_data::kOtherKind
                                         : catalogue_data::kKinds[kindIndex(kind)];
}
constexpr const FieldDef& fieldDef(FieldRef field)
{
    return kindDef(field.kind).fields[std::size_t(field.index)];
}

// The field with this control name ("BookAL"); a name the catalogue does not have stops the
// build.
consteval FieldRef fieldRef(QStringView controlName)
{
    const std::optional<FieldRef> found = catalogue_data::findField(controlName);
    if (!found)
        throw std::invalid_argument("no field has this control name");
    return *found;
}

// The same lookup for names that arrive at run time: nothing for an unknown name.
constexpr std::optional<FieldRef> findField(QStringView controlName)
{
    return catalogue_data::findField(controlName);
}

// The field of `kind` with field code `code` ("AL"); nothing when the kind has none.
std::optional<FieldRef> fieldWithCode(SourceKind kind, QStringView code);

// Prefix + code, the name by which files, tables and the window know the field.
QString controlName(FieldRef field);

}  // namespace quillmere
