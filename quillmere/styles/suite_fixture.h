#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace quillmere::styles {

// One fixture of the CSL test suite in its human-readable form: sections by name.
struct SuiteFixture {
    QString name;
    QHash<QString, QString> sections;  // MODE, CSL, INPUT, RESULT, CITATIONS, …
};

std::optional<SuiteFixture> readSuiteFixture(const QString& path, QString* error);

// Renders the fixture as the suite's processor would; the text to compare with RESULT.
QString runSuiteFixture(const SuiteFixture& fixture, QString* error);

}  // namespace quillmere::styles
