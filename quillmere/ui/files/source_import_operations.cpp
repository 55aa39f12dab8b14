/*
 * Imports sources from a file in steps that can each stop it: a bounded read, finding the format,
 * the parse, and the user's answer to a plan. The document is first changed by applySourceImport,
 * after the user has agreed, so every earlier return leaves it as it was. CSL-JSON is parsed in
 * this process from the bytes already read, other formats by the program that sourceReader names.
 * The window is told to show the document last, once the sources are in it.
 */
#include "source_import_operations.h"

#include "interchange_filters.h"
#include "source_import_plan.h"
#include "structure_operations.h"

#include "quillmere/interchange/interchange.h"
#include "quillmere/interchange/reading_apart.h"
#include "toolkit/confirmation_box.h"
#include "toolkit/message_box.h"
#include "toolkit/text/bounded_read.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QStringList>

namespace quillmere {
namespace {

namespace interchange = quillmere::interchange;

// The static behind the returned reference is the one value that setSourceReader writes and
// sourceReader reads; it starts empty.
QString& sourceReaderByTest()
{
    static QString program;
    return program;
}

QString sourceReader()
{
    const QString& named = sourceReaderByTest();
    return named.isEmpty()
               ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qmf"))
               : named;
}

// The items of the file, read by the child, or for CSL-JSON here.
interchange::ReadItems readSources(const QString& path,
                                   const interchange::InterchangeFormat& format,
                                   const QByteArray& bytes)
{
    if (format.engine == interchange::Engine::CslJson)
        return interchange::readItems(bytes, format);
    // Qt keeps override cursors on a stack, so this push needs the matching restore below before
    // the function returns.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The child is given the path, not the bytes; here the bytes only set the reading limits
    // through their size.
    interchange::ReadItems read =
        interchange::readItemsApart(sourceReader(), path, format,
                                    interchange::readingLimits(bytes.size()));
    QGuiApplication::restoreOverrideCursor();
    return read;
}

QString problemLines(const QList<interchange::InterchangeProblem>& problems)
{
    QStringList lines;
    for (const interchange::InterchangeProblem& problem : problems)
        lines << interchange::describeProblem(problem);
    return lines.join(u'\n');
}

}  // namespace

// Looks at the name alone; importSourcesFrom also has the content and may still refuse the file.
bool isSourceFile(const QString& path) { return interchange::formatForPath(path) != nullptr; }

void setSourceReader(const QString& program) { sourceReaderByTest() = program; }

SourceImportOperations::SourceImportOperations(BibliographyDocument& document,
                                               WindowFileBinding& window, QWidget* dialogParent)
    : m_document(document)
    , m_window(window)
    , m_dialogParent(dialogParent)
    , m_dialog(sourceImportFilter())
{
}

bool SourceImportOperations::importSources()
{
    const std::optional<toolkit::ChosenFile> chosen = m_dialog.showOpen(m_dialogParent);
    return chosen && importSourcesFrom(chosen->path);
}

bool SourceImportOperations::importSourcesFrom(const QString& path)
{
    const toolkit::BoundedRead read = toolkit::readBounded(path, interchange::kMaxInputBytes);
    QString error = read.error;
    const std::optional<QByteArray> bytes =
        read.failure == toolkit::ReadFailure::None ? std::optional(read.bytes) : std::nullopt;
    // A failed read leaves no bytes and so no format, which lets the single check on format below
    // catch both failures. The error then holds either the read's own reason or the text about the
    // extension.
    const interchange::InterchangeFormat* format =
        bytes ? interchange::formatForFile(path, *bytes) : nullptr;
    if (bytes && !format) {
        error = QStringLiteral("Its extension names no format of sources: BibTeX (.bib), RIS "
                               "(.ris), CSL-JSON (.json) and the others the dialog lists.");
    }
    if (!format) {
        toolkit::showMessage(m_dialogParent,
                             QStringLiteral("%1 cannot be imported.\n%2").arg(path, error));
        return false;
    }
    const interchange::ReadItems items = readSources(path, *format, *bytes);
    if (!items.readable) {
        toolkit::showMessage(m_dialogParent, QStringLiteral("%1 cannot be imported.\n%2")
                                                 .arg(path, problemLines(items.problems)));
        return false;
    }
    const SourceImport plan = planSourceImport(items.items, m_document);
    QString details = describeSourceImport(plan);
    // A readable file can still have problems, and these join the summary so that the user sees
    // them before agreeing.
    if (!items.problems.isEmpty())
        details += QStringLiteral("\n\nWhile reading the file:\n") + problemLines(items.problems);
    const toolkit::Confirmation question{
        .heading = QStringLiteral("Import Sources from %1").arg(path),
        .details = details,
        .goAhead = QStringLiteral("&Add"),
    };
    if (!toolkit::confirm(m_dialogParent, question))
        return false;
    applySourceImport(plan, m_document);
    m_window.showDocument();
    return true;
}

}  // namespace quillmere
