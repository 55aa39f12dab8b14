#pragma once

#include <QJsonObject>

// Item `n` of a library as a thesis's grows to: articles, books and chapters with one to eight
// authors of ten families, dates, DOIs and pages, every item different.
QJsonObject libraryItem(int n);
