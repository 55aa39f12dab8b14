#include "save_before_loading.h"

#include "structure_operations.h"

#include "toolkit/message_box.h"

namespace quillmere {

namespace {

// Whether the bibliography may be replaced: unchanged, or the user let it go or saved it.
bool mayReplace(StructureOperations& files, QWidget* dialogParent)
{
    if (!files.documentChanged())
        return true;
    switch (toolkit::askYesNoCancel(dialogParent, kSaveBeforeLoadingTitle.toString(),
                                    kSaveBeforeLoadingQuestion.toString())) {
    case toolkit::Answer::Cancel:
        return false;
    case toolkit::Answer::Yes:
        // A cancelled or failed save keeps the work: nothing may replace it then.
        return files.saveByFileState() == SaveOutcome::Saved;
    case toolkit::Answer::No:
        break;
    }
    return true;
}

}  // namespace

bool loadAfterAskingToSave(StructureOperations& files, QWidget* dialogParent)
{
    return mayReplace(files, dialogParent) && files.loadStructure();
}

bool openAfterAskingToSave(StructureOperations& files, QWidget* dialogParent, const QString& path)
{
    return mayReplace(files, dialogParent) && files.openStructureFile(path);
}

}  // namespace quillmere
