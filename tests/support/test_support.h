// Shared pieces of the tests: temporary folders, archives made by `zip`, a fresh program
// state with the recorder installed, and waiting for the event loop.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/window_jobs.h"
#include "platform/recorder.h"
#include "state/archive_state.h"
#include "state/settings.h"
#include "state/start_paths.h"

namespace ts {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

void WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
void MakeDirs(const std::string& path);
// What a folder holds, by path relative to it: each regular file's bytes; with `links`,
// each link as "-> target" (never followed); with `folders`, each folder as "path/" with no
// bytes. Empty when the folder does not exist.
struct TreeParts {
    bool links = false;
    bool folders = false;
};
std::map<std::string, std::string> TreeOf(const std::string& dir, TreeParts parts = {});
// Runs a shell command line; returns its exit status.
int Shell(const std::string& command);
std::string ShellQuote(const std::string& s);

// Writes `files` (member path -> content; a path ending in '/' is a folder) below `dir`
// and zips them, in the given order, into `archive` with `zip` and its `options`.
void MakeZip(const std::string& archive, const std::string& dir,
             const std::vector<std::pair<std::string, std::string>>& files,
             const std::string& options = "");

// A control's text as read aloud, in UTF-8: "&x" is the mnemonic x, "&&" an '&'.
std::string WithoutMnemonic(const QString& text);

// Processes events until `done` or the timeout; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 20000);
void ProcessEvents(int ms = 0);

// The real `unzip` on PATH, and a stand-in for it: an `unzip` script (sh, `body` after the
// #! line) put first on PATH until the stand-in goes. `body` may run "$REAL_UNZIP".
std::string RealUnzip();
class FakeUnzip {
  public:
    FakeUnzip(const TempDir& tmp, const std::string& body);
    ~FakeUnzip();
    FakeUnzip(const FakeUnzip&) = delete;
    FakeUnzip& operator=(const FakeUnzip&) = delete;

  private:
    std::string oldPath_;
};

// A script that records each start (its arguments, one per line) into `logFile`.
std::string MakeRecordingScript(const std::string& dir, const std::string& logFile);

// The number of members the status line says were extracted (" 2 files extracted to",
// " Stopped: 1 file extracted to"), -1 when it says none.
int ExtractedCount(const std::string& status);

// Every test of the program starts here: first-run settings, TMP and XDG folders in a
// temporary folder, the working directory made, the recorder in the screen's place for
// the fixture's life.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override;
    std::vector<std::string> BoxTexts() const;

    TempDir tmp;
    platform::Recorder rec;
    platform::RecorderScope recording{&rec};
    state::StartPaths paths;
    state::Settings settings;
};

// AppTest plus the main window (frame, client, container, status line), not shown. The
// window borrows the fixture's settings and paths.
class WindowTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Waits until no listing or extraction runs.
    bool WaitIdle(int timeoutMs = 20000);

    QWidget* Frame() const { return frame_.get(); }
    mainwin::ClientWindow* Client() const;
    mainwin::FileContainer* Container() const;
    mainwin::WindowJobs& Jobs() const;
    state::ArchiveState& Archive() const;
    std::string StatusText() const;
    // Lists the archive into the container as an open does (without its comment), and waits.
    void List(const std::string& archive);
    // Selects exactly the records with these member paths.
    void SelectMembers(const std::set<std::string>& members);

  private:
    std::unique_ptr<QWidget> frame_;
};

}  // namespace ts
