#pragma once

#include "style_tree.h"

#include <QHash>
#include <QString>

#include <optional>

#include "xml_tree.h"

#include <functional>

namespace quillmere::styles {

struct Term {
    QString single, multiple;
    QString gender;  // of a noun term: masculine, feminine or empty
    QString match;  // of an ordinal: last-digit, last-two-digits, whole-number
};

// The merged terms, date formats and options of one language.
struct Locale {
    QString language;
    QHash<QString, Term> terms;  // key: termKey(name, form, genderForm)
    std::optional<Node> dateText, dateNumeric;
    bool punctuationInQuote = false;
    bool limitDayOrdinalsToDay1 = false;

    static QString termKey(const QString& name, const QString& form, const QString& gender = {});
    // A term with the form fallbacks: symbol → short → long, verb-short → verb → long.
    const Term* term(const QString& name, const QString& form = QStringLiteral("long"),
                     const QString& genderForm = {}) const;
    QString text(const QString& name, const QString& form = QStringLiteral("long"),
                 bool plural = false) const;
    QString ordinalSuffix(int number, const QString& genderForm) const;
    QString longOrdinal(int number, const QString& genderForm) const;

    // Puts one <locale> element over what is there: its terms replace those of the same name
    // and form, its date formats replace whole ones.
    void overlay(const XmlElement& locale,
                 const std::function<Node(const XmlElement&)>& compileDate);
};

}  // namespace quillmere::styles
