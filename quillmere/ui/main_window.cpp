/*
 * Builds the editor window and routes its buttons, menu entries, dropped files and dialogs to the
 * objects that do the work. The constructor creates these in order of need: menu and style choice
 * first, then panels, editor and preview, then the operations that take the document, the preview
 * or the style. They share m_document, and the editor's currentSourceChanged signal leads to a
 * fresh preview in the chosen style. The window is itself handed to the file and import operations
 * as their binding, through showFileBound and showDocument.
 */
#include "main_window.h"

#include "closing_sequence.h"
#include "encyclopedia_chooser.h"
#include "file_drop.h"
#include "main_menu.h"
#include "panel_animation.h"
#include "recent_menu.h"
#include "side_panels.h"
#include "source_editor.h"
#include "style_menu.h"
#include "window_fonts.h"

#include "quillmere/document/csl_variables.h"
#include "quillmere/document/frame_view.h"
#include "quillmere/ui/details/source_details.h"
#include "quillmere/ui/export/bibliography_export.h"
#include "quillmere/ui/export/current_source_export.h"
#include "quillmere/ui/export/style_choice.h"
#include "quillmere/ui/files/save_before_loading.h"
#include "quillmere/ui/files/source_import_operations.h"
#include "quillmere/ui/finding/citation_of_several_dialog.h"
#include "quillmere/ui/finding/go_to_source_dialog.h"
#include "toolkit/accelerator_precedence.h"
#include "toolkit/item_choice.h"
#include "toolkit/message_box.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/timer.h"
#include "toolkit/top_level_window.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace quillmere {
namespace {

// The area below the menu bar, in twips. At 15 twips to a pixel it is 646 by 415 pixels. The
// preview frame ends at 1920 + 7695 = 9615 across and 2880 + 3255 = 6135 down, so it just fits.
constexpr QSize kClientTwips(9690, 6225);

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmQuillmere"));
    // Stands until showFileBound puts a file's title in its place.
    setWindowTitle(QStringLiteral("Quillmere 2.0 - Untitled*"));
    toolkit::applyWindowStyle(this, {.minimizeBox = true}, QSize());
    wireMenu();
    const QString styleProblem = restoreStyle();
    setFont(windowFont());

    auto* area = new QWidget(this);
    area->setFixedSize(toolkit::twipsSize(kClientTwips.width(), kClientTwips.height()));
    setCentralWidget(area);

    const AddPanel addPanel = buildAddPanel(area);
    const FileOperationsPanel filePanel = buildFileOperationsPanel(area);
    new PanelAnimation(addPanel, filePanel, this);
    // Kept past the constructor because the button starts disabled and showFileBound has to enable
    // it later.
    m_saveStructure = filePanel.saveStructure;
    m_editor = new SourceEditor(m_document, area);
    buildPreviewFrame(area);

    // Needs both m_preview from buildPreviewFrame and m_style from restoreStyle, so it cannot move
    // above either call.
    m_export = std::make_unique<CurrentSourceExport>(m_document, *m_preview, this, m_style.get());
    m_wholeList = std::make_unique<BibliographyExport>(m_document, *m_style, this);
    m_files = std::make_unique<StructureOperations>(m_document, *this, this);
    m_import = std::make_unique<SourceImportOperations>(m_document, *this, this);
    // Dropped files take the same two paths as files named elsewhere: a structure file is opened
    // after the question about saving, a file of sources goes to the import.
    new FileDrop(
        this, [this](const QString& path) { openStructureFile(path); },
        [this](const QString& path) { importSourcesFrom(path); });
    new ClosingSequence(this, [this] { return m_files->saveByFileState(); });

    for (const auto& [button, kind] : addPanel.addButtons)
        connect(button, &QPushButton::clicked, this, [this, kind] { addSource(kind); });
    // This button is kept out of addButtons because it stands for more than one kind; the chooser
    // supplies the kind to add.
    connect(addPanel.encyclopedia, &QPushButton::clicked, this, &MainWindow::showChooser);
    connect(filePanel.loadStructure, &QPushButton::clicked, this, &MainWindow::loadStructure);
    connect(filePanel.saveStructure, &QPushButton::clicked, this,
            [this] { m_files->saveStructure(); });
    connect(filePanel.saveStructureAs, &QPushButton::clicked, this,
            [this] { m_files->saveStructureAs(); });
    connect(filePanel.copyBibliography, &QPushButton::clicked, this,
            [this] { m_export->copyBibliography(); });
    connect(filePanel.saveSourceToFile, &QPushButton::clicked, this,
            [this] { m_export->saveThisSourceToTextFile(); });

    QTimer* preview = toolkit::createTimer(this, QStringLiteral("Preview"), 250, true);
    connect(preview, &QTimer::timeout, this, [this] { m_export->previewTick(); });

    wireStyles(styleProblem);
    // The client area is fixed; the menu bar comes on top of it.
    setFixedSize(area->width(), area->height() + menuBar()->sizeHint().height());
}

// Defaulted here rather than in the header, where the classes held by unique_ptr are mostly just
// forward declarations. Members go in reverse order of declaration, so both exports are destroyed
// before the style they were given.
MainWindow::~MainWindow() = default;

// The frame is placed in the client area, while the text box and the hint are placed relative to
// the frame.
void MainWindow::buildPreviewFrame(QWidget* parent)
{
    auto* frame = new QGroupBox(QStringLiteral("Current Source Preview"), parent);
    frame->setObjectName(QStringLiteral("Frame5"));
    frame->setGeometry(toolkit::twipsRect(1920, 2880, 7695, 3255));

    m_preview = new toolkit::RichTextBox(frame);
    m_preview->setObjectName(QStringLiteral("SourcePreview"));
    m_preview->setGeometry(toolkit::twipsRect(120, 360, 7455, 2535));

    auto* hint = new QLabel(QStringLiteral("Use the \"Copy Bibliography\" button in File "
                                           "Operations to copy each source you want."),
                            frame);
    hint->setObjectName(QStringLiteral("Label8"));
    hint->setGeometry(toolkit::twipsRect(120, 2880, 7215, 255));
    QPalette blue = hint->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    hint->setPalette(blue);
}

// Runs before m_editor, m_export, m_wholeList, m_files and m_import are set. The lambdas therefore
// capture the window and read the member when an entry is triggered; connecting straight to one of
// those objects here would use a null pointer.
void MainWindow::wireMenu()
{
    const MainMenu menu = buildMainMenu(menuBar());
    connect(menu.load, &QAction::triggered, this, &MainWindow::loadStructure);
    connect(menu.save, &QAction::triggered, this, [this] { m_files->saveByFileState(); });
    // Goes through close() so that Exit raises the same close event as the title bar's close box.
    connect(menu.exit, &QAction::triggered, this, &QWidget::close);
    connect(menu.copy, &QAction::triggered, this, [this] { m_export->copyBibliography(); });
    connect(menu.exportBibliography, &QAction::triggered, this,
            [this] { m_wholeList->exportBibliography(); });
    connect(menu.copyWholeBibliography, &QAction::triggered, this,
            [this] { m_wholeList->copyWholeBibliography(); });
    connect(menu.copyInTextCitation, &QAction::triggered, this,
            [this] { m_wholeList->copyInTextCitation(); });
    connect(menu.importSources, &QAction::triggered, this, [this] { m_import->importSources(); });
    for (const auto& [action, kind] : menu.addSource)
        connect(action, &QAction::triggered, this, [this, kind] { addSource(kind); });
    connect(menu.addOtherType, &QAction::triggered, this, &MainWindow::addSourceOfOtherType);
    connect(menu.copyCitationOfSeveral, &QAction::triggered, this,
            &MainWindow::showCitationOfSeveral);
    connect(menu.goToSource, &QAction::triggered, this, &MainWindow::showGoToSource);
    connect(menu.previousSource, &QAction::triggered, this, [this] { m_editor->stepBy(-1); });
    connect(menu.nextSource, &QAction::triggered, this, [this] { m_editor->stepBy(1); });
    connect(menu.firstSource, &QAction::triggered, this, [this] { m_editor->goToFirst(); });
    connect(menu.lastSource, &QAction::triggered, this, [this] { m_editor->goToLast(); });
    // The details get showDocument as a callback, through which the editor can be made to show the
    // document again.
    connect(menu.sourceDetails, &QAction::triggered, this,
            [this] { showSourceDetails(m_document, this, [this] { showDocument(); }); });
    m_recent =
        new RecentMenu(menu.openRecent, [this](const QString& path) { openStructureFile(path); });
    // Entries without a shortcut, such as exportBibliography and importSources, are absent from
    // this list. A new entry with an accelerator has to be added to withAccelerators() as well.
    new toolkit::AcceleratorPrecedence(this, menu.withAccelerators());
}

// The remembered style and its menu; what went wrong in restoring it is told once the window
// is built.
QString MainWindow::restoreStyle()
{
    // Must exist before StyleMenu and the two exports, which are all given this same object.
    m_style = std::make_unique<StyleChoice>();
    const QString problem = m_style->restore();
    // Built after restore(), so it starts from the remembered style. Its callback uses m_export,
    // which is still null here, and so must not run before the constructor has made it.
    new StyleMenu(menuBar(), *m_style, this, [this] { m_export->present(); });
    return problem;
}

// The preview follows every change of the source shown, in whichever style.
void MainWindow::wireStyles(const QString& restoreProblem)
{
    connect(m_editor, &SourceEditor::currentSourceChanged, this, [this] { m_export->present(); });
    // The signal covers later changes alone; this call fills the preview for the source shown at
    // the start.
    m_export->present();
    if (!restoreProblem.isEmpty())
        toolkit::showMessage(this, restoreProblem);
}

void MainWindow::showChooser()
{
    // Made at the first click and kept, so later clicks show the same chooser again.
    if (!m_chooser) {
        m_chooser = new EncyclopediaChooser(
            [this](SourceKind kind) {
                addSource(kind);
                // The chooser goes away; typing goes on in the new source's first field.
                activateWindow();
            },
            this);
    }
    m_chooser->showBeside();
}

void MainWindow::showGoToSource()
{
    // open() does not wait for an answer, so the chosen position arrives through sourceChosen.
    auto* dialog = new GoToSourceDialog(m_document, this);
    connect(dialog, &GoToSourceDialog::sourceChosen, this,
            [this](int position) { m_editor->goTo(position); });
    dialog->open();
}

void MainWindow::showCitationOfSeveral()
{
    // A style that cannot cite several sources gets the message and no dialog.
    if (!m_wholeList->citesSeveral()) {
        toolkit::showMessage(this, kBuiltInCitesOneSource.toString());
        return;
    }
    // The dialog's callbacks hold this reference after the function has returned. That works
    // because m_wholeList is set once in the constructor and not replaced afterwards.
    const BibliographyExport& out = *m_wholeList;
    auto* dialog = new CitationOfSeveralDialog(
        m_document, [&out](auto cited) { return out.citationOfSeveralText(cited); },
        [&out](auto cited) { out.copyCitationOfSeveral(cited); }, this);
    dialog->open();
}

// The panel's buttons, the Add Source entries and the encyclopedia chooser all come through here.
void MainWindow::addSource(SourceKind kind) { m_editor->addSource(kind); }

void MainWindow::addSourceOfOtherType()
{
    // The types no kind of the Add panel takes.
    QStringList labels;
    // Grows in step with labels, so a row in the dialog is also an index here: row 2 means
    // types[2]. These are views, not copies, so the names from cslTypes() must outlive the dialog.
    QList<QStringView> types;
    for (const CslTypeDef& type : cslTypes()) {
        // Asks with an item that holds nothing but its type. A type that some kind takes is
        // skipped, so it is not offered here as well.
        if (!kindForItem(QJsonObject{{QStringLiteral("type"), type.name.toString()}})) {
            labels << type.label.toString();
            types << type.name;
        }
    }
    // Empty when no type was chosen, and then no source is added.
    const std::optional<int> chosen =
        toolkit::chooseItem(this, QStringLiteral("Type of the new source:"), labels);
    if (chosen)
        m_editor->addSource(SourceKind::OtherType,
                            QJsonObject{{QStringLiteral("type"), types[*chosen].toString()}});
}

void MainWindow::loadStructure() { loadAfterAskingToSave(*m_files, this); }

// The drop and Open Recent callbacks ignore the result; it is there for callers that need to know.
bool MainWindow::openStructureFile(const QString& path)
{
    return openAfterAskingToSave(*m_files, this, path);
}

void MainWindow::importSourcesFrom(const QString& path) { m_import->importSourcesFrom(path); }

void MainWindow::showFileBound(const QString& title)
{
    setWindowTitle(QStringLiteral("Quillmere 2.0 - ") + title);
    // Save Structure has a file to write to from now on; nothing in this class disables the button
    // again.
    m_saveStructure->setEnabled(true);
    // The path is read back from m_files, so the file must already be bound there when this is
    // called.
    m_recent->remember(m_files->file().path());
}

void MainWindow::showDocument() { m_editor->showDocument(); }

}  // namespace quillmere
