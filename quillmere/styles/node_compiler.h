#pragma once

#include "style_tree.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace quillmere::styles {

class XmlReader;

struct CompileError {
    QString text;
    int line;
};

// Turns a style's elements into nodes, each attribute the renderer looks at read once, either
// straight from the reader or from an element already read. Macros are numbered as they are
// first named, by a call or by their definition, so that a call may come before the macro.
class NodeCompiler {
public:
    // The first error; once there is one, what is compiled after it does not matter.
    std::optional<CompileError> error;

    // The element `xml` has just started, read up to its end.
    Node compile(XmlReader& xml);
    Node compile(const XmlElement& element);
    // Reads up to the end of the element `xml` is in, compiling each child into `parent`.
    void compileChildren(XmlReader& xml, Node& parent);

    // The number of the macro called `name`, the same for every mention.
    int macroNumber(const QString& name);
    // -1 for a name no macro has.
    int findMacro(const QString& name) const { return macroNumbers_.value(name, -1); }
    int macroCount() const { return int(calls_.size()); }
    const QString& macroName(int number) const { return names_[size_t(number)]; }
    // The line of a macro's first call, 0 when none calls it.
    int firstCall(int number) const { return calls_[size_t(number)]; }

    void fail(const QString& text, int line);

private:
    Node nodeOf(const QString& name, const Attributes& attributes, int line);

    QHash<QString, int> macroNumbers_;
    std::vector<QString> names_;
    std::vector<int> calls_;
};

}  // namespace quillmere::styles
