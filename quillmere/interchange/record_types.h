#pragma once

#include "tagged_record.h"

#include <QString>

// The kind of a work: libbibutils says it with genre, issuance and resource hints spread
// over the levels of a record, CSL-JSON with one "type".
namespace quillmere::interchange {

// The CSL type the record's hints name; "document" when they name none we know.
QString cslTypeOf(const TaggedRecord& record);

// Adds the hints by which every writer of the library recognises `cslType` (a CSL type we
// do not know is written as a generic work). `genre` refines a thesis (Ph.D. or Master's).
void addTypeHints(const QString& cslType, const QString& genre, TaggedRecord& record);

// Whether the work is a part of an edited host (a chapter, a conference paper), so that
// its editors are the host's.
bool editedHost(const QString& cslType);
// Whether the host is a serial (a journal, a magazine, a newspaper): the library dates
// such works by their part.
bool serialHost(const QString& cslType);
// Either: the work has a host at all.
bool isPart(const QString& cslType);

}  // namespace quillmere::interchange
