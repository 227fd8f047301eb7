// Child processes: the one owner of process starts and waits. Nobody else forks, and
// nobody changes the program's working directory.
//
// Every child starts in a session of its own (no controlling terminal, its own process
// group), with standard input from /dev/null, no descriptor of ours but the ones it is
// given, default signal dispositions and an empty signal mask: a child that wants a
// password or a confirmation fails at once instead of waiting on the terminal. A child
// given a terminal of ours (a pseudo-terminal whose master end only we hold) has it as its
// controlling terminal instead, and writes its output there.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {

struct StartResult {
    int error = 0;  // errno of the start, 0 when started
    pid_t pid = -1;
};

struct StartOptions {
    int stdoutFd = -1;            // the child's standard output from its start; -1 keeps ours
    bool discardStdout = false;   // with stdoutFd -1: standard output goes to /dev/null
    int stderrFd = -1;            // likewise for standard error
    bool stderrToStdout = false;  // standard error goes where standard output goes
    int workDirFd = -1;           // the child's working folder (an open folder), -1 keeps ours
    // "NAME=value" entries the child's environment gets when ours has no NAME.
    std::vector<std::string> defaultEnvironment;
    // The slave path of a Terminal: the child's controlling terminal, standard output and
    // standard error (stdoutFd and stderrFd are not used then). Standard input stays
    // /dev/null.
    std::string terminal;
    // Not empty: the child reads these bytes on its standard input, and then its end (a
    // program that asks questions gets its answers, and never waits for more).
    std::string stdinText;
};

// A pseudo-terminal for one child. The master end is close-on-exec and non-blocking, and
// never reaches a child; the slave is held open here too, so the master reads no hang-up
// before the child has opened it. The line discipline passes bytes as they are (no echo,
// no line editing, no signal characters, no output processing); echo is on until the child
// turns it off to read.
class Terminal {
  public:
    Terminal() = default;
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // 0, or the errno of the failing step (posix_openpt, grantpt, unlockpt, ptsname_r, open).
    int Open();
    int Master() const { return master_; }
    const std::string& SlavePath() const { return slavePath_; }
    // Waits until the child has turned echo off (it reads a secret now; what is written
    // before that may be flushed away). After `timeoutMs` turns it off itself: false. False
    // at once when `giveUp` says so (the run is being stopped).
    bool AwaitEchoOff(int timeoutMs, const std::function<bool()>& giveUp = {});
    // Writes all of `bytes` to the master within `timeoutMs`: 0, ETIMEDOUT or an errno.
    int Write(const char* bytes, size_t size, int timeoutMs);
    void Close();

  private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

// Starts `program` (looked up on PATH when it holds no '/') with `args` as argv[1..].
StartResult StartProcess(const std::string& program, const std::vector<std::string>& args,
                         const StartOptions& options = {});

struct WaitResult {
    int error = 0;          // errno of the wait
    unsigned termCode = 0;  // 0 for a normal end, else the signal that ended it
    unsigned exitCode = 0;
};
WaitResult WaitProcess(pid_t pid);

// The children of one piece of work. Stop() ends them all: their process groups get
// SIGTERM, and SIGKILL when they outlive `graceMs`. A child is killed only while it has
// not been reaped, so a signal never reaches a process that reused its id.
class ChildSet {
  public:
    StartResult Start(const std::string& program, const std::vector<std::string>& args,
                      const StartOptions& options = {});
    // Waits for the child's end and reaps it.
    WaitResult Wait(pid_t pid);
    // True (and `result` set) when the child has ended; reaps it then.
    bool Poll(pid_t pid, WaitResult& result);

    // Kills one live child's process group at once (a child that would never end).
    void Kill(pid_t pid);
    // Asks the work to stop and terminates every live child. Safe from any thread.
    void Stop();
    bool Stopping() const;
    // After Stop: SIGKILL to the groups still alive after `graceMs`. Returns at once when
    // none is left.
    void KillAfter(int graceMs);
    bool AnyAlive() const;

  private:
    void Signal(int sig);
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<pid_t> live_;  // started and not yet reaped
    bool stopping_ = false;
};

// The room a child's output pipe is given: a listing line is written in three small
// writes, and a pipe this large lets them pile up between the reader's wake-ups without
// the child ever waiting.
inline constexpr int kOutputPipeBytes = 1 << 20;

// A pipe for a child's output, close-on-exec, enlarged toward `capacity` bytes. A system
// that refuses (its pipe-max-size, the user's pipe quota) leaves the usual size.
PipeEnds CreateOutputPipe(int capacity = kOutputPipeBytes);

// Reads a child's output in batches instead of a wake-up per write: after a batch that
// did not fill a good part of the pipe, the reader lets the pipe gather for kGatherMs
// before it looks again; after a large one it reads on at once, as more is surely waiting.
// The first bytes after a quiet spell are read as soon as they come.
class BatchReader {
  public:
    enum class State { Batch, Idle, End, Failed };
    static constexpr int kGatherMs = 4;

    explicit BatchReader(int fd);
    // Waits up to `timeoutMs` for output: Batch (in Bytes()), Idle when none came, End, or
    // Failed (the errno in Error()).
    State Next(int timeoutMs);
    std::string_view Bytes() const { return {buffer_.data(), size_}; }
    int Error() const { return error_; }

  private:
    int fd_;
    std::string buffer_;
    size_t size_ = 0;
    size_t enough_ = 0;  // a batch this large reads on at once
    bool gather_ = false;
    int error_ = 0;
};

// Runs `program` and returns what it wrote to standard output, or nothing when it could not
// start, failed, or ran longer than `timeoutMs` (it is killed then).
std::optional<std::string> OutputOf(const std::string& program,
                                    const std::vector<std::string>& args, int timeoutMs);

// An executable regular file named `name` in one of the PATH folders.
bool FindOnPath(const std::string& name, std::string* found = nullptr);

// Starts a detached program that nobody waits for (the editor, the file manager).
bool StartDetached(const std::string& program, const std::vector<std::string>& args);

// Opens a folder in the desktop's file manager (recorded, and not opened, under a Recorder).
bool OpenFolder(const std::string& path);

// A parent that inherited SIGCHLD ignored could never wait for its children.
void RestoreChildSignal();

}  // namespace platform
