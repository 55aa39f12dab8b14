#include "unstorable_texts.h"

#include "structure_layout.h"
#include "toolkit/windows1252.h"

#include "quillmere/document/source_catalogue.h"

namespace quillmere {
namespace {

// Fields that stand under a label spanning their row share its words in field order:
// "Volume: Issue: Page(s): URL:".
QString sharedLabelPart(const KindSpec& kind, int fieldIndex)
{
    if (!kind.sharedLabel)
        return {};
    const QStringList parts = kind.sharedLabel->text.toString().split(u':', Qt::SkipEmptyParts);
    int underLabel = 0;
    for (int i = 0; i < fieldIndex; ++i) {
        const FieldSpec& field = kind.fields[i];
        if (field.labelLeft < 0 && !field.isCheckBox())
            ++underLabel;
    }
    return underLabel < parts.size() ? parts[underLabel].trimmed() : QString();
}

QString kindName(const KindSpec& kind)
{
    const QString name = kind.addButton.caption.toString();
    if (kind.chooserCaption.isEmpty())
        return name;
    return name + QStringLiteral(" (") + kind.chooserCaption.toString() + u')';
}

void addOnce(QList<UnstorableText>& list, UnstorableText entry)
{
    if (!list.contains(entry))
        list.append(std::move(entry));
}

}  // namespace

QList<UnstorableText> findUnstorableTexts(const StagingArray& staging)
{
    QList<UnstorableText> found;
    const auto blocks = fieldBlocks();
    for (int record = 0; record < kRecordCount; ++record) {
        const StructureValue& value = staging[record];
        const std::optional<FieldRecordPlace> place = fieldAtRecord(record);
        if (!value.isText() || !place)
            continue;
        const QString text = value.textValue();
        const FieldBlock& block = blocks[place->block];
        const QString field = block.controlName.toString();
        if (toolkit::windows1252Length(text) > kMaxTextBytes)
            addOnce(found, {block.kind, place->slot, field, UnstorableText::Reason::TooLong});
        if (!toolkit::toWindows1252(text).exact)
            addOnce(found, {block.kind, place->slot, field, UnstorableText::Reason::Replaced});
    }
    return found;
}

QString shortenToRecord(const QString& text)
{
    qsizetype end = 0;
    for (int characters = 0; end < text.size() && characters < kMaxTextBytes; ++characters) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size()
                          && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

QString describeField(int kind, int slot, QStringView controlName)
{
    const KindSpec* entry = kindSpec(kind);
    const std::optional<int> index = entry ? entry->fieldIndex(controlName) : std::nullopt;
    if (!index)
        return controlName.toString();
    const FieldSpec& field = entry->fields[*index];
    QString label = field.labelForSlot(slot).toString();
    if (label.isEmpty())
        label = sharedLabelPart(*entry, *index);
    if (label.endsWith(u':'))
        label.chop(1);
    return kindName(*entry) + u' ' + QString::number(slot + 1) + QStringLiteral(", ") + label;
}

}  // namespace quillmere
