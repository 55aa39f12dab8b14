#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace quillmere::styles {
struct Locale;
}

namespace quillmere {

// Where in a source a citation points, as a citation item carries it.
struct Locator {
    QString label;  // the CSL locator type: "page", "chapter", "paragraph"...; empty for none
    QString value;  // "12", "7–9", "iv"

    friend bool operator==(const Locator&, const Locator&) = default;
};

// What an author types after a source ("p. 12", "chap. 3", "para. 4", "§ 2", "pages 7–9"),
// read by the locator terms of `locales` in any of their forms, singular or plural, whatever
// the case: the term gives the type and what follows it the value. A text that starts with no
// term is a page, as CSL takes a locator without a type; an empty one is no locator at all.
Locator readLocator(QStringView typed, std::initializer_list<const styles::Locale*> locales);

}  // namespace quillmere
