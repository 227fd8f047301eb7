// Extract-all through Corvane's extraction job against one `unzip -o ARCHIVE -d DIR` run on
// the same archive. Reports wall times; asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/window_jobs.h"
#include "platform/recorder.h"
#include "platform/screen.h"
#include "shell/app_state.h"
#include "shell/workdir.h"
#include "support/test_support.h"

namespace {

// Builds a small zip, then times extracting it through the window's job functions and through a
// single unzip process. main prepares the environment, the application state and the main window
// once, and Measure then runs for 100 and for 1000 members. The jobs are steered through the
// global shell::App, so the open job has to end before the target is set and extraction starts.
// This function does the waiting, by turning the event loop until no job is running.
void RunUntilWorkersEnd(QApplication& app) {
    // The timer only wakes the loop; the worker's calls to the GUI thread arrive as events.
    QTimer wake;
    // WaitForMoreEvents can block without limit, so a tick every 5 ms makes sure JobRunning() is
    // tested again even if no other event comes.
    wake.start(5);
    while (mainwin::JobRunning())
        app.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void Measure(QApplication& app, const ts::TempDir& tmp, int members) {
    const std::string name = "m" + std::to_string(members);
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < members; ++i)
        files.emplace_back("dir" + std::to_string(i % 10) + "/file" + std::to_string(i) + ".txt",
                           "member " + std::to_string(i) + " of a small archive\n");
    const std::string archive = tmp / (name + ".zip");
    ts::MakeZip(archive, tmp / (name + "-src"), files);

    mainwin::StartOpenJob(archive, false);
    RunUntilWorkersEnd(app);
    const std::string ours = tmp / (name + "-corvane");
    const std::string theirs = tmp / (name + "-unzip");
    ts::MakeDirs(ours);
    ts::MakeDirs(theirs);
    // The extraction job takes its target from this shared state, not as an argument, so it is set
    // before StartExtraction.
    shell::App.ExtractTarget = ours + "/";

    QElapsedTimer t;
    t.start();
    shell::App.ExtractOptions[shell::kOverwrite] = 1;
    mainwin::StartExtraction(false);
    RunUntilWorkersEnd(app);
    const double corvaneMs = static_cast<double>(t.nsecsElapsed()) / 1e6;

    t.restart();
    // The time includes starting the shell and unzip, which weighs more per member at 100 members
    // than at 1000.
    const int rc =
        ts::Shell("unzip -qq -o " + ts::ShellQuote(archive) + " -d " + ts::ShellQuote(theirs));
    const double unzipMs = static_cast<double>(t.nsecsElapsed()) / 1e6;

    std::printf("%5d members: Corvane extract-all %9.1f ms (%6.2f ms per member, %d counted)\n",
                members, corvaneMs, corvaneMs / members, static_cast<int>(shell::App.ExtractCount));
    std::printf("%5d members: one unzip -o run    %9.1f ms (%6.3f ms per member, rc %d)\n", members,
                unzipMs, unzipMs / members, rc);
}

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already set by the caller. Qt reads the variable when
    // QApplication is built, so it comes first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ts::TempDir tmp;
    ts::MakeDirs(tmp / "tmpbase");
    setenv("TMP", (tmp / "tmpbase").c_str(), 1);
    shell::ResetAppState();
    platform::Recorder recorder;  // boxes are recorded, never shown
    platform::InstallRecorder(&recorder);
    if (!shell::PrepareWorkDir()) return 1;
    shell::App.MenuHeight = platform::MenuBarHeight();
    QWidget* frame = mainwin::CreateMainWindow();

    for (int members : {100, 1000}) Measure(app, tmp, members);
    if (!recorder.Boxes().empty())
        std::printf("%zu message boxes were shown\n", recorder.Boxes().size());

    // Widgets must be gone before the QApplication, which is destroyed when main returns.
    delete frame;
    shell::RemoveTemporaryFiles();
    platform::InstallRecorder(nullptr);
    return 0;
}
