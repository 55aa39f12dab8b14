#include "window_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace quillmere {
namespace {

struct Faces {
    QString sans;  // MS Sans Serif, or the face that stands in for it
    bool sansStandIn;
};

// The face MS Sans Serif resolves to: the first of it and its stand-ins that is installed,
// as Qt's own matching walks a family and its substitutes. The names are looked up in the
// list of installed families: hasFamily would run each name through the system's alias
// rules, which may answer yes for a name that only maps to some other face, and the window
// would then miss that a stand-in, wider than the real face, is drawing its labels.
QString installedSans(const QString& sans, const QStringList& standIns)
{
    const QStringList installed = QFontDatabase::families();
    auto isInstalled = [&](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    if (isInstalled(sans))
        return sans;
    for (const QString& standIn : standIns) {
        if (isInstalled(standIn))
            return standIn;
    }
    // None of them: whatever Qt falls back to.
    return QFontInfo(QFont(sans)).family();
}

// Resolved at the first font the window asks for, and kept: every control of the window
// takes the same face.
const Faces& faces()
{
    static const Faces resolved = [] {
        const QString sans = QStringLiteral("MS Sans Serif");
        const QStringList standIns = {QStringLiteral("Microsoft Sans Serif"),
                                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
        QFont::insertSubstitutions(sans, standIns);
        // The preview's Times New Roman, where it is missing, is left to the system's own
        // matching, which finds its metric-compatible stand-in: a substitute named here would
        // have Qt gather every fallback of that stand-in too, at the window's start.
        const QString sansFound = installedSans(sans, standIns);
        return Faces{sansFound, sansFound != sans};
    }();
    return resolved;
}

}  // namespace

QFont windowFont(double pointSize, bool bold)
{
    QFont font(faces().sans);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Arial and its look-alikes run about a tenth wider than MS Sans Serif; narrowed by
    // that much, the labels fit the widths the window was laid out for.
    if (faces().sansStandIn)
        font.setStretch(90);
    return font;
}

}  // namespace quillmere
