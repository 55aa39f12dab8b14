/*
 * Converts between interchange bytes and tagged records through bibutils, with memory streams in
 * place of files. Reading takes the bytes into a bibl and copies its entries out; writing fills a
 * bibl from the records and has the library print it. Both directions hold one lock throughout,
 * adjust the parameters after bibl_initparams has set them, and capture stderr around the library
 * call alone. Failures come back as the result's error, the library's messages as its notes.
 */
#include "bibutils_codec.h"

#include <bibutils/bibutils.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace quillmere::interchange {
namespace {

// The library prefixes its messages with the program name it is given.
char kProgramName[] = "bibutils";

// The library keeps state of its own and writes its warnings to the process's stderr: one
// conversion at a time, with stderr pointed at a buffer meanwhile.
std::mutex& libraryLock()
{
    static std::mutex lock;
    return lock;
}

// Points stderr at memory until lines() or the destructor puts it back. Use it only under
// libraryLock(): two at once could restore stderr in the wrong order and leave it on a closed
// stream.
class CapturedStderr {
public:
    CapturedStderr()
        : m_saved(stderr)
        , m_stream(open_memstream(&m_buffer, &m_size))
    {
        if (m_stream)
            stderr = m_stream;
    }
    ~CapturedStderr()
    {
        finish();
        // The buffer of open_memstream is the caller's to free and outlives the stream; it is null
        // if the stream never opened.
        std::free(m_buffer);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    QStringList lines()
    {
        // Closing the stream brings m_buffer and m_size up to date, so it comes before they are
        // read.
        finish();
        QStringList found;
        const QString prefix = QString::fromLatin1(kProgramName) + QStringLiteral(": ");
        const QString text = QString::fromUtf8(m_buffer, qsizetype(m_size));
        for (QString line : text.split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(prefix))
                line.remove(0, prefix.size());
            line = line.simplified();
            if (!line.isEmpty())
                found << line;
        }
        return found;
    }

private:
    // Clearing m_stream makes a second call do nothing, so lines() and the destructor can both
    // come here.
    void finish()
    {
        if (!m_stream)
            return;
        // Put back before the close, so that stderr at no moment names a closed stream.
        stderr = m_saved;
        std::fclose(m_stream);
        m_stream = nullptr;
    }

    FILE* m_saved;
    // This and m_size stand before m_stream because members are initialised in order of
    // declaration: placed after it, they would wipe what open_memstream stored.
    char* m_buffer = nullptr;
    size_t m_size = 0;
    FILE* m_stream;
};

// param and bibl freed on every path.
struct Params {
    Params(int readFormat, int writeFormat)
    {
        ok = bibl_initparams(&p, readFormat, writeFormat, kProgramName) == BIBL_OK;
    }
    ~Params() { bibl_freeparams(&p); }
    Params(const Params&) = delete;
    Params& operator=(const Params&) = delete;
    param p{};
    bool ok = false;
};

struct Bibliography {
    Bibliography() { bibl_init(&b); }
    ~Bibliography() { bibl_free(&b); }
    Bibliography(const Bibliography&) = delete;
    Bibliography& operator=(const Bibliography&) = delete;
    bibl b{};
};

// Our records hold UTF-8 and nothing else: no byte-order mark, no entities, no LaTeX.
void plainUtf8Out(param& p)
{
    p.charsetout = BIBL_CHARSET_UNICODE;
    p.charsetout_src = BIBL_SRC_USER;
    p.utf8out = 1;
    p.utf8bom = 0;
    p.latexout = 0;
    p.xmlout = BIBL_XMLOUT_FALSE;
}

void utf8In(param& p)
{
    p.charsetin = BIBL_CHARSET_UNICODE;
    p.charsetin_src = BIBL_SRC_USER;
    p.utf8in = 1;
}

QString errorText(int status)
{
    switch (status) {
    case BIBL_ERR_BADINPUT:
        return QStringLiteral("the converter cannot read it");
    case BIBL_ERR_MEMERR:
        return QStringLiteral("the converter gave up: a damaged file, or out of memory");
    default:
        return QStringLiteral("the converter failed (code %1)").arg(status);
    }
}

TaggedRecord recordOf(fields& f)
{
    TaggedRecord record;
    for (int i = 0; i < f.n; ++i) {
        fields_entry& entry = *f.entries[i];
        // The level is checked before the cast: 0 to 2 pass, and an entry with another level, or
        // without a tag or value, is left out.
        if (!entry.tag.data || !entry.value.data || entry.level < 0 || entry.level > 2)
            continue;
        record.add(QString::fromUtf8(entry.tag.data), QString::fromUtf8(entry.value.data),
                   Level(entry.level));
    }
    return record;
}

}  // namespace

RecordsRead readRecords(QByteArrayView bytes, const InterchangeFormat& format)
{
    RecordsRead read;
    // A copy, because fmemopen takes a writable pointer; it has to live until the stream is
    // closed.
    QByteArray input = bytes.toByteArray();
    // Blank input is no error: it gives no records.
    if (input.trimmed().isEmpty())
        return read;
    // Declared before the parameters and the bibliography, so that the lock is released only after
    // both are freed.
    const std::lock_guard guard(libraryLock());
    Params params(format.bibutilsIn, BIBL_MODSOUT);
    if (!params.ok) {
        read.error = QStringLiteral("the converter cannot start");
        return read;
    }
    utf8In(params.p);
    plainUtf8Out(params.p);
    // A format not marked as LaTeX keeps the value bibl_initparams chose.
    params.p.latexin = format.latex ? 1 : params.p.latexin;
    params.p.verbose = 0;

    FILE* stream = fmemopen(input.data(), size_t(input.size()), "r");
    if (!stream) {
        read.error = QStringLiteral("cannot open the bytes as a stream");
        return read;
    }
    Bibliography bibliography;
    int status = BIBL_OK;
    {
        CapturedStderr messages;
        char name[] = "input";
        status = bibl_read(&bibliography.b, stream, name, &params.p);
        read.notes = messages.lines();
    }
    std::fclose(stream);
    if (status != BIBL_OK) {
        read.error = errorText(status);
        return read;
    }
    // The texts are copied out here, before the bibliography's destructor frees its entries.
    for (long i = 0; i < bibliography.b.n; ++i)
        read.records << recordOf(*bibliography.b.ref[i]);
    return read;
}

BytesWritten writeRecords(const QList<TaggedRecord>& records, const InterchangeFormat& format)
{
    BytesWritten written;
    const std::lock_guard guard(libraryLock());
    Params params(BIBL_MODSIN, format.bibutilsOut);
    if (!params.ok) {
        written.error = QStringLiteral("the converter cannot start");
        return written;
    }
    utf8In(params.p);
    params.p.latexin = 0;
    params.p.xmlin = 0;
    // plainUtf8Out turns XML output off, which would undo the setting bibl_initparams made for the
    // target format. It is saved here and put back after the call; latexout is set after it for
    // the same reason.
    const auto xmlOut = params.p.xmlout;
    plainUtf8Out(params.p);
    params.p.xmlout = xmlOut;
    params.p.latexout = format.latex ? 1 : 0;
    params.p.verbose = 0;

    Bibliography bibliography;
    for (const TaggedRecord& record : records) {
        fields* f = fields_new();
        if (!f) {
            written.error = errorText(BIBL_ERR_MEMERR);
            return written;
        }
        for (const TaggedField& field : record.fields()) {
            const QByteArray tag = field.tag.toUtf8();
            const QByteArray value = field.value.toUtf8();
            fields_add_can_dup(f, tag.constData(), value.constData(), int(field.level));
        }
        // Once added, f is freed with the bibliography; when adding fails it is still ours to
        // delete.
        if (bibl_addref(&bibliography.b, f) != BIBL_OK) {
            fields_delete(f);
            written.error = errorText(BIBL_ERR_MEMERR);
            return written;
        }
    }

    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream) {
        written.error = QStringLiteral("cannot open a stream in memory");
        return written;
    }
    int status = BIBL_OK;
    {
        CapturedStderr messages;
        status = bibl_write(&bibliography.b, stream, &params.p);
        written.notes = messages.lines();
    }
    // The close flushes the stream and makes buffer and size final, so the bytes are taken after
    // it.
    std::fclose(stream);
    written.bytes = QByteArray(buffer, qsizetype(size));
    std::free(buffer);
    if (status != BIBL_OK) {
        written.error = errorText(status);
        // A failed write may have left part of its output; that is dropped, while the notes stay.
        written.bytes.clear();
    }
    return written;
}

}  // namespace quillmere::interchange
