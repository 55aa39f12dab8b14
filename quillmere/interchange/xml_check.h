#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// libbibutils' XML parser trusts what it reads: an element left open sends it past the end of
// its buffer. An XML file is therefore checked by Qt's parser before the library sees it.
namespace quillmere::interchange {

// Why `utf8` is not a well-formed XML document we hand on (it declares a document type of its
// own, whose entities no reference manager uses); nothing when it is one.
std::optional<QString> xmlProblem(QByteArrayView utf8);

}  // namespace quillmere::interchange
