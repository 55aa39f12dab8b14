#pragma once

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// A JSON object a test writes as text; a text that is no JSON fails the test that wrote it.
inline QJsonObject jsonObject(const char* text)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return object;
}
