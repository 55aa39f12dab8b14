#pragma once

#include "quillmere/document/bibliography_document.h"

#include <QStringView>

#include <vector>

// Fills a slot from "Control=value" entries; a check box takes its state as a number.
inline void fillSlot(quillmere::SourceSlot& slot, const std::vector<QStringView>& values)
{
    for (const QStringView entry : values) {
        const qsizetype equals = entry.indexOf(u'=');
        const QStringView name = entry.left(equals);
        const QStringView value = entry.mid(equals + 1);
        const std::optional<int> index = slot.kind().fieldIndex(name);
        if (index && slot.kind().fields[*index].isCheckBox())
            slot.setCheckState(*index, value.toInt());
        else
            slot.setText(name, value.toString());
    }
}

inline quillmere::SourceSlot filledSlot(int kind, const std::vector<QStringView>& values)
{
    quillmere::SourceSlot slot(*quillmere::kindSpec(kind));
    fillSlot(slot, values);
    return slot;
}

// Adds a source of `kind` to the document, makes it current and fills it.
inline void addFilledSource(quillmere::BibliographyDocument& document, int kind,
                            const std::vector<QStringView>& values)
{
    document.addSource(kind);
    const quillmere::CurrentSource current = document.currentSource();
    fillSlot(*document.slot(current.kind, current.slot), values);
}
