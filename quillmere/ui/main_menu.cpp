/*
 * Builds the File and Edit menus on a menu bar and hands back a MainMenu with pointers to the
 * entries that other code needs. Small helpers create each entry with its object name and
 * shortcut, and larger ones append whole groups to a menu. Entries land in the order of the calls,
 * so the order of statements in buildMainMenu() is the order the user sees, except for the
 * bibliography export, which is moved into place. No signal is connected here.
 */
#include "main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringView>

namespace quillmere {
namespace {

// The bar owns the menu it creates, so the returned pointer must not be deleted or outlive the
// bar.
QMenu* menu(QMenuBar* bar, const QString& name, const QString& title)
{
    QMenu* result = bar->addMenu(title);
    result->setObjectName(name);
    return result;
}

// The shortcuts in these menus all differ, and a new one must too: Qt treats a sequence shared by
// two enabled actions in one window as ambiguous and triggers neither.
QAction* keyedEntry(QMenu* menu, const QString& name, const QString& caption,
                    const QKeySequence& keys)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(keys);
    return action;
}

// Adds Ctrl to the key by itself, so pass Qt::Key_L for Ctrl+L. Qt::Key_unknown means no shortcut
// and gives an empty sequence. Keys with Shift, or with no modifier, need keyedEntry().
QAction* entry(QMenu* menu, const QString& name, const QString& caption, Qt::Key key)
{
    return keyedEntry(menu, name, caption,
                      key != Qt::Key_unknown ? QKeySequence(Qt::CTRL | key) : QKeySequence());
}

// `key` is the bare key, as entry() adds Ctrl. The letters marked by & in the captions differ
// within the submenu, including the T of Other Type.
struct AddSourceEntry {
    SourceKind kind;
    QStringView caption;
    Qt::Key key;
};

// clang-format off
constexpr AddSourceEntry kAddSourceEntries[] = {
    {SourceKind::Book,                   u"&Book",                   Qt::Key_1},
    {SourceKind::WebPage,                u"&Web Page",               Qt::Key_2},
    {SourceKind::Newspaper,              u"&Newspaper",              Qt::Key_3},
    {SourceKind::MonthlyMagazine,        u"Monthly &Magazine",       Qt::Key_4},
    {SourceKind::ElectronicEncyclopedia, u"&Electronic Encyclopedia", Qt::Key_5},
    {SourceKind::PrintedEncyclopedia,    u"&Printed Encyclopedia",   Qt::Key_6},
    {SourceKind::ElectronicPeriodical,   u"Electronic Peri&odical",  Qt::Key_7},
    {SourceKind::CdRom,                  u"&CD-ROM",                 Qt::Key_8},
    {SourceKind::Interview,              u"&Interview",              Qt::Key_9},
    {SourceKind::Email,                  u"E-Mai&l",                 Qt::Key_0},
};
// clang-format on

// Edit > Add Source, for the keyboard as much as the Add panel is for the mouse: every kind
// with a key of its own, and the kind of every other type.
void addAddSourceEntries(QMenu* edit, MainMenu& result)
{
    QMenu* add = edit->addMenu(QStringLiteral("A&dd Source"));
    add->setObjectName(QStringLiteral("MnAddSource"));
    for (const AddSourceEntry& kind : kAddSourceEntries) {
        // The object name is built from the catalogue's prefix, so changing a prefix there also
        // changes the name by which this action can be found.
        QAction* action = entry(add, QStringLiteral("MnAdd%1").arg(kindDef(kind.kind).prefix),
                                kind.caption.toString(), kind.key);
        // Storing the kind beside its action spares the receiver from working it out from the
        // caption or name.
        result.addSource.append({action, kind.kind});
    }
    add->addSeparator();
    // Kept out of addSource, whose entries each stand for one kind of the table above.
    result.addOtherType =
        keyedEntry(add, QStringLiteral("MnAddOtherType"), QStringLiteral("Other &Type\u2026"),
                   Qt::CTRL | Qt::SHIFT | Qt::Key_T);
}

// The commands that hand out every source at once, after the entries of old.
void addWholeListEntries(QMenu* file, QMenu* edit, MainMenu& result)
{
    // Appended at the end first, after Exit, only to create the action; insertAction() below then
    // moves it. That step reads result.openRecent, so the Open Recent menu must exist before this
    // function is called.
    result.exportBibliography = file->addAction(QStringLiteral("Export &Bibliography\u2026"));
    result.exportBibliography->setObjectName(QStringLiteral("MnExportBibliography"));
    // Beside Import Sources…, above the blank entry that sets Exit apart.
    file->insertAction(result.openRecent->menuAction(), result.exportBibliography);
    result.copyWholeBibliography = edit->addAction(QStringLiteral("Copy &Whole Bibliography"));
    result.copyWholeBibliography->setObjectName(QStringLiteral("MnCopyWholeBibliography"));
    result.copyWholeBibliography->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    result.copyInTextCitation = edit->addAction(QStringLiteral("Copy &In-Text Citation"));
    result.copyInTextCitation->setObjectName(QStringLiteral("MnCopyInTextCitation"));
    result.copyInTextCitation->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
}

// Finding a source, after the commands of old: the keys that step through the list work as the
// scroll bar's arrows do, from inside a field too.
void addFindingEntries(QMenu* edit, MainMenu& result)
{
    edit->addSeparator();
    result.goToSource = keyedEntry(edit, QStringLiteral("MnGoToSource"),
                                   QStringLiteral("&Go to Source\u2026"), Qt::CTRL | Qt::Key_G);
    // Page Up and Page Down carry no modifier, which entry() could not express.
    result.previousSource = keyedEntry(edit, QStringLiteral("MnPreviousSource"),
                                       QStringLiteral("&Previous Source"), Qt::Key_PageUp);
    result.nextSource = keyedEntry(edit, QStringLiteral("MnNextSource"),
                                   QStringLiteral("&Next Source"), Qt::Key_PageDown);
    result.firstSource = keyedEntry(edit, QStringLiteral("MnFirstSource"),
                                    QStringLiteral("&First Source"), Qt::CTRL | Qt::Key_Home);
    result.lastSource = keyedEntry(edit, QStringLiteral("MnLastSource"),
                                   QStringLiteral("&Last Source"), Qt::CTRL | Qt::Key_End);
}

}  // namespace

// `bar` must not be null. The pointers in the result are owned by the menus, not by the MainMenu,
// and become invalid once the bar is destroyed.
MainMenu buildMainMenu(QMenuBar* bar)
{
    MainMenu result;
    QMenu* file = menu(bar, QStringLiteral("MnFile"), QStringLiteral("&File"));
    result.load = entry(file, QStringLiteral("MnLoad"), QStringLiteral("&Load"), Qt::Key_L);
    result.save = entry(file, QStringLiteral("MnSave"), QStringLiteral("&Save"), Qt::Key_S);
    result.importSources = entry(file, QStringLiteral("MnImportSources"),
                                 QStringLiteral("&Import Sources\u2026"), Qt::Key_unknown);
    // Left empty here; only the submenu itself is made.
    result.openRecent = file->addMenu(QStringLiteral("Open &Recent"));
    result.openRecent->setObjectName(QStringLiteral("MnOpenRecent"));
    // Given without the & that marks the mnemonic in the title.
    result.openRecent->setAccessibleName(QStringLiteral("Open Recent"));
    // MnSpace2: no caption, and choosing it does nothing.
    entry(file, QStringLiteral("MnSpace2"), QString(), Qt::Key_unknown);
    result.exit = entry(file, QStringLiteral("MnExit"), QStringLiteral("&Exit"), Qt::Key_E);
    QMenu* edit = menu(bar, QStringLiteral("MnEdit"), QStringLiteral("&Edit"));
    result.copy = entry(edit, QStringLiteral("MnCopy"), QStringLiteral("&Copy"), Qt::Key_C);
    // Needs openRecent set above, and puts its Edit entries right after Copy because nothing else
    // has been added there yet.
    addWholeListEntries(file, edit, result);
    // Beside the other commands that copy citations.
    result.copyCitationOfSeveral = keyedEntry(edit, QStringLiteral("MnCopyCitationOfSeveral"),
                                              QStringLiteral("Copy Citation of &Several\u2026"),
                                              Qt::CTRL | Qt::SHIFT | Qt::Key_K);
    addAddSourceEntries(edit, result);
    addFindingEntries(edit, result);
    result.sourceDetails = entry(edit, QStringLiteral("MnSourceDetails"),
                                 QStringLiteral("Source De&tails\u2026"), Qt::Key_D);
    return result;
}

}  // namespace quillmere
