/*
 * Puts into words what a structure file cannot keep of the sources. describeLosses writes one line
 * for each affected source, and describeSourceLosses supplies the part after the colon.
 */
#include "loss_description.h"

#include "slot_layout.h"

#include "quillmere/document/csl_variables.h"
#include "quillmere/structure/structure_record.h"

namespace quillmere {
namespace {

QString changed(const QString& from, const QString& to)
{
    // Both texts go into one arg call, so a "%2" inside the first is not taken for a placeholder.
    return QStringLiteral("'%1' \u2192 '%2'").arg(from, to);
}

// "7 more authors", "1 editor".
QString names(const LostNames& lost)
{
    // A variable without a definition is shown under its raw name.
    const CslVariableDef* def = findCslVariable(lost.variable);
    const QString plural = def && !def->plural.isEmpty() ? def->plural.toString() : lost.variable;
    const QString one = def ? def->label.toString().toLower() : lost.variable;
    const QString what = lost.count == 1 ? one : plural;
    // "more" is left out when lost.first is set: a count of 7 reads "7 more authors" without it
    // and "7 authors" with it.
    return lost.first ? QStringLiteral("%1 %2").arg(lost.count).arg(what)
                      : QStringLiteral("%1 more %2").arg(lost.count).arg(what);
}

}  // namespace

QString describeSourceLosses(const SourceLosses& source)
{
    // A dropped source has one of two reasons, and nothing else is listed for it. The kind is
    // tested first, so the message about the limit is reached only for kinds that a structure file
    // does hold.
    if (source.dropped && !isStructureKind(source.kind)) {
        return QStringLiteral("left out: a structure file has no place for its type (%1)")
            .arg(typeLabel(source.type));
    }
    if (source.dropped) {
        return QStringLiteral("left out: a structure file holds %1 sources of a kind")
            .arg(kSlotsPerKind);
    }
    QStringList parts;
    for (const LostNames& lost : source.names)
        parts << names(lost);
    for (const QString& variable : source.variables)
        parts << variableLabel(variable).toString();
    if (!source.type.isEmpty())
        parts << QStringLiteral("its type (%1)").arg(typeLabel(source.type));
    if (!source.key.isEmpty())
        parts << QStringLiteral("citation key '%1'").arg(source.key);
    // Only the initial remains of a given name: 'Anna' → 'A'.
    if (!source.givenName.isEmpty())
        parts << changed(source.givenName, source.givenName.left(1));
    for (const FieldRef field : source.cutTexts)
        parts << QStringLiteral("%1 cut to %2 characters")
                     .arg(fieldLabel(field, 1))
                     .arg(kMaxTextBytes);
    QStringList texts;
    for (const ChangedText& text : source.changedTexts)
        texts << changed(text.text, text.stored);
    // Losses come first and changed texts follow after a semicolon, which is left out when there
    // are no losses before it. With neither, the line is empty.
    QString line = parts.join(QStringLiteral(", "));
    if (!texts.isEmpty())
        line +=
            (line.isEmpty() ? QString() : QStringLiteral("; ")) + texts.join(QStringLiteral(", "));
    return line;
}

QStringList describeLosses(const StructureLosses& losses)
{
    QStringList lines;
    for (const SourceLosses& source : losses.sources) {
        // The + binds tighter than <<, so heading, colon and losses are appended as a single line.
        lines << describeSource(source.position, losses.count,
                                sourceKindName(source.kind, source.type), source.title)
                     + QStringLiteral(": ") + describeSourceLosses(source);
    }
    return lines;
}

}  // namespace quillmere
