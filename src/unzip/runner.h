// The one way UnZip is run: argv lists, the child's standard output into a list file, into
// a line callback, or left as ours, and the texts for failing steps of a run with the call
// site's tags ("\n<what failed> <tag>: <reason> (rc = N)\n ", errno values).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "unzip/line_splitter.h"
#include "unzip/password_prompt.h"

namespace unzip {

using Args = std::vector<std::string>;

// The call site's tags: the start's and the list file's (its open, read, write, close).
struct RunTags {
    const char* start;
    const char* file;
};

struct RunResult {
    bool started = false;   // the child was started
    bool waited = false;    // and waited for: termCode and exitCode are valid
    unsigned termCode = 0;  // 0 for a normal end, else the signal that ended it
    unsigned exitCode = 0;
    bool Clean() const { return waited && termCode == 0 && exitCode == 0; }
};

// Where the text of a failing platform call goes (the job shows it).
using Report = std::function<void(const std::string& text)>;

// True when an executable `unzip` is on PATH.
bool FindUnzip();

// "\n<what> <tag>: <the system's reason> (rc = N)\n ": a step of the call site `tag` that
// failed with errno `rc`, `what` saying what could not be done ("Cannot start unzip").
std::string FailedText(const std::string& what, const char* tag, int rc);
// UnZip could not be started.
std::string StartFailedText(const char* tag, int rc);
// The wait for a child failed with errno `rc`.
std::string WaitFailedText(int rc);

struct Started {
    bool started = false;
    pid_t pid = -1;
};

// Starts unzip; its standard output goes into `listFile` (made anew, never through a
// link), or with an empty name to /dev/null (output nobody reads never reaches ours).
Started StartToFile(platform::ChildSet& children, const Args& args, const std::string& listFile,
                    RunTags tags, const Report& report);
// Waits for a started child.
RunResult Finish(platform::ChildSet& children, const Started& started, const Report& report);
RunResult RunToFile(platform::ChildSet& children, const Args& args, const std::string& listFile,
                    RunTags tags, const Report& report);

// Runs unzip and hands each output line (without its line feed) to
// `line` as it arrives. `idle` runs at least every 50 ms while the child runs; `started`
// learns the child's process id once it runs.
RunResult RunLines(platform::ChildSet& children, const Args& args, RunTags tags,
                   const Report& report, const LineSplitter::LineFn& line,
                   const std::function<void()>& idle = {},
                   const platform::StartOptions& options = {},
                   const std::function<void(pid_t)>& started = {});

// The answer to a password question: its bytes, or nothing for an empty answer (UnZip
// then skips the member).
using PasswordFn = std::function<std::optional<std::string>(const PasswordPrompt&)>;

// What a run with a terminal met besides its lines.
struct TerminalRun {
    RunResult result;
    std::string endlessMember;  // UnZip asked for this member's password without end
};

// Runs unzip with a pseudo-terminal of its own as its controlling terminal, standard
// output and standard error: lines go to `line` in the order UnZip wrote them, and each
// password question to `password`, whose answer is written to the terminal (never
// anywhere else). An UnZip that asks for one member more often than this UnZip does is
// answered empty once, and then killed. `archiveArg` is the archive argument in `args`.
// `idle` runs after each read and whenever a while passes without output; `started` learns
// the child's process id once it runs.
TerminalRun RunWithTerminal(platform::ChildSet& children, const Args& args,
                            const std::string& archiveArg, RunTags tags, const Report& report,
                            const LineSplitter::LineFn& line, const PasswordFn& password,
                            const platform::StartOptions& options = {},
                            const std::function<void()>& idle = {},
                            const std::function<void(pid_t)>& started = {});

// A run over members that may meet a password: with `password`, RunWithTerminal; without
// one, no terminal (a terminal costs UnZip and us dearly per line) and RunLines, with
// standard error in the same pipe, so UnZip's words on members keep their order.
TerminalRun RunMemberLines(platform::ChildSet& children, const Args& args,
                           const std::string& archiveArg, RunTags tags, const Report& report,
                           const LineSplitter::LineFn& line, const PasswordFn& password,
                           const platform::StartOptions& options = {},
                           const std::function<void()>& idle = {},
                           const std::function<void(pid_t)>& started = {});

}  // namespace unzip
