#include "source_catalogue.h"

#include <array>

namespace quillmere {
namespace {

constexpr FieldSpec text(QStringView name, QStringView code, QStringView label, int row,
                         int labelLeft, int fieldLeft, int width, int limit = 0,
                         QStringView initial = {}, int labelHeight = kLabelHeight,
                         QStringView labelSlot0 = {})
{
    return FieldSpec{name,      code,
                     InputType::TextBox,
                     label,     labelSlot0,
                     row,       labelLeft,
                     labelHeight,
                     Place{fieldLeft, rowTop(row), width, kTextBoxHeight},
                     {},        limit,
                     initial};
}

// A field under a label that spans its row: it has no label of its own.
constexpr FieldSpec underSharedLabel(QStringView name, QStringView code, int fieldLeft, int width,
                                     QStringView initial = {})
{
    return FieldSpec{name, code, InputType::TextBox, {}, {}, 5, -1, 0,
                     Place{fieldLeft, rowTop(5), width, kTextBoxHeight}, {}, 0, initial};
}

constexpr FieldSpec checkBox(QStringView name, QStringView code, int row, Place place)
{
    return FieldSpec{name, code, InputType::CheckBox, {}, {}, row, -1, 0, place,
                     u"More Than One Page", 0, {}};
}

constexpr QStringView kHttp = u"http://";

// clang-format off
constexpr FieldSpec kBook[] = {
    text(u"BookAL", u"AL", u"Author's Last Name:",     1, 120,  1560, 2655),
    text(u"BookAF", u"AF", u"Author's First Initial:", 1, 4320, 5760, 375, 1),
    text(u"BookPY", u"PY", u"Publication Year:",       2, 120,  1440, 1095),
    text(u"BookT",  u"T",  u"Book Title:",             2, 2640, 3480, 3495),
    text(u"BookPN", u"PN", u"Name of Publisher:",      3, 120,  1560, 1815),
    text(u"BookPC", u"PC", u"City of Publisher:",      3, 3480, 4680, 2295),
};

constexpr FieldSpec kWeb[] = {
    text(u"WebAL",  u"AL",  u"Author's Last Name:",     1, 120,  1680, 2415),
    text(u"WebAF",  u"AF",  u"Author's First Initial:", 1, 4200, 5640, 495, 1),
    text(u"WebRY",  u"RY",  u"Year of Revision:",       2, 120,  1440, 615),
    text(u"WebRM",  u"RM",  u"Month of Revision:",      2, 2160, 3600, 1095),
    text(u"WebRD",  u"RD",  u"Day of Revision:",        2, 4800, 6120, 855),
    text(u"WebT",   u"T",   u"Title:",                  3, 120,  600,  6375),
    text(u"WebTY",  u"TY",  u"Year of Retreval:",       4, 120,  1440, 615),
    text(u"WebTM",  u"TM",  u"Month of Retrieval:",     4, 2160, 3600, 1095, 0, {}, kLabelHeight,
         u"Month of Retreival:"),
    text(u"WebTD",  u"TD",  u"Day of Retrieval:",       4, 4800, 6120, 855),
    text(u"WebURL", u"URL", u"URL:",                    5, 120,  600,  6375, 0, kHttp),
};

constexpr FieldSpec kNewspaper[] = {
    text(u"NewspaperAL", u"AL", u"Author's Last Name:",     1, 120,  1560, 2535, 0, {}, 375),
    text(u"NewspaperAF", u"AF", u"Author's First Initial:", 1, 4200, 5640, 495, 1),
    text(u"NewspaperPY", u"PY", u"Publication Year:",       2, 120,  1440, 495),
    text(u"NewspaperPM", u"PM", u"Publication Month:",      2, 2040, 3480, 1455),
    text(u"NewspaperPD", u"PD", u"Publication Day:",        2, 5040, 6360, 615),
    text(u"NewspaperAT", u"AT", u"Article Title:",          3, 120,  1080, 5895),
    text(u"NewspaperNT", u"NT", u"Newspaper Title:",        4, 120,  1440, 5535),
    text(u"NewspaperPN", u"PN", u"Page(s) Refrence:",       5, 120,  1560, 1095),
    checkBox(u"NewspaperPC", u"PC", 5, Place{2760, 1750, 1935, 195}),
};

constexpr FieldSpec kMag[] = {
    text(u"MagAL", u"AL", u"Author's Last Name:",     1, 120,  1680, 2415),
    text(u"MagAF", u"AF", u"Author's First Initial:", 1, 4200, 5640, 495, 1),
    text(u"MagPY", u"PY", u"Publicaiton Year:",       2, 120,  1440, 495),
    text(u"MagPM", u"PM", u"Publication Month:",      2, 2040, 3480, 1455),
    text(u"MagPD", u"PD", u"Publication Day:",        2, 5040, 6360, 615),
    text(u"MagAT", u"AT", u"Article Title:",          3, 120,  1080, 5895),
    text(u"MagMT", u"MT", u"Magazine Title:",         4, 120,  1320, 5655),
    text(u"MagV",  u"V",  u"Volume:",                 5, 120,  720,  615),
    text(u"MagI",  u"I",  u"Issue:",                  5, 1440, 1920, 615),
    text(u"MagP",  u"P",  u"Page(s):",                5, 2640, 3240, 855),
};

constexpr FieldSpec kEncyCD[] = {
    text(u"EncyCDAL", u"AL", u"Author's Last Name:",     1, 120,  1680, 2415),
    text(u"EncyCDAF", u"AF", u"Author's First Initial:", 1, 4200, 5640, 495, 1),
    text(u"EncyCDPY", u"PY", u"Publication Year:",       2, 120,  1440, 615),
    text(u"EncyCDAT", u"AT", u"Article Title:",          2, 2160, 3120, 3855),
    text(u"EncyCDEN", u"EN", u"Encyclopedia Name:",      3, 120,  1680, 5295),
    text(u"EncyCDEF", u"EF", u"Electronic Format:",      4, 120,  1560, 2055),
    text(u"EncyCDPN", u"PN", u"Publisher Name:",         4, 3720, 4920, 2055),
};

constexpr FieldSpec kEncy[] = {
    text(u"EncyAL", u"AL", u"Author's Last Name:",     1, 120,  1680, 2415),
    text(u"EncyAF", u"AF", u"Author's First Initial:", 1, 4200, 5640, 495, 1),
    text(u"EncyPY", u"PY", u"Publication Year:",       2, 120,  1440, 615),
    text(u"EncyAT", u"AT", u"Article Title:",          2, 2160, 3120, 3855),
    text(u"EncyEN", u"EN", u"Encyclopedia Name:",      3, 120,  1680, 5295),
    text(u"EncyPC", u"PC", u"Publisher City:",         4, 120,  1200, 1335),
    text(u"EncyPS", u"PS", u"Publisher State:",        4, 2640, 3840, 375, 2),
    text(u"EncyPN", u"PN", u"Publisher Name:",         4, 4320, 5520, 1455),
    text(u"EncyV",  u"V",  u"Volume:",                 5, 120,  720,  615),
    text(u"EncyP",  u"P",  u"Page(s)",                 5, 1440, 2040, 615),
    checkBox(u"EncyPP", u"PP", 5, Place{2760, 1700, 1935, 255}),
};

constexpr FieldSpec kEPer[] = {
    text(u"EPerAL", u"AL", u"Author's Last Name:",     1, 120,  1680, 2415),
    text(u"EPerAF", u"AF", u"Author's First Initial:", 1, 4200, 5640, 495, 1),
    text(u"EPerPY", u"PY", u"Publication Year:",       2, 120,  1440, 615),
    text(u"EPerPM", u"PM", u"Publication Month:",      2, 2160, 3600, 1575),
    text(u"EPerPD", u"PD", u"Publication Day:",        2, 5280, 6480, 495),
    text(u"EPerRY", u"RY", u"Retrieval Year:",         3, 120,  1320, 615),
    text(u"EPerRM", u"RM", u"Retrieval Month:",        3, 2040, 3360, 1815),
    text(u"EPerRD", u"RD", u"Retrieval Day:",          3, 5280, 6360, 615),
    text(u"EPerAT", u"AT", u"Article Title:",          4, 120,  960,  2055),
    text(u"EPerPT", u"PT", u"Periodical Title:",       4, 3120, 4200, 2775),
    underSharedLabel(u"EPerVN",  u"VN",  720,  495),
    underSharedLabel(u"EPerIN",  u"IN",  1800, 495),
    underSharedLabel(u"EPerPN",  u"PN",  3120, 735),
    underSharedLabel(u"EPerURL", u"URL", 4440, 2535, kHttp),
};

constexpr FieldSpec kCD[] = {
    text(u"CDAL", u"AL", u"Author's Last Name:",     1, 120,  1560, 2655),
    text(u"CDAF", u"AF", u"Author's First Initial:", 1, 4320, 5760, 375, 1),
    text(u"CDPY", u"PY", u"Publication Year:",       2, 120,  1440, 615),
    text(u"CDPM", u"PM", u"Publication Month:",      2, 2160, 3600, 1575),
    text(u"CDPD", u"PD", u"Publication Day:",        2, 5280, 6480, 495),
    text(u"CDAT", u"AT", u"Article Title:",          3, 120,  1080, 5895),
    text(u"CDJT", u"JT", u"Journal Title:",          4, 120,  1080, 5895),
    text(u"CDVN", u"VN", u"Volume:",                 5, 120,  720,  495),
    text(u"CDPN", u"PN", u"Page(s):",                5, 1320, 1920, 495),
    text(u"CDN",  u"N",  u"CD-ROM Name:",            5, 2520, 3720, 3255),
};

constexpr FieldSpec kInt[] = {
    text(u"IntYL", u"YL", u"Your Last Name:",                          1, 120,  1440, 2055),
    text(u"IntYF", u"YF", u"Your First Initial:",                      1, 3600, 4800, 1215, 1),
    text(u"IntY",  u"Y",  u"Year:",                                    2, 120,  600,  1575),
    text(u"IntM",  u"M",  u"Month:",                                   2, 2280, 2880, 2775),
    text(u"IntD",  u"D",  u"Day:",                                     2, 5760, 6240, 735),
    text(u"IntIL", u"IL", u"Last Name of Person Being Interviewed:",   3, 120,  3000, 3975),
    text(u"IntIF", u"IF", u"First Name of Person Being Interviewed:",  4, 120,  3000, 3975),
};

constexpr FieldSpec kEmail[] = {
    text(u"EmailAL", u"AL", u"Author of Message Last Name:", 1, 120,  2400, 1575),
    text(u"EmailAF", u"AF", u"First Initial of Author:",     1, 4080, 5520, 495, 1),
    text(u"EmailY",  u"Y",  u"Year:",                        2, 120,  600,  855),
    text(u"EmailM",  u"M",  u"Month:",                       2, 1560, 2160, 2655),
    text(u"EmailD",  u"D",  u"Day of Month:",                2, 4920, 6000, 975),
    text(u"EmailRL", u"RL", u"Receiver's Last Name:",        3, 120,  1800, 1695),
    text(u"EmailRF", u"RF", u"Receiver's First Name:",       3, 3600, 5280, 1695),
    text(u"EmailRA", u"RA", u"Receiver's E-Mail Address:",   4, 120,  2040, 4935),
};

constexpr Place kRemove{6240, 240, 735, 255};
constexpr Place kRemoveBook{6240, 240, 735, 315};
constexpr Place kRemoveWide{6120, 240, 855, 255};

constexpr SharedRowLabel kEPerRowLabel{
    u"Volume:              Issue:                Page(s):                   URL:", 5, 120, 6735};

const KindSpec kKinds[] = {
    {1,  u"Book",      u"Book",      u"(Book Source)",                               1335,
     {u"Command5",  u"Book"},                  {},                                  u"Command17",    kRemoveBook, kBook,      {}},
    {2,  u"Web",       u"WebPage",   u"(Web Page Source)",                           2055,
     {u"Command6",  u"Web Page"},              {},                                  u"WebRMV",       kRemove,     kWeb,       {}},
    {3,  u"Newspaper", u"Newspaper", u"(Newspaper Source)",                          2055,
     {u"Command7",  u"Newspapers"},            {},                                  u"NewspaperRMV", kRemove,     kNewspaper, {}},
    {4,  u"Mag",       u"Mag",       u"(Monthly Magazines Source)",                  2055,
     {u"Command18", u"Monthly Mag."},          {},                                  u"MagRMV",       kRemove,     kMag,       {}},
    {5,  u"EncyCD",    u"EncyCD",    u"(Enclyclopedia -CD-ROM or Internet- Source)", 1695,
     {u"Command10", u"Encyclopedia"},          u"Electronic (CD-ROM or Internet)",  u"EncyCDRMV",    kRemove,     kEncyCD,    {}},
    {6,  u"Ency",      u"Ency",      u"(Enclyclopedia -Print Ed- Source)",           2055,
     {u"Command10", u"Encyclopedia"},          u"Printed Version",                  u"EncyRMV",      kRemove,     kEncy,      {}},
    {7,  u"EPer",      u"EPer",      u"(BadgerLink -Ebsco- Source)",                 2055,
     {u"Command8",  u"Electronic Periodical"}, {},                                  u"EPerRMV",      kRemove,     kEPer,      kEPerRowLabel},
    {8,  u"CD",        u"CD",        u"(CD-ROM Source)",                             2055,
     {u"Command9",  u"CD-ROM"},                {},                                  u"Command19",    kRemove,     kCD,        {}},
    {9,  u"Int",       u"IntF",      u"(Interview Source)",                          1695,
     {u"Command11", u"Interview"},             {},                                  u"IntRMV",       kRemoveWide, kInt,       {}},
    {10, u"Email",     u"Email",     u"(E-Mail Source)",                             1695,
     {u"Command12", u"E-Mail"},                {},                                  u"EmailRMV",     kRemoveWide, kEmail,     {}},
};
// clang-format on

static_assert(std::size(kKinds) == kKindCount);

}  // namespace

std::optional<int> KindSpec::fieldIndex(QStringView controlNameOrCode) const
{
    for (int i = 0; i < int(fields.size()); ++i) {
        if (fields[i].controlName == controlNameOrCode || fields[i].code == controlNameOrCode)
            return i;
    }
    return std::nullopt;
}

std::span<const KindSpec> allKinds() { return kKinds; }

const KindSpec* kindSpec(int code)
{
    if (code < 1 || code > kKindCount)
        return nullptr;
    return &kKinds[code - 1];
}

const FieldSpec* fieldSpec(int code, QStringView controlName)
{
    const KindSpec* kind = kindSpec(code);
    if (!kind)
        return nullptr;
    const std::optional<int> index = kind->fieldIndex(controlName);
    return index ? &kind->fields[*index] : nullptr;
}

}  // namespace quillmere
