#pragma once

#include "quillmere/document/source_catalogue.h"

#include <QList>

namespace quillmere {

// A field text that its record cannot hold as it stands.
struct UnstorableText {
    enum class Reason {
        TooLong,  // over 124 bytes: refused, or shortened to fit
        Replaced,  // holds characters outside the code page, stored as '?'
    };
    FieldRef field;
    int slot;
    Reason reason;

    friend bool operator==(const UnstorableText&, const UnstorableText&) = default;
};

// Each field and slot is named once (the electronic periodical's publication day has two
// blocks but is one field to the user); a text both too long and inexact is listed for both
// reasons.
using UnstorableTexts = QList<UnstorableText>;

bool anyTooLong(const UnstorableTexts& texts);

}  // namespace quillmere
