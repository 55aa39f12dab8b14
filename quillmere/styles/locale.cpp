#include "locale.h"

#include <algorithm>
#include <array>

namespace quillmere::styles {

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
    if (const Term* t = find(lastTwo); t && lastTwo >= 10) {
        if (t->match != u"whole-number" || number == lastTwo)
            return t->single;
    }
    const int last = number % 10;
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
    if (number >= 1 && number <= 10)
        if (const Term* t = term(names[size_t(number)], QStringLiteral("long"), genderForm))
            return t->single;
    return QString::number(number) + ordinalSuffix(number, genderForm);
}

void Locale::overlay(const XmlElement& locale,
                     const std::function<Node(const XmlElement&)>& compileDate)
{
    for (const XmlElement& part : locale.children) {
        if (part.name == u"terms") {
            bool ordinalsCleared = false;
            for (const XmlElement& t : part.children) {
                if (t.name != u"term")
                    continue;
                const QString name = t.attribute(QStringLiteral("name"));
                // A locale that defines any ordinal replaces every inherited one, so that
                // English suffixes never mix with another language's.
                if (!ordinalsCleared && name.startsWith(u"ordinal")) {
                    for (auto it = terms.begin(); it != terms.end();) {
                        if (it.key().startsWith(u"ordinal"))
                            it = terms.erase(it);
                        else
                            ++it;
                    }
                    ordinalsCleared = true;
                }
                QString form = t.attribute(QStringLiteral("form"));
                if (form.isEmpty())
                    form = QStringLiteral("long");
                Term term;
                term.gender = t.attribute(QStringLiteral("gender"));
                term.match = t.attribute(QStringLiteral("match"));
                const XmlElement* single = t.child(QStringLiteral("single"));
                const XmlElement* multiple = t.child(QStringLiteral("multiple"));
                if (single || multiple) {
                    term.single = single ? single->text : QString();
                    term.multiple = multiple ? multiple->text : term.single;
                } else {
                    term.single = term.multiple = t.text;
                }
                const QString genderForm = t.attribute(u"gender-form");
                std::vector<TermForm>& forms = terms[name];
                const auto same = std::find_if(forms.begin(), forms.end(), [&](const TermForm& f) {
                    return f.form == form && f.genderForm == genderForm;
                });
                if (same != forms.end())
                    same->term = std::move(term);
                else
                    forms.push_back({form, genderForm, std::move(term)});
            }
        } else if (part.name == u"date") {
            const QString form = part.attribute(QStringLiteral("form"));
            if (form == u"text")
                dateText = compileDate(part);
            else if (form == u"numeric")
                dateNumeric = compileDate(part);
        } else if (part.name == u"style-options") {
            const QString piq = part.attribute(QStringLiteral("punctuation-in-quote"));
            if (!piq.isEmpty())
                punctuationInQuote = piq == u"true";
            const QString limit = part.attribute(QStringLiteral("limit-day-ordinals-to-day-1"));
            if (!limit.isEmpty())
                limitDayOrdinalsToDay1 = limit == u"true";
        }
    }
}

}  // namespace quillmere::styles
