#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "desktop/application.h"
#include "desktop/display_text.h"
#include "desktop/message_box.h"
#include "desktop/screen.h"
#include "engine/run_owner.h"
#include "look/dialog_look.h"
#include "mainwin/client_window.h"
#include "mainwin/columns.h"
#include "mainwin/recall.h"
#include "mainwin/window_jobs.h"
#include "platform/process.h"
#include "platform/signals.h"
#include "state/app_state.h"
#include "state/settings.h"
#include "state/workdir.h"
#include "util/paths.h"

using state::App;

namespace app {

namespace {
bool g_ended = false;
// A child killed for the end gets this long before SIGKILL.
constexpr int kStopGraceMs = 1000;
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

void LoadAndApplySettings() {
    const bool readable = state::LoadSettings();
    mainwin::UpdateRecallMenu();
    // An unreadable profile leaves every column shown; a first run gets the mode's columns.
    if (readable) mainwin::ApplyColumnSettings();
}

void EndOfApplication() {
    if (g_ended) return;
    g_ended = true;
    if (mainwin::JobRunning()) mainwin::Runs().Shutdown(kStopGraceMs);
    state::SaveSettings();
    state::RemoveTemporaryFiles();
}

int RunCorvane(int argc, char** argv) {
    platform::RestoreChildSignal();
    // The command line first: --help and --version need no display.
    const state::CommandLine command = state::ParseCommandLine(state::ArgumentsOf(argc, argv));
    if (const std::optional<int> status = state::AnswerWithoutWindow(command)) return *status;
    // Qt sees only the program's name, so an archive named like one of its options
    // ("-style") stays a path; the start-up sees the name and the archive.
    static char fallbackName[] = "corvane";
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    int qtArgc = 1;
    char* qtArgv[] = {name, nullptr};
    std::string archive = command.archive.value_or(std::string());
    char* runArgv[] = {name, archive.data(), nullptr};
    const int runArgc = command.archive ? 2 : 1;

    std::unique_ptr<QApplication> app = desktop::MakeApplication(qtArgc, qtArgv);
    if (!app) return 1;
    QApplication::setApplicationName(state::ProgramName);
    QApplication::setQuitOnLastWindowClosed(true);
    // A terminate signal (logout, kill) ends the program in order and without a question:
    // the job's children are stopped now, and every event loop is left, also the one of a
    // box or dialog that is open.
    platform::OnTerminateSignal([] {
        mainwin::StopJob();
        QCoreApplication::exit(0);
    });
    return StartCorvane(runArgc, runArgv);
}

int StartCorvane(int argc, char** argv) {
    state::ResetAppState();
    g_ended = false;

    if (!state::PrepareWorkDir()) return 1;
    if (!state::FindUnzip()) {
        desktop::MessageBox(
            nullptr, state::BigOoopsCaption, "\nCannot locate unzip.exe !",
            desktop::MbOk | desktop::MbError | desktop::MbSystemModal | desktop::MbMoveable);
        return 1;
    }

    // The default size is 32 x 12 menu heights.
    App.MenuHeight = desktop::MenuBarHeight();
    QWidget* frame = mainwin::CreateMainWindow();

    App.ExePath = desktop::BytesOf(QCoreApplication::applicationFilePath());
    if (App.ExePath.empty() && argc > 0) App.ExePath = argv[0];
    App.ProfilePath = state::ProfilePathForUser();

    // The hand pointers over the title bar (the window manager draws the frame's own).
    look::SubclassTitleBar(look::TitleBarOf(frame));

    desktop::SetWindowPlace(frame, {75, 75, 32 * App.MenuHeight, 12 * App.MenuHeight});
    LoadAndApplySettings();
    StyleMainWindow();

    // The command-line archive: a folder is ignored, further arguments too.
    if (argc > 1) {
        App.PendingOpenPath = argv[1];
        if (!util::DirectoryExists(App.PendingOpenPath))
            static_cast<mainwin::ClientWindow*>(App.ClientWindow)->PostOpenRequest();
    }

    frame->show();
    frame->activateWindow();
    QApplication::exec();

    EndOfApplication();
    // The frame goes, and the container frees its records.
    delete frame;
    App.FrameWindow = nullptr;
    App.ClientWindow = nullptr;
    App.FileContainer = nullptr;
    App.StatusLine = nullptr;
    App.PopupMenu = nullptr;
    std::fflush(nullptr);
    return 0;
}

}  // namespace app
