/*
 * Runs the tests under a QApplication, with the private home and the test-mode standard paths set
 * up before it exists.
 */
#include "support/private_home.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    const PrivateHome home;
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    return RUN_ALL_TESTS();
}
