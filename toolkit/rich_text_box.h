#pragma once

#include "toolkit/text/file_save.h"
#include "toolkit/text/rtf_document.h"

#include <QByteArray>
#include <QString>
#include <QTextEdit>

namespace toolkit {

// A rich-text box whose content leaves it as RTF: TextRTF for the clipboard and the same
// bytes written to a file. A paste brings plain text only, so no formatting from elsewhere
// slips into what the box hands out.
class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The whole content as runs and paragraphs, in the box's font.
    RtfDocument rtfDocument() const;
    // The whole content as one RTF document.
    QByteArray textRtf() const;
    // Writes textRtf() to `path`, replacing the file only once every byte is on the disk, so
    // a failed write leaves an older file as it was; says why when it could not be written.
    SaveResult saveFile(const QString& path) const;
};

}  // namespace toolkit
