/*
 * Runs the tests under a QCoreApplication; the private home is built first and destroyed last.
 */
#include "support/private_home.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const PrivateHome home;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
