#include "shell/startup.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "controls/dialog_look.h"
#include "mainwin/client_window.h"
#include "platform/application.h"
#include "platform/display_text.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "platform/signals.h"
#include "shell/app_state.h"
#include "shell/command_line.h"
#include "shell/settings.h"
#include "shell/workdir.h"
#include "shell/workers.h"
#include "util/paths.h"

namespace shell {

namespace {
bool g_ended = false;
// Set when the run owns the process (not when a test drives the start-up in its own).
bool g_ownProcess = false;
}  // namespace

void StyleMainWindow() {
    if (App.StatusLine) {
        QPalette pal = App.StatusLine->palette();
        pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
        App.StatusLine->setAutoFillBackground(true);
        App.StatusLine->setPalette(pal);
    }
    // Requested by name; the host substitutes where the face is absent.
    QFont font("WarpSans", 9, QFont::Bold);
    for (QWidget* w : {App.FileContainer, static_cast<QWidget*>(App.StatusLine)})
        if (w) w->setFont(font);
}

void EndOfApplication() {
    if (g_ended) return;
    g_ended = true;
    SaveSettings();
    RemoveTemporaryFiles();
}

int RunCorvane(int argc, char** argv) {
    // The command line first: --help and --version need no display.
    const CommandLine command = ParseCommandLine(ArgumentsOf(argc, argv));
    if (const std::optional<int> status = AnswerWithoutWindow(command)) return *status;
    // Qt sees only the program's name, so an archive named like one of its options
    // ("-style") stays a path; the start-up sees the name and the archive.
    static char fallbackName[] = "corvane";
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    int qtArgc = 1;
    char* qtArgv[] = {name, nullptr};
    std::string archive = command.archive.value_or(std::string());
    char* runArgv[] = {name, archive.data(), nullptr};
    const int runArgc = command.archive ? 2 : 1;

    // 1. Window services for this thread.
    std::unique_ptr<QApplication> app = platform::MakeApplication(qtArgc, qtArgv);
    if (!app) return 1;
    QApplication::setApplicationName(ProgramName);
    QApplication::setQuitOnLastWindowClosed(true);
    // A terminate signal (logout, kill) ends the program in order, like a close.
    platform::CloseOnTerminateSignal([] {
        if (App.FrameWindow) App.FrameWindow->close();
    });
    g_ownProcess = true;
    return StartCorvane(runArgc, runArgv);
}

int StartCorvane(int argc, char** argv) {
    ResetAppState();
    g_ended = false;

    // 2. The working directory; 3. unzip on PATH.
    if (!PrepareWorkDir()) return 1;
    if (!FindUnzip()) {
        platform::MessageBox(
            nullptr, BigOoopsCaption, "\nCannot locate unzip.exe !",
            platform::MbOk | platform::MbError | platform::MbSystemModal | platform::MbMoveable);
        return 1;
    }

    // 5. The default size is 32 x 12 menu heights; 6. the frame and its client.
    App.MenuHeight = platform::MenuBarHeight();
    QWidget* frame = mainwin::CreateMainWindow();

    // 7. The program file and the profile.
    App.ExePath = platform::BytesOf(QCoreApplication::applicationFilePath());
    if (App.ExePath.empty() && argc > 0) App.ExePath = argv[0];
    App.ProfilePath = ProfilePathForUser();

    // 8. The hand pointers over the title bar (the window manager draws the frame's own).
    controls::SubclassTitleBar(controls::TitleBarOf(frame));

    // 9. The default place; 10. the settings; 11. colours and fonts.
    platform::SetWindowPlace(frame, {75, 75, 32 * App.MenuHeight, 12 * App.MenuHeight});
    LoadSettings();
    StyleMainWindow();

    // 12. The command-line archive: a folder is ignored, further arguments too.
    if (argc > 1) {
        App.PendingOpenPath = argv[1];
        if (!util::DirectoryExists(App.PendingOpenPath))
            static_cast<mainwin::ClientWindow*>(App.ClientWindow)->PostOpenRequest();
    }

    // 14. Show; 15. the loop.
    frame->show();
    frame->activateWindow();
    QApplication::exec();

    // The orderly end, then 16: the frame goes and the container frees its records.
    EndOfApplication();
    // A worker still running is not waited for; it must not outlive the windows it uses.
    if (g_ownProcess && WorkersRunning()) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    delete frame;
    App.FrameWindow = nullptr;
    App.ClientWindow = nullptr;
    App.FileContainer = nullptr;
    App.StatusLine = nullptr;
    App.PopupMenu = nullptr;
    std::fflush(nullptr);
    return 0;
}

}  // namespace shell
