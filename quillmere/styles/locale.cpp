#include "locale.h"

namespace quillmere::styles {

QString Locale::termKey(const QString& name, const QString& form, const QString& gender)
{
    QString key = name;
    key += u'|';
    key += form;
    if (!gender.isEmpty()) {
        key += u'|';
        key += gender;
    }
    return key;
}

const Term* Locale::term(const QString& name, const QString& form, const QString& genderForm) const
{
    QString f = form.isEmpty() ? QStringLiteral("long") : form;
    for (;;) {
        if (!genderForm.isEmpty()) {
            const auto it = terms.constFind(termKey(name, f, genderForm));
            if (it != terms.constEnd())
                return &*it;
        }
        const auto it = terms.constFind(termKey(name, f));
        if (it != terms.constEnd())
            return &*it;
        if (f == u"symbol")
            f = QStringLiteral("short");
        else if (f == u"verb-short")
            f = QStringLiteral("verb");
        else if (f != u"long")
            f = QStringLiteral("long");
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
    auto find = [&](int n) -> const Term* {
        const QString name = QStringLiteral("ordinal-%1").arg(n, 2, 10, QLatin1Char('0'));
        return term(name, QStringLiteral("long"), genderForm);
    };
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
    if (number >= 1 && number <= 10) {
        const QString name = QStringLiteral("long-ordinal-%1").arg(number, 2, 10, QLatin1Char('0'));
        if (const Term* t = term(name, QStringLiteral("long"), genderForm))
            return t->single;
    }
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
                terms.insert(termKey(name, form, t.attribute(QStringLiteral("gender-form"))), term);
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
