/*
 * Writes a structure file in which the sources are filled with invented but plausible values. The
 * fixture helper goes through the fields of a document and asks for a text for each; the answer is
 * chosen by the field's code and varied by the source's slot and, for some codes, the field's
 * index. Nothing is random, so each run fills in the same values and its timings can be compared
 * with another's. The filled document is then saved to the path given.
 */
#include "ui_sources.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_file.h"
#include "support/fixtures/structure_fixtures.h"

#include <array>

namespace ui_bench {
namespace {

using namespace quillmere;

constexpr std::array<QStringView, 15> kLastNames = {u"Miller",   u"Okafor", u"Lindqvist",
                                                    u"Nakamura", u"García", u"O'Brien",
                                                    u"Kowalski", u"Haddad", u"Fischer",
                                                    u"Moreau",   u"Patel",  u"Johansson",
                                                    u"Rossi",    u"Dubois", u"Chen"};
constexpr std::array<QStringView, 12> kMonths = {u"January", u"February", u"March",
                                                 u"April",   u"May",      u"June",
                                                 u"July",    u"August",   u"September",
                                                 u"October", u"November", u"December"};
constexpr std::array<QStringView, 5> kTitleStarts = {u"Rivers of", u"A History of", u"Notes on",
                                                     u"The Quiet Years of", u"Letters from"};
constexpr std::array<QStringView, 5> kTitleEnds = {u"the North", u"Modern Harbours",
                                                   u"Coastal Towns", u"the Old Mills",
                                                   u"a Changing Valley"};
constexpr std::array<QStringView, 5> kPublishers = {u"Harbor Press", u"Northfield Books",
                                                    u"Penrose & Hale", u"Grey Owl Publishing",
                                                    u"University of Westbrook Press"};
constexpr std::array<QStringView, 5> kCities = {u"Boston", u"Chicago", u"Toronto", u"Leeds",
                                                u"Portland"};

// Wraps round at the end of the list, so a slot may exceed its length: slot 7 of the five cities
// is 7 % 5 = 2, Toronto. Slots are expected to be zero or more.
template <std::size_t N>
QString pick(const std::array<QStringView, N>& list, int slot)
{
    return list[std::size_t(slot) % N].toString();
}

// The two halves move at different steps, 1 and 3, so that they do not stay paired when slot and
// field change: slot 1, field 0 gives start 1 and end 3, "A History of the Old Mills". For one
// field the titles repeat after five slots.
QString title(int slot, int field)
{
    return pick(kTitleStarts, slot + field) + u' ' + pick(kTitleEnds, slot * 3 + field);
}

// What a user types into the field named `code` of the source in `slot`; the codes are the
// catalogue's, alike across kinds (AL the author's last name, PY the year, PM the month ...).
QString valueFor(QStringView code, int slot, int field)
{
    // Compares whole codes, not beginnings, so P does not catch PY or PN. No code stands in two of
    // the lists below, so their order does not matter.
    const auto is = [&](std::initializer_list<QStringView> codes) {
        for (QStringView c : codes) {
            if (code == c)
                return true;
        }
        return false;
    };
    if (is({u"AL", u"YL", u"RL", u"IL"}))
        return pick(kLastNames, slot + field);
    if (is({u"AF", u"YF", u"RF", u"IF"}))
        return QString(QChar(u'A' + (slot * 7 + field) % 26));
    // Slot 0 gives 1988 and slot 14 gives 2016, which stays before the fixed 2024 below.
    if (is({u"PY", u"Y", u"TY"}))
        return QString::number(1988 + slot * 2);
    if (is({u"RY"}))
        return QStringLiteral("2024");
    if (is({u"PM", u"RM", u"M", u"TM"}))
        return pick(kMonths, slot + field);
    // Days stop at 28, so they exist in whichever month is picked, February too.
    if (is({u"PD", u"RD", u"D", u"TD"}))
        return QString::number(1 + (slot * 5 + field) % 28);
    if (is({u"PN"}))
        return pick(kPublishers, slot);
    if (is({u"PC", u"EF"}))
        return pick(kCities, slot);
    if (is({u"PS"}))
        return QStringLiteral("MA");
    if (is({u"V", u"VN"}))
        return QString::number(3 + slot);
    if (is({u"I", u"IN", u"N"}))
        return QString::number(1 + slot % 4);
    if (is({u"P"}))
        return QStringLiteral("%1-%2").arg(10 + slot * 3).arg(18 + slot * 3);
    if (is({u"URL"}))
        return QStringLiteral("http://www.example.org/articles/%1.html").arg(slot + 1);
    if (is({u"RA"}))
        return QStringLiteral("%1@example.org").arg(pick(kLastNames, slot + 1).toLower());
    return title(slot, field);  // the titles of books, articles, journals and encyclopedias
}

}  // namespace

bool writeFullBibliography(const QString& path)
{
    BibliographyDocument document;
    // The index goes along with the code so that fields sharing a list, such as several last names
    // in one source, can get different entries.
    structure_fixtures::fillEverySource(document, [](FieldRef field, int slot) {
        return valueFor(fieldDef(field).code, slot, field.index);
    });
    StructureFile file;
    return file.saveAs(path, document).saved();
}

}  // namespace ui_bench
