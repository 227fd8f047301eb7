#include "app/extract_start.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <memory>

#include "app/languages.h"
#include "batch/extract_run.h"
#include "batch/progress_text.h"
#include "batch/progress_window.h"
#include "batch/terminal_line.h"
#include "desktop/application.h"
#include "desktop/folder_chooser.h"
#include "desktop/message_box.h"
#include "dialogs/password_dialog.h"
#include "engine/messages.h"
#include "engine/run_owner.h"
#include "platform/files.h"
#include "platform/landing_folder.h"
#include "platform/process.h"
#include "platform/signals.h"
#include "state/program.h"
#include "state/settings.h"
#include "state/settings_file.h"
#include "state/start_paths.h"
#include "state/workdir.h"
#include "unzip/runner.h"
#include "util/display_text.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/translation.h"

namespace app {

namespace {

// The view of the running command, for the terminate signal.
batch::BatchView* g_view = nullptr;

// A failure before any archive: a box on a display, a line on standard error without.
int RefuseAll(bool display, const std::string& text) {
    if (display)
        desktop::MessageBox(nullptr, util::ProgramName, text, desktop::kErrorBox);
    else
        batch::StandardError().write("corvane: " + batch::OneLine(text) + "\n");
    return static_cast<int>(batch::ExitStatus::NothingDone);
}

}  // namespace

int RunExtractCommand(const CommandLine& command, bool display) {
    if (!unzip::FindUnzip())
        return RefuseAll(display, util::BytesOf(QCoreApplication::translate(
                                      "Startup", "\nCannot locate unzip !")));
    if (command.place == ExtractPlace::Ask && !display)
        //: Without a display there is no folder dialog to choose the target in.
        return RefuseAll(
            display, util::BytesOf(QCoreApplication::translate(
                         "batch::Start", "--extract-ask needs a display; use --extract-to DIR")));

    state::StartPaths paths;
    std::string listFolder;
    if (!state::PrepareWorkDir(paths) ||
        platform::MakePrivateFolder(paths.WorkDir, listFolder) != 0)
        return RefuseAll(display, engine::AccessErrorText(paths.WorkDir));
    listFolder = paths.WorkDir + listFolder;
    // The code pages the window remembers for its archives; the profile is only read.
    state::Settings settings = state::DefaultSettings();
    state::LoadSettings(state::ProfilePathForUser(), settings);

    batch::BatchRequest request;
    request.archives = command.archives;
    request.subfolder = command.subfolder;
    request.codePages = settings.CodePages;
    request.listFolder = listFolder;
    if (command.place == ExtractPlace::To) request.targetFolder = command.folder;

    int status = static_cast<int>(batch::ExitStatus::NothingDone);
    bool chosen = true;
    if (command.place == ExtractPlace::Ask) {
        std::string start = util::PathFolder(command.archives.front());
        if (start.empty()) start = platform::CanonicalPath(".");
        //: The caption of the folder dialog of "Extract To...".
        const std::optional<std::string> folder = desktop::ChooseFolder(
            nullptr, util::BytesOf(QCoreApplication::translate("batch::Start", "Extract To")),
            start);
        chosen = folder.has_value();
        if (folder) request.targetFolder = *folder;
    }
    if (chosen) {
        engine::RunOwner owner;
        std::unique_ptr<batch::BatchView> view;
        if (display)
            view = std::make_unique<batch::ProgressWindow>(
                [](QWidget* owner, const engine::PasswordRequest& r, util::CodePage page) {
                    return dialogs::AskPassword(owner, {r.archivePath, r.member, r.wrong, page});
                });
        else
            view = std::make_unique<batch::TerminalLine>(batch::StandardError());
        g_view = view.get();
        status = static_cast<int>(batch::ExtractArchives(owner, request, *view));
        g_view = nullptr;
    }
    platform::RemoveTree(listFolder);
    // The working folder is the user's one, which a Corvane window may share (its view
    // copies, its drag-outs): only what this run made goes, and the folder when empty.
    state::ReleaseWorkDir(paths.WorkDir);
    return status;
}

int StartExtractCommand(const CommandLine& command, int argc, char** argv) {
    const bool display =
        DisplayProblem(platform::GetEnv("QT_QPA_PLATFORM"), platform::GetEnv("DISPLAY"),
                       platform::GetEnv("WAYLAND_DISPLAY"))
            .empty();
    static char fallbackName[] = "corvane";
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    int qtArgc = 1;
    char* qtArgv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (display)
        app = desktop::MakeApplication(qtArgc, qtArgv,
                                       static_cast<int>(batch::ExitStatus::NothingDone));
    else
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    if (!app) return static_cast<int>(batch::ExitStatus::NothingDone);
    QCoreApplication::setApplicationName(state::ProgramName);
    LoadLanguage(QLocale(), TranslationsFolder(QCoreApplication::applicationFilePath()));
    if (display) QApplication::setQuitOnLastWindowClosed(false);
    util::UseNumberLocale(QLocale());
    // A terminate signal or Ctrl-C is a cancel: what the run made goes, and a box or dialog
    // waiting for an answer closes, so a logout never leaves the command waiting.
    platform::OnTerminateSignal([display] {
        if (g_view) g_view->Cancel();
        if (display) desktop::CloseModalWindow();
    });
    return RunExtractCommand(command, display);
}

}  // namespace app
