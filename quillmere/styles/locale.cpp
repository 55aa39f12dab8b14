/*
 * Looks up terms in a merged locale and builds that merge one block at a time. overlay writes over
 * what is already there, so blocks have to arrive from the most general to the most specific.
 * Lookups go through term, which falls back over forms and genders, except for textInForm, which
 * wants an exact form. longOrdinal relies on ordinalSuffix for numbers it has no word for.
 */
#include "locale.h"

#include <algorithm>
#include <array>

namespace quillmere::styles {

// The pointer returned leads into `terms`, so it holds only until the next overlay. A form not
// known here falls straight back to long, which ends the loop.
const Term* Locale::term(const QString& name, const QString& form, const QString& genderForm) const
{
    const auto forms = terms.constFind(name);
    if (forms == terms.constEnd())
        return nullptr;
    auto find = [&](QStringView f, QStringView gender) -> const Term* {
        for (const TermForm& t : *forms)
            if (t.form == f && t.genderForm == gender)
                return &t.term;
        return nullptr;
    };
    QStringView f = form.isEmpty() ? QStringView(u"long") : QStringView(form);
    for (;;) {
        // At each form the gendered term comes before the neutral one, so a neutral short term
        // wins over a gendered long one.
        if (!genderForm.isEmpty())
            if (const Term* t = find(f, genderForm))
                return t;
        if (const Term* t = find(f, {}))
            return t;
        if (f == u"symbol")
            f = u"short";
        else if (f == u"verb-short")
            f = u"verb";
        else if (f != u"long")
            f = u"long";
        else
            return nullptr;
    }
}

QString Locale::text(const QString& name, const QString& form, bool plural) const
{
    const Term* t = term(name, form);
    if (!t)
        return {};
    return plural ? t->multiple : t->single;
}

QString Locale::textInForm(const QString& name, const QString& form) const
{
    const auto forms = terms.constFind(name);
    if (forms == terms.constEnd())
        return {};
    // Forms are compared as stored: readTerm writes an omitted form as "long", so an empty `form`
    // finds none of its terms.
    for (const TermForm& t : *forms)
        if (t.form == form && t.genderForm.isEmpty())
            return t.term.single;
    return {};
}

QString Locale::ordinalSuffix(int number, const QString& genderForm) const
{
    // ordinal-00 … ordinal-09 match the last digit, ordinal-10 … ordinal-99 the last two
    // (or the whole number when they say so); "ordinal" is the fallback.
    static const std::array<QString, 100> names = [] {
        std::array<QString, 100> all;
        for (int n = 0; n < 100; ++n)
            all[size_t(n)] = QStringLiteral("ordinal-%1").arg(n, 2, 10, QLatin1Char('0'));
        return all;
    }();
    auto find = [&](int n) { return term(names[size_t(n)], QStringLiteral("long"), genderForm); };
    const int lastTwo = number % 100;
    // With 112 this tries ordinal-12, which serves unless it is marked whole-number, as then it
    // fits 12 alone. A remainder below 10 is left to the last-digit step, whose match rules
    // differ.
    if (const Term* t = find(lastTwo); t && lastTwo >= 10) {
        if (t->match != u"whole-number" || number == lastTwo)
            return t->single;
    }
    const int last = number % 10;
    // With 21 this tries ordinal-01. Marked last-two-digits it would fit 1 and 101 but not 21, and
    // marked whole-number it would fit 1 alone.
    if (const Term* t = find(last)) {
        const bool wholeOnly = t->match == u"whole-number";
        const bool twoDigits = t->match == u"last-two-digits";
        if ((!wholeOnly || number == last) && (!twoDigits || lastTwo == last))
            return t->single;
    }
    if (const Term* t = term(QStringLiteral("ordinal"), QStringLiteral("long"), genderForm))
        return t->single;
    return {};
}

QString Locale::longOrdinal(int number, const QString& genderForm) const
{
    static const std::array<QString, 11> names = [] {
        std::array<QString, 11> all;
        for (int n = 1; n <= 10; ++n)
            all[size_t(n)] = QStringLiteral("long-ordinal-%1").arg(n, 2, 10, QLatin1Char('0'));
        return all;
    }();
    // 3 looks up long-ordinal-03, while 12, or a number whose word is missing, becomes digits with
    // a suffix.
    if (number >= 1 && number <= 10)
        if (const Term* t = term(names[size_t(number)], QStringLiteral("long"), genderForm))
            return t->single;
    return QString::number(number) + ordinalSuffix(number, genderForm);
}

void Locale::overlay(const LocaleBlock& block)
{
    int clearedIn = -1;
    for (const LocaleBlock::Entry& entry : block.terms) {
        // A locale that defines any ordinal replaces every inherited one, so that English
        // suffixes never mix with another language's.
        if (clearedIn != entry.section && entry.name.startsWith(u"ordinal")) {
            // This runs once per terms element, before its first ordinal is stored, so ordinals of
            // the same element survive each other. Names such as long-ordinal-01 do not start with
            // "ordinal" and stay.
            for (auto it = terms.begin(); it != terms.end();) {
                if (it.key().startsWith(u"ordinal"))
                    it = terms.erase(it);
                else
                    ++it;
            }
            clearedIn = entry.section;
        }
        std::vector<TermForm>& forms = terms[entry.name];
        const TermForm& t = entry.term;
        const auto same = std::find_if(forms.begin(), forms.end(), [&](const TermForm& f) {
            return f.form == t.form && f.genderForm == t.genderForm;
        });
        if (same != forms.end())
            *same = t;
        else
            forms.push_back(t);
    }
    if (block.dateText)
        dateText = block.dateText;
    if (block.dateNumeric)
        dateNumeric = block.dateNumeric;
    if (block.punctuationInQuote)
        punctuationInQuote = *block.punctuationInQuote;
    if (block.limitDayOrdinalsToDay1)
        limitDayOrdinalsToDay1 = *block.limitDayOrdinalsToDay1;
}

}  // namespace quillmere::styles
