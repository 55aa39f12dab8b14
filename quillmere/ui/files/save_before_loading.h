#pragma once

#include <QString>
#include <QStringView>

class QWidget;

namespace quillmere {

class StructureOperations;

inline constexpr QStringView kSaveBeforeLoadingTitle = u"Save Before Loading?";
inline constexpr QStringView kSaveBeforeLoadingQuestion =
    u"Do you want to save the changes before loading another bibliography?";

// Load Structure as the window runs it. Over a bibliography changed since it was last saved
// or loaded the user is asked first: "&Yes" saves it (Save Structure once a file is bound,
// else Save Structure As) and loads only when that save went through; "No" loads without
// saving; "Cancel" keeps everything. True when a file was loaded.
bool loadAfterAskingToSave(StructureOperations& files, QWidget* dialogParent);
// The same for a file named elsewhere (a drop, Open Recent, the command line), which is told
// when it cannot be taken.
bool openAfterAskingToSave(StructureOperations& files, QWidget* dialogParent, const QString& path);

}  // namespace quillmere
