#include "save_before_loading.h"

#include "structure_operations.h"

#include "toolkit/message_box.h"

namespace quillmere {

bool loadAfterAskingToSave(StructureOperations& files, QWidget* dialogParent)
{
    if (files.documentChanged()) {
        switch (toolkit::askYesNoCancel(dialogParent, kSaveBeforeLoadingTitle.toString(),
                                        kSaveBeforeLoadingQuestion.toString())) {
        case toolkit::Answer::Cancel:
            return false;
        case toolkit::Answer::Yes:
            // A cancelled or failed save keeps the work: nothing may replace it then.
            if (files.saveByFileState() != SaveOutcome::Saved)
                return false;
            break;
        case toolkit::Answer::No:
            break;
        }
    }
    return files.loadStructure();
}

}  // namespace quillmere
