#include "window_fonts.h"

#include "first_frame_memory.h"
#include "thread_placement.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <thread>

namespace quillmere {
namespace {

// The reading begun ahead: whether it has read the configuration yet, and its thread, which
// is joined before the flag it sets goes away.
struct ReadingAhead {
    std::atomic<bool> done = false;
    std::jthread reader;
};

ReadingAhead& readingAhead()
{
    static ReadingAhead reading;
    return reading;
}

// Two readings at once would each read the whole configuration: Qt's first question waits
// for the one begun ahead instead. The wait leaves the main thread idle, so the memory of the
// window's first frame is readied meanwhile.
void waitForFontConfiguration()
{
    ReadingAhead& reading = readingAhead();
    if (!reading.reader.joinable())
        return;
    readyFirstFrameMemory(reading.done);
    reading.reader.join();
}

struct Faces {
    QString sans;  // MS Sans Serif, or the face that stands in for it
    bool sansStandIn;
};

// The face MS Sans Serif resolves to: the first of it and its stand-ins that is installed,
// as Qt's own matching walks a family and its substitutes. The names are looked up in the
// list of installed families, fetched once: hasFamily would run each name through the
// system's alias rules, a fontconfig substitution a name at every start, and asking a
// QFontInfo would load a font engine at a size the window never uses.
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

// Resolved once: naming the face that is really there spares every later font the search
// through missing families, which costs a noticeable part of the window's start.
const Faces& faces()
{
    static const Faces resolved = [] {
        waitForFontConfiguration();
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

void readFontConfigurationAhead()
{
    ReadingAhead& reading = readingAhead();
    if (reading.reader.joinable())
        return;
    reading.reader = std::jthread([&reading] {
        FcInit();
        reading.done.store(true, std::memory_order_relaxed);
    });
    // The main thread goes on building the application at once: on its CPU the reading would
    // begin only once the system moved it, some 2 ms later.
    placeAwayFromCallersCpu(reading.reader);
}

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

TextBoxesBuiltInWindowFont::TextBoxesBuiltInWindowFont()
    : m_applicationFont(QGuiApplication::font())
{
    QGuiApplication::setFont(windowFont());
}

TextBoxesBuiltInWindowFont::~TextBoxesBuiltInWindowFont()
{
    QGuiApplication::setFont(m_applicationFont);
}

}  // namespace quillmere
