#pragma once

#include <QList>
#include <QString>

namespace quillmere {

class StagingArray;

// A text of the staging array that its record cannot hold as it stands.
struct UnstorableText {
    enum class Reason {
        TooLong,     // over 124 bytes: refused, or shortened to fit
        Replaced,    // holds characters outside the code page, stored as '?'
    };
    int kind;
    int slot;
    QString field;   // control name
    Reason reason;

    friend bool operator==(const UnstorableText&, const UnstorableText&) = default;
};

// Every such text of records 0..1999, each field and slot named once (the electronic
// periodical's publication day has two blocks but is one field to the user). A text that is
// both too long and inexact is listed for both reasons.
QList<UnstorableText> findUnstorableTexts(const StagingArray& staging);

// The text cut at a character boundary so that it takes at most 124 bytes.
QString shortenToRecord(const QString& text);

// How the user knows the field: kind, source number (slot + 1) and label, as in
// "Web Page 2, Title".
QString describeField(int kind, int slot, QStringView controlName);

}  // namespace quillmere
