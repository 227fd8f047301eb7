// The display tests run through Qt's xcb platform on a private Xvfb managed by openbox.
// Without one they run on the offscreen platform and each test skips, saying why.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "display/display_env.h"
#include "display/private_display.h"
#include "support/modal_watchdog.h"

namespace ts {
std::string DisplayUnavailable;
}

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listing = true;
    ::testing::InitGoogleTest(&argc, argv);
    if (listing) return RUN_ALL_TESTS();

    auto display = std::make_unique<ts::PrivateDisplay>();
    if (display->Ready()) {
        setenv("DISPLAY", display->Name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        ts::DisplayUnavailable = display->Error();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        ts::InstallModalWatchdog();
        rc = RUN_ALL_TESTS();
    }
    display.reset();
    return rc;
}
