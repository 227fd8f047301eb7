#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/extract_start.h"
#include "app/languages.h"
#include "desktop/application.h"
#include "desktop/message_box.h"
#include "desktop/screen.h"
#include "engine/run_owner.h"
#include "look/dialog_look.h"
#include "mainwin/client_window.h"
#include "mainwin/columns.h"
#include "mainwin/recall.h"
#include "mainwin/window_jobs.h"
#include "mainwin/window_place.h"
#include "mainwin/work_folder.h"
#include "platform/process.h"
#include "platform/signals.h"
#include "state/program.h"
#include "state/workdir.h"
#include "unzip/runner.h"
#include "util/display_text.h"
#include "util/numbers.h"
#include "util/paths.h"

namespace app {

namespace {
// A child killed for the end gets this long before SIGKILL.
constexpr int kStopGraceMs = 1000;
}  // namespace

mainwin::ClientWindow* Session::Client() const {
    return mainwin::ClientOf(frame.get());
}

void StyleMainWindow(mainwin::ClientWindow* client) {
    if (client == nullptr) return;
    QLabel* status = client->StatusLine();
    QPalette pal = status->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    status->setAutoFillBackground(true);
    status->setPalette(pal);
    const QFont font = look::StrongFont();
    for (QWidget* w : {static_cast<QWidget*>(client->Container()), static_cast<QWidget*>(status)})
        w->setFont(font);
}

void LoadAndApplySettings(Session& session) {
    const state::ProfileRead read =
        state::LoadSettings(session.paths.ProfilePath, session.settings);
    session.readPlace = read.place;
    mainwin::ClientWindow* client = session.Client();
    if (client == nullptr) return;
    client->Recall().Update();
    // An unreadable profile leaves every column shown; a first run gets the mode's columns.
    if (read.readable)
        mainwin::ApplyColumnSettings(client->Container(), session.settings.ColumnVisible,
                                     session.settings.ListingMode);
    mainwin::RestoreFramePlace(session.frame.get(), read, session.settings);
}

void SaveSettings(Session& session) {
    std::optional<state::SavedPlace> place;
    if (session.frame)
        place = mainwin::FramePlaceRecord(session.frame.get(), session.settings, session.readPlace);
    state::SaveSettings(session.paths.ProfilePath, session.settings, place);
}

void EndOfApplication(Session& session) {
    if (session.ended) return;
    session.ended = true;
    std::vector<std::string> files;
    if (mainwin::ClientWindow* client = session.Client()) {
        if (client->Jobs().Running()) client->Jobs().Runs().Shutdown(kStopGraceMs);
        files = client->TemporaryFiles();
    }
    SaveSettings(session);
    state::RemoveTemporaryFiles(session.paths.WorkDir, files);
}

int RunCorvane(int argc, char** argv) {
    platform::RestoreChildSignal();
    // Qt sees only the program's name, so an archive named like one of its options
    // ("-style") stays a path; the start-up sees the name and the archive.
    static char fallbackName[] = "corvane";
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    // The command line first: --help, --version, a usage error and a missing display need
    // no window. They are answered in the user's language, which a core application of
    // their own loads (it needs no display), reading the command line again in it.
    const std::vector<std::string> args = ArgumentsOf(argc, argv);
    const CommandLine command = ParseCommandLine(args);
    if (AnswersWithoutWindow(command)) {
        int coreArgc = 1;
        char* coreArgv[] = {name, nullptr};
        QCoreApplication words(coreArgc, coreArgv);
        LoadLanguage(QLocale(), TranslationsFolder(QCoreApplication::applicationFilePath()));
        return AnswerWithoutWindow(ParseCommandLine(args)).value_or(1);
    }
    // Extract here or to a folder: no main window, and no display needed.
    if (command.action == CommandAction::Extract) return StartExtractCommand(command, argc, argv);
    int qtArgc = 1;
    char* qtArgv[] = {name, nullptr};
    std::string archive = command.archive.value_or(std::string());
    char* runArgv[] = {name, archive.data(), nullptr};
    const int runArgc = command.archive ? 2 : 1;

    std::unique_ptr<QApplication> app = desktop::MakeApplication(qtArgc, qtArgv);
    if (!app) return 1;
    QApplication::setApplicationName(state::ProgramName);
    // The user's language before any window or box.
    LoadLanguage(QLocale(), TranslationsFolder(QCoreApplication::applicationFilePath()));
    QApplication::setQuitOnLastWindowClosed(true);
    // Counts and sizes grouped as the user's locale groups digits, chosen before any job.
    util::UseNumberLocale(QLocale());
    // A terminate signal (logout, kill) ends the program in order and without a question:
    // the job's children are stopped now, and every event loop is left, also the one of a
    // box or dialog that is open.
    Session session;
    platform::OnTerminateSignal([&session] {
        if (mainwin::ClientWindow* client = session.Client()) client->Jobs().Stop();
        QCoreApplication::exit(0);
    });
    const int status = StartCorvane(session, runArgc, runArgv);
    platform::OnTerminateSignal([] { QCoreApplication::exit(0); });
    return status;
}

int StartCorvane(Session& session, int argc, char** argv) {
    if (!mainwin::MakeWorkDir(session.paths)) return 1;
    if (!unzip::FindUnzip()) {
        desktop::MessageBox(
            nullptr, util::BytesOf(QCoreApplication::translate("Program", state::BigOoopsCaption)),
            util::BytesOf(QCoreApplication::translate("Startup", "\nCannot locate unzip !")),
            desktop::kAppModalErrorBox);
        return 1;
    }

    session.frame = mainwin::CreateMainWindow(session.settings, session.paths);
    QWidget* frame = session.frame.get();
    mainwin::ClientWindow* client = session.Client();

    session.paths.ExePath = util::BytesOf(QCoreApplication::applicationFilePath());
    if (session.paths.ExePath.empty() && argc > 0) session.paths.ExePath = argv[0];
    session.paths.ProfilePath = state::ProfilePathForUser();

    // The default size is 32 x 12 menu heights.
    const int mh = client->MenuHeight();
    desktop::SetWindowPlace(frame, {75, 75, 32 * mh, 12 * mh});
    LoadAndApplySettings(session);
    StyleMainWindow(client);

    // The command-line archive: a folder is ignored, further arguments too.
    if (argc > 1) {
        client->Archive().PendingOpenPath = argv[1];
        if (!util::DirectoryExists(client->Archive().PendingOpenPath)) client->PostOpenRequest();
    }

    frame->show();
    frame->activateWindow();
    QApplication::exec();

    EndOfApplication(session);
    // The frame goes, and the container frees its records.
    session.frame.reset();
    std::fflush(nullptr);
    return 0;
}

}  // namespace app
