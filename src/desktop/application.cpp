/*
 * Creates the QApplication under a temporary message handler, so that a fatal Qt message during
 * start-up ends the process with a chosen status. HoldOrEnd and MakeApplication share two globals:
 * the exit status, set before the handler is installed, and the held messages, replayed once the
 * previous handler is back.
 */
#include "desktop/application.h"

#include <QString>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace desktop {

namespace {

// What Qt said while the application object was being made.
std::vector<std::pair<QtMsgType, QString>> g_held;
// The exit status when no window can be opened (a message handler takes no state).
int g_statusWithoutWindow = 1;

void HoldOrEnd(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        g_held.emplace_back(type, text);
        return;
    }
    const std::string platformName = platform::GetEnv("QT_QPA_PLATFORM");
    const std::string x11 = platform::GetEnv("DISPLAY"),
                      wayland = platform::GetEnv("WAYLAND_DISPLAY");
    std::string where;
    // A platform named other than xcb wins, since the display variables would not explain its
    // failure.
    if (!platformName.empty() && platformName != "xcb")
        where = " (Qt platform \"" + platformName + "\")";
    else if (!x11.empty())
        where = " on the display \"" + x11 + "\"";
    else if (!wayland.empty())
        where = " on the Wayland display \"" + wayland + "\"";
    std::fprintf(stderr, "corvane: cannot open a window%s\n", where.c_str());
    std::fflush(stderr);
    // Returning from a fatal message would let Qt abort; _Exit runs no destructors on the
    // half-made application.
    std::_Exit(g_statusWithoutWindow);
}

}  // namespace

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv, int statusWithoutWindow) {
    g_statusWithoutWindow = statusWithoutWindow;
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
    std::unique_ptr<QApplication> app;
    try {
        app = std::make_unique<QApplication>(argc, argv);
    } catch (...) {
    }
    qInstallMessageHandler(previous);
    // The exchange empties g_held, so a second call replays nothing old.
    for (const auto& [type, text] : std::exchange(g_held, {}))
        qt_message_output(type, QMessageLogContext(), text);
    return app;
}

void CloseModalWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

}  // namespace desktop
