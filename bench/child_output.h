#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a child process the benchmark waits for writes to its standard output; empty when it
// cannot start, crashes or ends with a status other than 0.
QByteArray childOutput(const QString& program, const QStringList& arguments);
