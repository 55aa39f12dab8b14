/*
 * Runs one citation test written as a text file of named sections. readSuiteFixture cuts the file
 * into sections; runSuiteFixture compiles the CSL section, loads the INPUT items into an Engine
 * and renders cites or a bibliography as HTML. It does not look at RESULT, so comparing the output
 * with it is left to the caller.
 */
#include "suite_fixture.h"

#include "engine.h"
#include "locale_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace quillmere::styles {
namespace {

CitationItem citationItemOf(const QJsonObject& o)
{
    CitationItem it;
    const QJsonValue id = o.value(QStringLiteral("id"));
    // An id may be written as a number or a string; 5 and "5" both become "5", so either form
    // finds the same item.
    it.id = id.isDouble() ? QString::number(id.toInt()) : id.toString();
    const QJsonValue locator = o.value(QStringLiteral("locator"));
    // Goes through a double to keep fractions: 12.5 becomes "12.5". Fields that are absent give an
    // empty string or false.
    it.locator = locator.isDouble() ? QString::number(locator.toDouble()) : locator.toString();
    it.label = o.value(QStringLiteral("label")).toString();
    it.prefix = o.value(QStringLiteral("prefix")).toString();
    it.suffix = o.value(QStringLiteral("suffix")).toString();
    it.suppressAuthor = o.value(QStringLiteral("suppress-author")).toBool();
    it.authorOnly = o.value(QStringLiteral("author-only")).toBool();
    return it;
}

Citation citationOf(const QJsonArray& items, int noteIndex)
{
    Citation c;
    c.noteIndex = noteIndex;
    for (const QJsonValue& v : items)
        c.items.push_back(citationItemOf(v.toObject()));
    return c;
}

}  // namespace

// Reads line by line, either between sections or inside one. A section opens with a line such as
// ">>===== CSL =====>>" and ends with "<<===== CSL =====<<". Lines between sections are ignored,
// and a section that is never closed is not stored.
std::optional<SuiteFixture> readSuiteFixture(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    // The hyphen in the class lets names like CITATION-ITEMS match, and the trailing \s* takes the
    // carriage return of a CRLF file.
    static const QRegularExpression open(QStringLiteral(R"(^>>=+\s*([A-Z-]+)\s*=+>>\s*$)"));
    static const QRegularExpression close(QStringLiteral(R"(^<<=+\s*([A-Z-]+)\s*=+<<\s*$)"));
    SuiteFixture fixture;
    fixture.name = QFileInfo(path).completeBaseName();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QString current;
    QStringList body;
    for (const QString& line : lines) {
        if (current.isEmpty()) {
            const auto m = open.match(line);
            if (m.hasMatch()) {
                current = m.captured(1);
                body.clear();
            }
            continue;
        }
        const auto m = close.match(line);
        // An end line with another name is part of the body, so a section ends only at its own.
        if (m.hasMatch() && m.captured(1) == current) {
            // Joined without a final newline: the lines "a" and "b" give "a\nb".
            fixture.sections.insert(current, body.join(u'\n'));
            current.clear();
            continue;
        }
        body << line;
    }
    // Only these two are required. A missing INPUT or MODE reads as empty text in runSuiteFixture.
    if (!fixture.sections.contains(QStringLiteral("CSL"))
        || !fixture.sections.contains(QStringLiteral("RESULT"))) {
        *error = QStringLiteral("no CSL or RESULT section");
        return std::nullopt;
    }
    return fixture;
}

// An empty return can be a failure or an empty rendering; `error` is written only on failure, so
// the caller should clear it first and test it after.
QString runSuiteFixture(const SuiteFixture& fixture, QString* error)
{
    // No folder is given, so a fixture whose style is a dependent one fails with the parent not
    // found.
    const StyleResult loaded =
        Style::fromText(fixture.sections.value(QStringLiteral("CSL")).toUtf8(), fixture.name);
    if (!loaded.style) {
        *error = loaded.error;
        return {};
    }
    const Style& style = *loaded.style;
    Engine engine(style, loadLocale(style, {}, defaultLocaleFolder()));
    const ItemsResult items =
        readItemsJson(fixture.sections.value(QStringLiteral("INPUT")).toUtf8());
    if (!items.error.isEmpty()) {
        *error = items.error;
        return {};
    }
    engine.setItems(items.items);
    const Quotes quotes = engine.quotes();
    // Any other mode, or none, renders cites.
    const bool bibliography =
        fixture.sections.value(QStringLiteral("MODE")).trimmed() == u"bibliography";

    QStringList lines;
    if (fixture.sections.contains(QStringLiteral("CITATIONS"))) {
        // Citations arrive one by one, each with the whole document around it: the ones
        // before and after it in order, each with its note number as it now stands.
        const QJsonArray steps =
            QJsonDocument::fromJson(fixture.sections.value(QStringLiteral("CITATIONS")).toUtf8())
                .array();
        // `known` keeps the latest form of each citation across the steps, while `document` is
        // rebuilt in each step, so only the order of the last step is rendered.
        QHash<QString, Citation> known;
        std::vector<std::pair<QString, Citation>> document;
        for (const QJsonValue& step : steps) {
            // A step is an array of three: the citation, those before it and those after it.
            const QJsonArray parts = step.toArray();
            const QJsonObject c = parts.at(0).toObject();
            const QString id = c.value(QStringLiteral("citationID")).toString();
            const int note = c.value(QStringLiteral("properties"))
                                 .toObject()
                                 .value(QStringLiteral("noteIndex"))
                                 .toInt();
            Citation citation =
                citationOf(c.value(QStringLiteral("citationItems")).toArray(), note);
            citation.id = id;
            known.insert(id, citation);
            document.clear();
            auto place = [&](const QJsonArray& around) {
                for (const QJsonValue& entry : around) {
                    const QString other = entry.toArray().at(0).toString();
                    // A neighbour that no step has brought yet has no items to render and is left
                    // out.
                    if (!known.contains(other))
                        continue;
                    Citation& placed = known[other];
                    // Written through the reference, so the new note number stays in `known` for
                    // later steps; `document` gets a copy as it is now.
                    placed.noteIndex = entry.toArray().at(1).toInt();
                    document.emplace_back(other, placed);
                }
            };
            // The calls follow document order: with A and B listed before C and nothing after, the
            // document becomes A, B, C.
            place(parts.at(1).toArray());
            document.emplace_back(id, citation);
            place(parts.at(2).toArray());
        }
        std::vector<Citation> citations;
        for (const auto& d : document)
            citations.push_back(d.second);
        const QStringList rendered = engine.renderCitations(citations);
        // The number is the citation's place in the document counted from 0, so the first line
        // starts with "[0] ".
        for (qsizetype i = 0; i < rendered.size(); ++i)
            lines << QStringLiteral("[%1] ").arg(i) + toHtml(rendered.at(i), quotes);
    } else {
        std::vector<Citation> citations;
        if (fixture.sections.contains(QStringLiteral("CITATION-ITEMS"))) {
            const QJsonArray all =
                QJsonDocument::fromJson(
                    fixture.sections.value(QStringLiteral("CITATION-ITEMS")).toUtf8())
                    .array();
            // Each inner array is one citation. Note numbers start at 1, so entry 0 is note 1.
            for (qsizetype i = 0; i < all.size(); ++i)
                citations.push_back(citationOf(all.at(i).toArray(), int(i) + 1));
        } else {
            // The suite cites every item in the order the bibliography sorts them.
            Citation all;
            // The order comes from the engine, so the items must have been set before this point.
            for (const QString& id : engine.bibliographyOrder()) {
                CitationItem it;
                it.id = id;
                all.items.push_back(it);
            }
            citations.push_back(all);
        }
        const QStringList rendered = engine.renderCitations(citations);
        // The cites are rendered in both modes but kept only when no bibliography is asked for.
        if (!bibliography)
            for (const QString& r : rendered)
                lines << toHtml(r, quotes);
    }
    // Comes after both branches, so in bibliography mode any lines gathered from CITATIONS are not
    // returned.
    if (bibliography)
        return bibliographyToHtml(engine.renderBibliography(), quotes);
    return lines.join(u'\n');
}

}  // namespace quillmere::styles
