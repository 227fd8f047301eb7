/*
 * Spawns child processes, exchanges bytes with them and turns their ends into a WaitResult. Each
 * start goes through StartProcess, which describes the child's descriptors, session, signals and
 * environment to posix_spawnp. ChildSet adds a locked list of live ids: it learns of an end
 * without reaping, then drops the id and reaps under the same lock that its signals need. Terminal
 * and BatchReader carry bytes to and from a child, and OutputOf joins a pipe, a ChildSet and a
 * deadline into one call.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/files.h"
#include "platform/recorder.h"

extern char** environ;

namespace platform {

namespace {

// An exit with 3 gives exitCode 3 and termCode 0; a death by SIGKILL gives termCode 9 and exitCode
// 0. A status of neither kind gets a nonzero termCode, so it cannot pass for success.
WaitResult FromStatus(int status) {
    WaitResult result;
    if (WIFEXITED(status)) {
        result.exitCode = static_cast<unsigned>(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
        result.termCode = static_cast<unsigned>(WTERMSIG(status));
    } else {
        result.termCode = 1;
    }
    return result;
}

// Blocks until `pid` has ended without reaping it, so its id stays ours meanwhile.
int AwaitEnd(pid_t pid, bool block) {
    for (;;) {
        siginfo_t info{};
        const int r =
            waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | (block ? 0 : WNOHANG));
        // With WNOHANG, waitid also returns 0 when the child still runs, and leaves si_pid at the
        // zero set above; that case becomes EAGAIN.
        if (r == 0) return info.si_pid == pid ? 0 : EAGAIN;
        if (errno != EINTR) return errno;
    }
}

// The id may be reused once this returns. ChildSet calls it under its lock, where it does not
// stall because AwaitEnd has already seen the end.
WaitResult Reap(pid_t pid) {
    int status = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &status, 0);
        if (r == pid) return FromStatus(status);
        if (r < 0 && errno == EINTR) continue;
        WaitResult result;
        result.error = errno;
        return result;
    }
}

}  // namespace

StartResult StartProcess(const std::string& program, const std::vector<std::string>& args,
                         const StartOptions& options) {
    StartResult result;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The answers wait in a pipe whose write end is closed before the start: they fit its
    // buffer, so the write never blocks, and the child reads their end after them.
    int answers = -1;
    if (!options.stdinText.empty()) {
        // Nobody reads the pipe yet, so a write larger than its room would block for good. Up to
        // PIPE_BUF bytes are taken whole by a fresh pipe.
        if (options.stdinText.size() > PIPE_BUF) {
            result.error = E2BIG;
            return result;
        }
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            result.error = errno;
            return result;
        }
        const ssize_t written = write(fds[1], options.stdinText.data(), options.stdinText.size());
        // Saved now, because the close that follows may change errno.
        const int writeError = errno;
        close(fds[1]);
        if (written != static_cast<ssize_t>(options.stdinText.size())) {
            close(fds[0]);
            result.error = written < 0 ? writeError : EIO;
            return result;
        }
        answers = fds[0];
    }

    // The child runs these actions in the order they are added, and several below depend on that
    // order.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (answers >= 0)
        posix_spawn_file_actions_adddup2(&actions, answers, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!options.terminal.empty()) {
        // The child leads a new session before its file actions run, so the first terminal
        // it opens (without O_NOCTTY) becomes its controlling terminal.
        posix_spawn_file_actions_addopen(&actions, 2, options.terminal.c_str(), O_RDWR, 0);
        posix_spawn_file_actions_adddup2(&actions, 2, 1);
    } else if (options.stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, options.stdoutFd, 1);
    else if (options.discardStdout)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Comes after standard output is settled, since copying descriptor 1 to 2 must copy the final
    // one.
    if (options.stderrFd >= 0 && options.terminal.empty())
        posix_spawn_file_actions_adddup2(&actions, options.stderrFd, 2);
    else if (options.stderrToStdout && options.terminal.empty())
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Must precede the closing of descriptors from 3 up, which would take the folder's handle too.
    // A relative program path is resolved from this folder, as the exec follows the actions.
    if (options.workDirFd >= 0) posix_spawn_file_actions_addfchdir_np(&actions, options.workDirFd);
    // Whatever a library opened without close-on-exec stays with us.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    // Ignored signals and the signal mask survive an exec, so both are reset here.
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> env;
    if (!options.defaultEnvironment.empty()) {
        // The entries are borrowed pointers into environ and `options`, which outlive the spawn.
        // For "NAME=value" the lookup uses "NAME", and a variable that is set but empty counts as
        // present.
        for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
        for (const std::string& entry : options.defaultEnvironment)
            if (std::getenv(entry.substr(0, entry.find('=')).c_str()) == nullptr)
                env.push_back(const_cast<char*>(entry.c_str()));
        env.push_back(nullptr);
    }
    pid_t pid = -1;
    // The error is the return value, not errno. An empty `env` means there were no defaults to
    // add, so our environment passes unchanged.
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(),
                                env.empty() ? environ : env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (answers >= 0) close(answers);
    if (rc != 0) {
        result.error = rc;
        return result;
    }
    result.pid = pid;
    return result;
}

Terminal::~Terminal() {
    Close();
}

// Can be called again on an open object, which drops the old pair first. A failure at any step
// closes both ends and leaves the path empty.
int Terminal::Open() {
    Close();
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) return errno;
    char name[256];
    int rc = 0;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) rc = errno;
    if (rc == 0) rc = ptsname_r(master_, name, sizeof name);
    if (rc == 0) {
        slave_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave_ < 0) rc = errno;
    }
    if (rc == 0) {
        termios t{};
        if (tcgetattr(slave_, &t) != 0) rc = errno;
        if (rc == 0) {
            cfmakeraw(&t);
            // Echo stays on until the child turns it off to read a secret: that is the sign
            // that it reads now, and that input written meanwhile is not flushed away.
            t.c_lflag |= ECHO;
            // A read on the slave returns as soon as one byte is there, with no timer.
            t.c_cc[VMIN] = 1;
            t.c_cc[VTIME] = 0;
            if (tcsetattr(slave_, TCSANOW, &t) != 0) rc = errno;
        }
    }
    if (rc == 0) {
        // A non-blocking master lets Write wait in poll, where its deadline holds, and not inside
        // write.
        const int flags = fcntl(master_, F_GETFL);
        if (flags < 0 || fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0) rc = errno;
    }
    if (rc != 0) {
        Close();
        return rc;
    }
    slavePath_ = name;
    return 0;
}

// One deadline covers all the pieces, however many partial writes it takes. The first attempt is
// made even with a timeout of 0.
int Terminal::Write(const char* bytes, size_t size, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (size > 0) {
        const ssize_t n = write(master_, bytes, size);
        if (n > 0) {
            bytes += n;
            size -= static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return errno;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return ETIMEDOUT;
        pollfd p{master_, POLLOUT, 0};
        poll(&p, 1, static_cast<int>(left.count()));
    }
    return 0;
}

// Both ends share one set of terminal settings, so the child's change shows through our slave
// descriptor. No event announces it, hence the short sleeps between looks.
bool Terminal::AwaitEchoOff(int timeoutMs, const std::function<bool()>& giveUp) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        termios t{};
        if (tcgetattr(slave_, &t) != 0) return false;
        if ((t.c_lflag & ECHO) == 0) return true;
        if (giveUp && giveUp()) return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            // A reader that never turns echo off: off it goes, so nothing is echoed.
            t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            tcsetattr(slave_, TCSANOW, &t);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Resetting the descriptors to -1 makes a second call harmless, as when the destructor follows an
// explicit Close.
void Terminal::Close() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
    slave_ = master_ = -1;
    slavePath_.clear();
}

WaitResult WaitProcess(pid_t pid) {
    return Reap(pid);
}

StartResult ChildSet::Start(const std::string& program, const std::vector<std::string>& args,
                            const StartOptions& options) {
    // Held across the spawn, so Stop cannot fall between the start and the listing: either the
    // child is in live_ when Stop signals, or the start is refused with ECANCELED.
    std::lock_guard lock(mutex_);
    if (stopping_) return {ECANCELED, -1};
    StartResult r = StartProcess(program, args, options);
    if (r.error == 0) live_.push_back(r.pid);
    return r;
}

WaitResult ChildSet::Wait(pid_t pid) {
    // Waits without the lock, so Stop and Kill can still reach the child meanwhile.
    if (int rc = AwaitEnd(pid, true); rc != 0) {
        WaitResult result;
        result.error = rc;
        return result;
    }
    // Dropping the id and reaping it form one locked step. Were the child reaped first and
    // unlocked, Signal could hit a new process with the same id.
    std::lock_guard lock(mutex_);
    std::erase(live_, pid);
    changed_.notify_all();
    return Reap(pid);
}

// A failed wait also returns true, with result.error set, so a polling caller does not go on
// forever.
bool ChildSet::Poll(pid_t pid, WaitResult& result) {
    const int rc = AwaitEnd(pid, false);
    if (rc == EAGAIN) return false;
    if (rc != 0) {
        result = {};
        result.error = rc;
        return true;
    }
    std::lock_guard lock(mutex_);
    std::erase(live_, pid);
    changed_.notify_all();
    result = Reap(pid);
    return true;
}

// The caller holds mutex_. The negative id addresses the whole group, so helpers the child started
// in it are signalled too.
void ChildSet::Signal(int sig) {
    // Each child leads its own session, so its id is its process group's.
    for (pid_t pid : live_) kill(-pid, sig);
}

// An id not in live_ is ignored. The killed child stays listed until Wait or Poll reaps it.
void ChildSet::Kill(pid_t pid) {
    std::lock_guard lock(mutex_);
    if (std::find(live_.begin(), live_.end(), pid) != live_.end()) kill(-pid, SIGKILL);
}

// Returns without waiting for any child. stopping_ is not cleared again, so the set takes no
// further starts.
void ChildSet::Stop() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    Signal(SIGTERM);
    changed_.notify_all();
}

bool ChildSet::Stopping() const {
    std::lock_guard lock(mutex_);
    return stopping_;
}

bool ChildSet::AnyAlive() const {
    std::lock_guard lock(mutex_);
    return !live_.empty();
}

// The wait releases the lock, letting another thread reap through Wait or Poll. A child that has
// ended but is not yet reaped still counts as live here.
void ChildSet::KillAfter(int graceMs) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::milliseconds(graceMs),
                           [this] { return live_.empty(); }))
        Signal(SIGKILL);
}

PipeEnds CreateOutputPipe(int capacity) {
    PipeEnds ends = CreatePipe();
    // Best effort: a pipe of the usual size still works, only with more wake-ups.
    if (ends.error == 0 && capacity > 0) fcntl(ends.writeFd, F_SETPIPE_SZ, capacity);
    return ends;
}

// The buffer matches the pipe, so one read can empty it. A pipe of 1048576 bytes makes a batch of
// 262144 or more count as large; the fallback of 65536 makes it 16384.
BatchReader::BatchReader(int fd) : fd_(fd) {
    const int capacity = fcntl(fd, F_GETPIPE_SZ);
    const size_t room = capacity > 0 ? static_cast<size_t>(capacity) : 65536;
    buffer_.resize(room);
    enough_ = room / 4;
}

// Overwrites the buffer, so a view from Bytes() holds just until the next call.
BatchReader::State BatchReader::Next(int timeoutMs) {
    size_ = 0;
    if (gather_) {
        // The child is writing in small pieces: its next writes gather in the pipe meanwhile.
        gather_ = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kGatherMs, timeoutMs)));
    }
    pollfd p{fd_, POLLIN, 0};
    const int ready = poll(&p, 1, timeoutMs);
    if (ready == 0 || (ready < 0 && errno == EINTR)) return State::Idle;
    size_t got = 0;
    // poll also wakes when the last writer has closed; the read then yields 0 bytes, which is the
    // End.
    if (const int rc = ReadHandle(fd_, buffer_.data(), buffer_.size(), got); rc != 0) {
        error_ = rc;
        return State::Failed;
    }
    if (got == 0) return State::End;
    size_ = got;
    gather_ = got < enough_;
    return State::Batch;
}

std::optional<std::string> OutputOf(const std::string& program,
                                    const std::vector<std::string>& args, int timeoutMs) {
    const PipeEnds pipe = CreatePipe();
    if (pipe.error != 0) return std::nullopt;
    ChildSet children;
    StartOptions options;
    options.stdoutFd = pipe.writeFd;
    const StartResult start = children.Start(program, args, options);
    // While we held a write end ourselves, the read below would never see the end of the output.
    CloseHandle(pipe.writeFd);
    std::string out;
    if (start.error == 0) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        char buffer[4096];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p{pipe.readFd, POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) == 0) {
                // Also leaves the mark that Stopping() reports below, so partial output from a
                // timed-out run is not returned.
                children.Stop();
                children.KillAfter(200);
                break;
            }
            size_t got = 0;
            if (ReadHandle(pipe.readFd, buffer, sizeof buffer, got) != 0 || got == 0) break;
            out.append(buffer, got);
        }
    }
    // Closed before the wait, so a child still writing gets an error and does not block on a full
    // pipe.
    CloseHandle(pipe.readFd);
    if (start.error != 0) return std::nullopt;
    const WaitResult end = children.Wait(start.pid);
    if (children.Stopping() || end.error != 0 || end.termCode != 0 || end.exitCode != 0)
        return std::nullopt;
    return out;
}

bool FindOnPath(const std::string& name, std::string* found) {
    std::string path = GetEnv("PATH");
    size_t start = 0;
    // An empty entry means the current folder: in "/usr/bin::/bin" the second search starts and
    // ends at 9 and gives ".". The <= lets an empty entry after a final colon count as well.
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string dir = end > start ? path.substr(start, end - start) : std::string(1, '.');
        const std::string candidate = dir + "/" + name;
        struct stat st {};
        // Folders can pass the X_OK test too, so the file type is checked first.
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            if (found) *found = candidate;
            return true;
        }
        start = end + 1;
    }
    return false;
}

namespace {

// A shell starts the program in the background and ends at once: the program is nobody's
// child of ours, and its arguments pass as bytes, one argv element each.
bool StartInBackground(const std::string& program, const std::vector<std::string>& args) {
    // The shell takes the first word after the script as $0 and the rest as $@. The quotes keep an
    // argument such as "a b" whole and unexpanded.
    std::vector<std::string> shArgs = {"-c", "\"$0\" \"$@\" &", program};
    shArgs.insert(shArgs.end(), args.begin(), args.end());
    StartResult start = StartProcess("/bin/sh", shArgs);
    if (start.error != 0) return false;
    WaitResult wait = WaitProcess(start.pid);
    // Tells that the shell did its part; a program that fails later in the background does not
    // show here.
    return wait.error == 0 && wait.termCode == 0 && wait.exitCode == 0;
}

}  // namespace

// Under a Recorder the start is recorded and still carried out, unlike in OpenFolder.
bool StartDetached(const std::string& program, const std::vector<std::string>& args) {
    if (auto* rec = ActiveRecorder()) {
        Event e;
        e.kind = EventKind::Editor;
        e.text = program;
        e.args = args;
        rec->Record(e);
    }
    return StartInBackground(program, args);
}

bool OpenFolder(const std::string& path) {
    if (auto* rec = ActiveRecorder()) {
        Event e;
        e.kind = EventKind::Folder;
        e.text = path;
        rec->Record(e);
        return true;
    }
    return StartInBackground("xdg-open", {path});
}

// Call it before the first child starts. An ignored SIGCHLD survives exec, and with it the kernel
// discards exit statuses, so waits end in ECHILD.
void RestoreChildSignal() {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGCHLD, &sa, nullptr);
}

}  // namespace platform
