#pragma once

#include "locale_block.h"
#include "style_tree.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace quillmere::styles {

// The merged terms, date formats and options of one language.
struct Locale {
    QString language;
    // Each name's forms, a handful at most: a lookup hashes the name it is given and builds no
    // key of its own.
    QHash<QString, std::vector<TermForm>> terms;
    std::optional<Node> dateText, dateNumeric;
    bool punctuationInQuote = false;
    bool limitDayOrdinalsToDay1 = false;
    // A term with the form fallbacks: symbol → short → long, verb-short → verb → long.
    const Term* term(const QString& name, const QString& form = QStringLiteral("long"),
                     const QString& genderForm = {}) const;
    QString text(const QString& name, const QString& form = QStringLiteral("long"),
                 bool plural = false) const;
    // The term in this form only, without falling back to another; empty when there is none.
    QString textInForm(const QString& name, const QString& form) const;
    QString ordinalSuffix(int number, const QString& genderForm) const;
    QString longOrdinal(int number, const QString& genderForm) const;

    // Puts one <locale> element over what is there: its terms replace those of the same name
    // and form, its date formats replace whole ones.
    void overlay(const LocaleBlock& block);
};

}  // namespace quillmere::styles
