// A main() for tests that need Qt Core only and read or write the user's settings: those
// settings live in a temporary folder.
#include "skin_sandbox.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir config;
    UseTemporaryConfigHome(config.path());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
