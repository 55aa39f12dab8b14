#include "window_fonts.h"

#include <QFontInfo>
#include <QStringList>

namespace quillmere {
namespace {

struct Faces {
    QString sans;        // MS Sans Serif, or the face that stands in for it
    bool sansStandIn;
};

// Resolved once: naming the face that is really there spares every later font the search
// through missing families, which costs a noticeable part of the window's start.
const Faces& faces()
{
    static const Faces resolved = [] {
        const QString sans = QStringLiteral("MS Sans Serif");
        QFont::insertSubstitutions(sans, {QStringLiteral("Microsoft Sans Serif"),
                                          QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        // The preview's Times New Roman, where it is missing.
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif")});
        const QString sansFound = QFontInfo(QFont(sans)).family();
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
