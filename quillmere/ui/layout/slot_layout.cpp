/*
 * Holds constant tables that say, in twips, where the labels, boxes and buttons of each kind of
 * source stand in its frame, and builds from the same tables the words that name a kind, a field
 * or a source to the user. kindLayout() picks the row of a kind and fieldLayout() takes a field
 * from it by plain index, relying on the compile-time checks of field order. describeField() joins
 * kindName() and fieldLabel(), and fieldLabel() turns to sharedLabelPart() when a field has no
 * text of its own. The tables never change at run time, so calls may come in any order.
 */
#include "slot_layout.h"

#include "quillmere/document/csl_variables.h"

#include <QString>
#include <QStringList>

namespace quillmere {
namespace {

// clang-format off
constexpr FieldLayout kBook[] = {
    {.field = fieldRef(u"BookAL"), .label = u"Author's Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1560, .boxWidth = 2655},
    {.field = fieldRef(u"BookAF"), .label = u"Author's First Initial:",
     .row = 1, .labelLeft = 4320, .boxLeft = 5760, .boxWidth = 375},
    {.field = fieldRef(u"BookPY"), .label = u"Publication Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 1095},
    {.field = fieldRef(u"BookT"), .label = u"Book Title:",
     .row = 2, .labelLeft = 2640, .boxLeft = 3480, .boxWidth = 3495},
    {.field = fieldRef(u"BookPN"), .label = u"Name of Publisher:",
     .row = 3, .labelLeft = 120, .boxLeft = 1560, .boxWidth = 1815},
    {.field = fieldRef(u"BookPC"), .label = u"City of Publisher:",
     .row = 3, .labelLeft = 3480, .boxLeft = 4680, .boxWidth = 2295},
};

// Each box ends 105 twips before the next label in its row: WebRY ends at 1440 + 615 = 2055 and
// the next label starts at 2160. Rows 2 to 5 end at 6975, which is the frame width of 7095 less a
// margin of 120, so widening one box means moving what stands right of it. WebTM alone sets
// labelSlot0, so its wording in slot 0 differs from that in later slots, on the form and in
// fieldLabel() alike.
constexpr FieldLayout kWeb[] = {
    {.field = fieldRef(u"WebAL"), .label = u"Author's Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1680, .boxWidth = 2415},
    {.field = fieldRef(u"WebAF"), .label = u"Author's First Initial:",
     .row = 1, .labelLeft = 4200, .boxLeft = 5640, .boxWidth = 495},
    {.field = fieldRef(u"WebRY"), .label = u"Year of Revision:",
     .row = 2, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 615},
    {.field = fieldRef(u"WebRM"), .label = u"Month of Revision:",
     .row = 2, .labelLeft = 2160, .boxLeft = 3600, .boxWidth = 1095},
    {.field = fieldRef(u"WebRD"), .label = u"Day of Revision:",
     .row = 2, .labelLeft = 4800, .boxLeft = 6120, .boxWidth = 855},
    {.field = fieldRef(u"WebT"), .label = u"Title:",
     .row = 3, .labelLeft = 120, .boxLeft = 600, .boxWidth = 6375},
    {.field = fieldRef(u"WebTY"), .label = u"Year of Retreval:",
     .row = 4, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 615},
    {.field = fieldRef(u"WebTM"), .label = u"Month of Retrieval:",
     .row = 4, .labelLeft = 2160, .boxLeft = 3600, .boxWidth = 1095,
     .labelSlot0 = u"Month of Retreival:"},
    {.field = fieldRef(u"WebTD"), .label = u"Day of Retrieval:",
     .row = 4, .labelLeft = 4800, .boxLeft = 6120, .boxWidth = 855},
    {.field = fieldRef(u"WebURL"), .label = u"URL:",
     .row = 5, .labelLeft = 120, .boxLeft = 600, .boxWidth = 6375},
};

// The check box in row 5 takes its whole place from checkBox, since place() ignores the row top
// for check boxes. Its 1750 to 1945 therefore has to be kept by hand inside the row's text box
// span of 1680 to 1965. It starts at 2760, 105 twips after the page box ends at 1560 + 1095 =
// 2655.
constexpr FieldLayout kNewspaper[] = {
    {.field = fieldRef(u"NewspaperAL"), .label = u"Author's Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1560, .boxWidth = 2535, .labelHeight = 375},
    {.field = fieldRef(u"NewspaperAF"), .label = u"Author's First Initial:",
     .row = 1, .labelLeft = 4200, .boxLeft = 5640, .boxWidth = 495},
    {.field = fieldRef(u"NewspaperPY"), .label = u"Publication Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 495},
    {.field = fieldRef(u"NewspaperPM"), .label = u"Publication Month:",
     .row = 2, .labelLeft = 2040, .boxLeft = 3480, .boxWidth = 1455},
    {.field = fieldRef(u"NewspaperPD"), .label = u"Publication Day:",
     .row = 2, .labelLeft = 5040, .boxLeft = 6360, .boxWidth = 615},
    {.field = fieldRef(u"NewspaperAT"), .label = u"Article Title:",
     .row = 3, .labelLeft = 120, .boxLeft = 1080, .boxWidth = 5895},
    {.field = fieldRef(u"NewspaperNT"), .label = u"Newspaper Title:",
     .row = 4, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 5535},
    {.field = fieldRef(u"NewspaperPN"), .label = u"Page(s) Refrence:",
     .row = 5, .labelLeft = 120, .boxLeft = 1560, .boxWidth = 1095},
    {.field = fieldRef(u"NewspaperPC"), .row = 5,
     .checkBox = {.left = 2760, .top = 1750, .width = 1935, .height = 195}},
};

// Row 1 stops at 5640 + 495 = 6135 and not at 6975, because the Remove button shares that row and
// starts at 6240.
constexpr FieldLayout kMag[] = {
    {.field = fieldRef(u"MagAL"), .label = u"Author's Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1680, .boxWidth = 2415},
    {.field = fieldRef(u"MagAF"), .label = u"Author's First Initial:",
     .row = 1, .labelLeft = 4200, .boxLeft = 5640, .boxWidth = 495},
    {.field = fieldRef(u"MagPY"), .label = u"Publicaiton Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 495},
    {.field = fieldRef(u"MagPM"), .label = u"Publication Month:",
     .row = 2, .labelLeft = 2040, .boxLeft = 3480, .boxWidth = 1455},
    {.field = fieldRef(u"MagPD"), .label = u"Publication Day:",
     .row = 2, .labelLeft = 5040, .boxLeft = 6360, .boxWidth = 615},
    {.field = fieldRef(u"MagAT"), .label = u"Article Title:",
     .row = 3, .labelLeft = 120, .boxLeft = 1080, .boxWidth = 5895},
    {.field = fieldRef(u"MagMT"), .label = u"Magazine Title:",
     .row = 4, .labelLeft = 120, .boxLeft = 1320, .boxWidth = 5655},
    {.field = fieldRef(u"MagV"), .label = u"Volume:",
     .row = 5, .labelLeft = 120, .boxLeft = 720, .boxWidth = 615},
    {.field = fieldRef(u"MagI"), .label = u"Issue:",
     .row = 5, .labelLeft = 1440, .boxLeft = 1920, .boxWidth = 615},
    {.field = fieldRef(u"MagP"), .label = u"Page(s):",
     .row = 5, .labelLeft = 2640, .boxLeft = 3240, .boxWidth = 855},
};

// The names here differ from those of kEncy by the "EncyCD" prefix alone, and the first four
// fields of both tables have the same places. A row copied across with its old name would carry
// the other kind in its FieldRef and be refused by followsCatalogue().
constexpr FieldLayout kEncyCD[] = {
    {.field = fieldRef(u"EncyCDAL"), .label = u"Author's Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1680, .boxWidth = 2415},
    {.field = fieldRef(u"EncyCDAF"), .label = u"Author's First Initial:",
     .row = 1, .labelLeft = 4200, .boxLeft = 5640, .boxWidth = 495},
    {.field = fieldRef(u"EncyCDPY"), .label = u"Publication Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 615},
    {.field = fieldRef(u"EncyCDAT"), .label = u"Article Title:",
     .row = 2, .labelLeft = 2160, .boxLeft = 3120, .boxWidth = 3855},
    {.field = fieldRef(u"EncyCDEN"), .label = u"Encyclopedia Name:",
     .row = 3, .labelLeft = 120, .boxLeft = 1680, .boxWidth = 5295},
    {.field = fieldRef(u"EncyCDEF"), .label = u"Electronic Format:",
     .row = 4, .labelLeft = 120, .boxLeft = 1560, .boxWidth = 2055},
    {.field = fieldRef(u"EncyCDPN"), .label = u"Publisher Name:",
     .row = 4, .labelLeft = 3720, .boxLeft = 4920, .boxWidth = 2055},
};

// The label of EncyP has no colon, unlike its neighbours, which is why fieldLabel() tests for a
// colon before it cuts one off.
constexpr FieldLayout kEncy[] = {
    {.field = fieldRef(u"EncyAL"), .label = u"Author's Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1680, .boxWidth = 2415},
    {.field = fieldRef(u"EncyAF"), .label = u"Author's First Initial:",
     .row = 1, .labelLeft = 4200, .boxLeft = 5640, .boxWidth = 495},
    {.field = fieldRef(u"EncyPY"), .label = u"Publication Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 615},
    {.field = fieldRef(u"EncyAT"), .label = u"Article Title:",
     .row = 2, .labelLeft = 2160, .boxLeft = 3120, .boxWidth = 3855},
    {.field = fieldRef(u"EncyEN"), .label = u"Encyclopedia Name:",
     .row = 3, .labelLeft = 120, .boxLeft = 1680, .boxWidth = 5295},
    {.field = fieldRef(u"EncyPC"), .label = u"Publisher City:",
     .row = 4, .labelLeft = 120, .boxLeft = 1200, .boxWidth = 1335},
    {.field = fieldRef(u"EncyPS"), .label = u"Publisher State:",
     .row = 4, .labelLeft = 2640, .boxLeft = 3840, .boxWidth = 375},
    {.field = fieldRef(u"EncyPN"), .label = u"Publisher Name:",
     .row = 4, .labelLeft = 4320, .boxLeft = 5520, .boxWidth = 1455},
    {.field = fieldRef(u"EncyV"), .label = u"Volume:",
     .row = 5, .labelLeft = 120, .boxLeft = 720, .boxWidth = 615},
    {.field = fieldRef(u"EncyP"), .label = u"Page(s)",
     .row = 5, .labelLeft = 1440, .boxLeft = 2040, .boxWidth = 615},
    {.field = fieldRef(u"EncyPP"), .row = 5,
     .checkBox = {.left = 2760, .top = 1700, .width = 1935, .height = 255}},
};

// The last four fields leave label empty and labelLeft at -1, so hasOwnLabel() is false for them
// and their words come from kEPerRowLabel. Their order here must match the order of words in that
// text. The gaps between their boxes, such as 1215 to 1800, leave room for those words.
constexpr FieldLayout kEPer[] = {
    {.field = fieldRef(u"EPerAL"), .label = u"Author's Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1680, .boxWidth = 2415},
    {.field = fieldRef(u"EPerAF"), .label = u"Author's First Initial:",
     .row = 1, .labelLeft = 4200, .boxLeft = 5640, .boxWidth = 495},
    {.field = fieldRef(u"EPerPY"), .label = u"Publication Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 615},
    {.field = fieldRef(u"EPerPM"), .label = u"Publication Month:",
     .row = 2, .labelLeft = 2160, .boxLeft = 3600, .boxWidth = 1575},
    {.field = fieldRef(u"EPerPD"), .label = u"Publication Day:",
     .row = 2, .labelLeft = 5280, .boxLeft = 6480, .boxWidth = 495},
    {.field = fieldRef(u"EPerRY"), .label = u"Retrieval Year:",
     .row = 3, .labelLeft = 120, .boxLeft = 1320, .boxWidth = 615},
    {.field = fieldRef(u"EPerRM"), .label = u"Retrieval Month:",
     .row = 3, .labelLeft = 2040, .boxLeft = 3360, .boxWidth = 1815},
    {.field = fieldRef(u"EPerRD"), .label = u"Retrieval Day:",
     .row = 3, .labelLeft = 5280, .boxLeft = 6360, .boxWidth = 615},
    {.field = fieldRef(u"EPerAT"), .label = u"Article Title:",
     .row = 4, .labelLeft = 120, .boxLeft = 960, .boxWidth = 2055},
    {.field = fieldRef(u"EPerPT"), .label = u"Periodical Title:",
     .row = 4, .labelLeft = 3120, .boxLeft = 4200, .boxWidth = 2775},
    {.field = fieldRef(u"EPerVN"), .row = 5, .boxLeft = 720, .boxWidth = 495},
    {.field = fieldRef(u"EPerIN"), .row = 5, .boxLeft = 1800, .boxWidth = 495},
    {.field = fieldRef(u"EPerPN"), .row = 5, .boxLeft = 3120, .boxWidth = 735},
    {.field = fieldRef(u"EPerURL"), .row = 5, .boxLeft = 4440, .boxWidth = 2535},
};

// The ending of a field name does not settle its meaning across tables: PN stands beside "Page(s)"
// here but beside "Name of Publisher" in kBook. Go by the label when matching fields between
// kinds.
constexpr FieldLayout kCD[] = {
    {.field = fieldRef(u"CDAL"), .label = u"Author's Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1560, .boxWidth = 2655},
    {.field = fieldRef(u"CDAF"), .label = u"Author's First Initial:",
     .row = 1, .labelLeft = 4320, .boxLeft = 5760, .boxWidth = 375},
    {.field = fieldRef(u"CDPY"), .label = u"Publication Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 615},
    {.field = fieldRef(u"CDPM"), .label = u"Publication Month:",
     .row = 2, .labelLeft = 2160, .boxLeft = 3600, .boxWidth = 1575},
    {.field = fieldRef(u"CDPD"), .label = u"Publication Day:",
     .row = 2, .labelLeft = 5280, .boxLeft = 6480, .boxWidth = 495},
    {.field = fieldRef(u"CDAT"), .label = u"Article Title:",
     .row = 3, .labelLeft = 120, .boxLeft = 1080, .boxWidth = 5895},
    {.field = fieldRef(u"CDJT"), .label = u"Journal Title:",
     .row = 4, .labelLeft = 120, .boxLeft = 1080, .boxWidth = 5895},
    {.field = fieldRef(u"CDVN"), .label = u"Volume:",
     .row = 5, .labelLeft = 120, .boxLeft = 720, .boxWidth = 495},
    {.field = fieldRef(u"CDPN"), .label = u"Page(s):",
     .row = 5, .labelLeft = 1320, .boxLeft = 1920, .boxWidth = 495},
    {.field = fieldRef(u"CDN"), .label = u"CD-ROM Name:",
     .row = 5, .labelLeft = 2520, .boxLeft = 3720, .boxWidth = 3255},
};

// Row 1 ends at 4800 + 1215 = 6015, earlier than in most tables, because this kind uses
// kRemoveWide, whose left edge is 6120.
constexpr FieldLayout kInt[] = {
    {.field = fieldRef(u"IntYL"), .label = u"Your Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 2055},
    {.field = fieldRef(u"IntYF"), .label = u"Your First Initial:",
     .row = 1, .labelLeft = 3600, .boxLeft = 4800, .boxWidth = 1215},
    {.field = fieldRef(u"IntY"), .label = u"Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 600, .boxWidth = 1575},
    {.field = fieldRef(u"IntM"), .label = u"Month:",
     .row = 2, .labelLeft = 2280, .boxLeft = 2880, .boxWidth = 2775},
    {.field = fieldRef(u"IntD"), .label = u"Day:",
     .row = 2, .labelLeft = 5760, .boxLeft = 6240, .boxWidth = 735},
    {.field = fieldRef(u"IntIL"), .label = u"Last Name of Person Being Interviewed:",
     .row = 3, .labelLeft = 120, .boxLeft = 3000, .boxWidth = 3975},
    {.field = fieldRef(u"IntIF"), .label = u"First Name of Person Being Interviewed:",
     .row = 4, .labelLeft = 120, .boxLeft = 3000, .boxWidth = 3975},
};

// Like kInt, this table ends row 1 at 6015 (5520 + 495) to clear the wider Remove button; with
// kRemove's left edge of 6240 the gap would merely grow, but a box reaching 6135 would run under
// kRemoveWide.
constexpr FieldLayout kEmail[] = {
    {.field = fieldRef(u"EmailAL"), .label = u"Author of Message Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 2400, .boxWidth = 1575},
    {.field = fieldRef(u"EmailAF"), .label = u"First Initial of Author:",
     .row = 1, .labelLeft = 4080, .boxLeft = 5520, .boxWidth = 495},
    {.field = fieldRef(u"EmailY"), .label = u"Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 600, .boxWidth = 855},
    {.field = fieldRef(u"EmailM"), .label = u"Month:",
     .row = 2, .labelLeft = 1560, .boxLeft = 2160, .boxWidth = 2655},
    {.field = fieldRef(u"EmailD"), .label = u"Day of Month:",
     .row = 2, .labelLeft = 4920, .boxLeft = 6000, .boxWidth = 975},
    {.field = fieldRef(u"EmailRL"), .label = u"Receiver's Last Name:",
     .row = 3, .labelLeft = 120, .boxLeft = 1800, .boxWidth = 1695},
    {.field = fieldRef(u"EmailRF"), .label = u"Receiver's First Name:",
     .row = 3, .labelLeft = 3600, .boxLeft = 5280, .boxWidth = 1695},
    {.field = fieldRef(u"EmailRA"), .label = u"Receiver's E-Mail Address:",
     .row = 4, .labelLeft = 120, .boxLeft = 2040, .boxWidth = 4935},
};
// These fields belong to kOtherKind, which is kept apart from kKinds, so their order is checked by
// a static_assert of its own.
constexpr FieldLayout kOther[] = {
    {.field = fieldRef(u"OtherAL"), .label = u"Author's Last Name:",
     .row = 1, .labelLeft = 120, .boxLeft = 1560, .boxWidth = 1935},
    {.field = fieldRef(u"OtherAG"), .label = u"Given Names:",
     .row = 1, .labelLeft = 3600, .boxLeft = 4680, .boxWidth = 1455},
    {.field = fieldRef(u"OtherPY"), .label = u"Year:",
     .row = 2, .labelLeft = 120, .boxLeft = 600, .boxWidth = 615},
    {.field = fieldRef(u"OtherT"), .label = u"Title:",
     .row = 2, .labelLeft = 1320, .boxLeft = 1800, .boxWidth = 5175},
    {.field = fieldRef(u"OtherCT"), .label = u"Container Title:",
     .row = 3, .labelLeft = 120, .boxLeft = 1440, .boxWidth = 5535},
    {.field = fieldRef(u"OtherPN"), .label = u"Publisher:",
     .row = 4, .labelLeft = 120, .boxLeft = 1080, .boxWidth = 2295},
    {.field = fieldRef(u"OtherPC"), .label = u"Place:",
     .row = 4, .labelLeft = 3480, .boxLeft = 4080, .boxWidth = 2895},
    {.field = fieldRef(u"OtherV"), .label = u"Volume:",
     .row = 5, .labelLeft = 120, .boxLeft = 720, .boxWidth = 615},
    {.field = fieldRef(u"OtherI"), .label = u"Issue:",
     .row = 5, .labelLeft = 1440, .boxLeft = 1920, .boxWidth = 615},
    {.field = fieldRef(u"OtherP"), .label = u"Pages:",
     .row = 5, .labelLeft = 2640, .boxLeft = 3240, .boxWidth = 855},
    {.field = fieldRef(u"OtherDU"), .label = u"DOI or URL:",
     .row = 5, .labelLeft = 4200, .boxLeft = 5160, .boxWidth = 1815},
};
// The three Remove places share the right edge 6975 (6240 + 735, or 6120 + 855) and the top of row
// 1. A change to a left edge must be weighed against where row 1 ends in the tables that use it.
constexpr Place kRemove{.left = 6240, .top = 240, .width = 735, .height = 255};
// The taller button ends at 240 + 315 = 555, still above row 2 at 600.
constexpr Place kRemoveBook{.left = 6240, .top = 240, .width = 735, .height = 315};
// Used by the Interview and Email kinds, whose first rows end early enough for it.
constexpr Place kRemoveWide{.left = 6120, .top = 240, .width = 855, .height = 255};

// The runs of spaces only spread the words out to stand before their boxes; sharedLabelPart()
// trims them away. The colons do matter, since the text is split on them, so each word needs one
// and no word may contain another.
constexpr SharedRowLabel kEPerRowLabel{
    .text = u"Volume:              Issue:                Page(s):                   URL:",
    .row = 5, .left = 120, .width = 6735};

// kindLayout() indexes this table with kindIndex(), so a row's position is part of its meaning and
// rows can't be reordered freely. frameHeight follows from the number of rows: the top of the last
// row, plus 285 for a text box, plus 90. Three rows give 960 + 285 + 90 = 1335, four give 1695 and
// five give 2055. Both encyclopedias name the same add button, Command10, so a button name doesn't
// identify one kind; chooserCaption tells the two apart.
constexpr KindLayout kKinds[] = {
    {.kind = SourceKind::Book, .slotFrame = u"Book", .caption = u"(Book Source)",
     .frameHeight = 1335, .addButton = {u"Command5", u"Book"},
     .removeButton = u"Command17", .removePlace = kRemoveBook, .fields = kBook},
    {.kind = SourceKind::WebPage, .slotFrame = u"WebPage", .caption = u"(Web Page Source)",
     .frameHeight = 2055, .addButton = {u"Command6", u"Web Page"},
     .removeButton = u"WebRMV", .removePlace = kRemove, .fields = kWeb},
    {.kind = SourceKind::Newspaper, .slotFrame = u"Newspaper", .caption = u"(Newspaper Source)",
     .frameHeight = 2055, .addButton = {u"Command7", u"Newspapers"},
     .removeButton = u"NewspaperRMV", .removePlace = kRemove, .fields = kNewspaper},
    {.kind = SourceKind::MonthlyMagazine, .slotFrame = u"Mag",
     .caption = u"(Monthly Magazines Source)", .frameHeight = 2055,
     .addButton = {u"Command18", u"Monthly Mag."},
     .removeButton = u"MagRMV", .removePlace = kRemove, .fields = kMag},
    {.kind = SourceKind::ElectronicEncyclopedia, .slotFrame = u"EncyCD",
     .caption = u"(Enclyclopedia -CD-ROM or Internet- Source)", .frameHeight = 1695,
     .addButton = {u"Command10", u"Encyclopedia"},
     .chooserCaption = u"Electronic (CD-ROM or Internet)",
     .removeButton = u"EncyCDRMV", .removePlace = kRemove, .fields = kEncyCD},
    {.kind = SourceKind::PrintedEncyclopedia, .slotFrame = u"Ency",
     .caption = u"(Enclyclopedia -Print Ed- Source)", .frameHeight = 2055,
     .addButton = {u"Command10", u"Encyclopedia"}, .chooserCaption = u"Printed Version",
     .removeButton = u"EncyRMV", .removePlace = kRemove, .fields = kEncy},
    {.kind = SourceKind::ElectronicPeriodical, .slotFrame = u"EPer",
     .caption = u"(BadgerLink -Ebsco- Source)", .frameHeight = 2055,
     .addButton = {u"Command8", u"Electronic Periodical"},
     .removeButton = u"EPerRMV", .removePlace = kRemove, .fields = kEPer,
     .sharedLabel = kEPerRowLabel},
    {.kind = SourceKind::CdRom, .slotFrame = u"CD", .caption = u"(CD-ROM Source)",
     .frameHeight = 2055, .addButton = {u"Command9", u"CD-ROM"},
     .removeButton = u"Command19", .removePlace = kRemove, .fields = kCD},
    {.kind = SourceKind::Interview, .slotFrame = u"IntF", .caption = u"(Interview Source)",
     .frameHeight = 1695, .addButton = {u"Command11", u"Interview"},
     .removeButton = u"IntRMV", .removePlace = kRemoveWide, .fields = kInt},
    {.kind = SourceKind::Email, .slotFrame = u"Email", .caption = u"(E-Mail Source)",
     .frameHeight = 1695, .addButton = {u"Command12", u"E-Mail"},
     .removeButton = u"EmailRMV", .removePlace = kRemoveWide, .fields = kEmail},
};
// The kind of every other type has no add button of the panel: Edit > Add Source > Other
// Type… adds it, and its caption names the type of the source shown.
constexpr KindLayout kOtherKind{
    .kind = SourceKind::OtherType, .slotFrame = u"Other", .caption = u"(Other Type Source)",
    .frameHeight = 2055, .addButton = {u"", u"Other Type"},
    .removeButton = u"OtherRMV", .removePlace = kRemove, .fields = kOther};
// clang-format on

// A kind's fields in the catalogue's own order, so that a field's layout is found by its index.
constexpr bool followsCatalogue(const KindLayout& kind)
{
    // Comparing sizes first lets the loop below index one list and still cover both. It also
    // catches a field added to the catalogue but not laid out here, which fieldLayout() would
    // otherwise read past the end of the span.
    if (kind.fields.size() != kindDef(kind.kind).fields.size())
        return false;
    for (std::size_t i = 0; i < kind.fields.size(); ++i) {
        // Both kind and index must agree, so two swapped rows fail, and so does a row borrowed
        // from another kind's table even when it sits at the same index.
        if (kind.fields[i].field != FieldRef{kind.kind, int(i)})
            return false;
    }
    return true;
}
// Checked while compiling, so a table that is out of step stops the build instead of showing one
// field's box under another's label.
static_assert(isKindTable(kKinds, followsCatalogue));
// kOtherKind is not a row of kKinds, so the check above doesn't reach it.
static_assert(followsCatalogue(kOtherKind));

// The word of the shared row label that names a field under it: "Volume", "Issue"...
QString sharedLabelPart(const KindLayout& kind, int fieldIndex)
{
    // A kind without a shared label gives an empty string, which fieldLabel() passes on as it is.
    if (!kind.sharedLabel)
        return {};
    // The text ends in a colon, so a plain split would add an empty last part; skipping empty
    // parts leaves "Volume", "Issue", "Page(s)" and "URL", still with their padding.
    const QStringList parts = kind.sharedLabel->text.toString().split(u':', Qt::SkipEmptyParts);
    // The field's place among those without a label of their own, found by counting such fields
    // before it. For EPerPN at index 12, EPerVN and EPerIN are counted, giving 2 and thus
    // "Page(s)"; the ten labelled fields ahead of them don't count.
    int underLabel = 0;
    for (int i = 0; i < fieldIndex; ++i) {
        const FieldLayout& field = kind.fields[std::size_t(i)];
        // A check box has no labelLeft either, but no word of the shared label belongs to it.
        // Counting it would shift the words of the fields after it by one.
        if (!field.hasOwnLabel() && !fieldDef(field.field).isCheckBox())
            ++underLabel;
    }
    // With more unlabelled fields than words, the surplus ones get an empty string rather than an
    // index past the list.
    return underLabel < parts.size() ? parts[underLabel].trimmed() : QString();
}

}  // namespace

// The reference points into a constant table with static storage, so callers may keep it for as
// long as the program runs.
const KindLayout& kindLayout(SourceKind kind)
{
    // OtherType has to be sorted out before the lookup, because kKinds has no row for it.
    return kind == SourceKind::OtherType ? kOtherKind : kKinds[kindIndex(kind)];
}

// Nothing checks the index at run time: it must lie within the fields of field.kind, and a
// negative one would turn into a huge unsigned value.
const FieldLayout& fieldLayout(FieldRef field)
{
    return kindLayout(field.kind).fields[std::size_t(field.index)];
}

// For OtherType the result is "Other Type": its addButton has an empty name but still carries a
// caption, and that caption serves as the kind's name here.
QString kindName(SourceKind kind)
{
    const KindLayout& layout = kindLayout(kind);
    const QString name = layout.addButton.caption.toString();
    // Only the two encyclopedias set a chooser caption. Without it both would come out as plain
    // "Encyclopedia" and messages could not tell them apart.
    if (layout.chooserCaption.isEmpty())
        return name;
    return name + QStringLiteral(" (") + layout.chooserCaption.toString() + u')';
}

// `type` is read only where isStructureKind() is false; for the other kinds it has no effect on
// the result.
QString sourceKindName(SourceKind kind, QStringView type)
{
    return isStructureKind(kind) ? kindName(kind) : typeLabel(type).toString();
}

QString fieldLabel(FieldRef field, int slot)
{
    const FieldLayout& layout = fieldLayout(field);
    // The slot matters because slot 0 may have wording of its own: for WebTM, slot 0 gives
    // labelSlot0 while slot 1 gives label.
    QString label = layout.labelForSlot(slot).toString();
    // An empty label is the sign that the words may stand in a shared row label instead, as for
    // EPerURL, which gets "URL" this way.
    if (label.isEmpty())
        label = sharedLabelPart(kindLayout(field.kind), field.index);
    // The test is needed because some texts arrive without a colon: "Page(s)" of EncyP, and words
    // from the shared label, which lost theirs in the split. It is also false for an empty string.
    if (label.endsWith(u':'))
        label.chop(1);
    return label;
}

// `slot` counts from zero and is shown counting from one, so slot 1 of a web page reads "Web Page
// 2". The raw slot goes on to fieldLabel(), which needs zero to mean the first frame. No CSL type
// is known here, so a field of OtherType is named by the kind's general name.
QString describeField(FieldRef field, int slot)
{
    return kindName(field.kind) + u' ' + QString::number(slot + 1) + QStringLiteral(", ")
           + fieldLabel(field, slot);
}

// `position` counts from zero, so 2 of 22 reads "source 3 of 22", whereas `count` is shown as
// given. `kind` is ready text from the caller, who decides between a kind's name and a type's
// name.
QString describeSource(int position, int count, const QString& kind, const QString& title)
{
    // `kind` is filled in last, so a percent sign with a digit inside it is not taken for a
    // placeholder by a later arg(). The parenthesis stays open here, for the title may still
    // follow.
    QString text = QStringLiteral("source %1 of %2 (%3").arg(position + 1).arg(count).arg(kind);
    // The title goes into a literal of its own for the same reason: a title containing "%1" is
    // kept as typed. With an empty title the text ends right after the kind, as in "source 3 of 22
    // (Book)".
    if (!title.isEmpty())
        text += QStringLiteral(", '%1'").arg(title);
    return text + u')';
}

}  // namespace quillmere
