/*
 * Runs the tests under one QApplication, on the offscreen platform unless the environment already
 * names another.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "support/modal_watchdog.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ts::InstallModalWatchdog();
    return RUN_ALL_TESTS();
}
