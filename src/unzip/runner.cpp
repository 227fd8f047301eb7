#include "unzip/runner.h"

#include <poll.h>

#include <chrono>
#include <thread>

#include "platform/files.h"
#include "util/text.h"

namespace unzip {

namespace {
constexpr size_t kBlock = 65536;
constexpr int kIdleMs = 50;
// UnZip writes a listing line in three small writes. Read as they come, each would cost
// a wake-up, a poll and a read on both sides; after a short read the reader waits this
// long, so the pipe gathers many lines (the pipe holds far more than UnZip writes meanwhile).
constexpr auto kGatherPause = std::chrono::milliseconds(1);

// Without TZ, the C library reads the time zone's file again (a stat and more) for every
// time it converts, and UnZip converts one per member: the same zone named once halves the
// CPU of a listing. The user's own TZ, when set, is kept.
platform::StartOptions ForUnzip(platform::StartOptions options) {
    options.defaultEnvironment.push_back("TZ=:/etc/localtime");
    return options;
}
}  // namespace

std::string CallFailedText(const char* call, const char* tag, int rc) {
    return util::Format("\n%s %s: rc = %u\n ", call, tag, static_cast<unsigned>(rc));
}

std::string WaitFailedText(int rc) {
    return util::Format("\nDosWaitChild error: return code = %u\n ", static_cast<unsigned>(rc));
}

Started StartToFile(platform::ChildSet& children, const Args& args, const std::string& listFile,
                    RunTags tags, const Report& report) {
    Started started;
    platform::StartOptions options;
    int fd = -1;
    if (!listFile.empty()) {
        if (int rc = platform::OpenListFileForWrite(listFile, fd); rc != 0) {
            report(CallFailedText("DosOpen", tags.file, rc));
            return started;
        }
        options.stdoutFd = fd;
    } else {
        // Written to our own standard output, output nobody reads would fill a terminal or a
        // log, and a closed pipe there would end the run with SIGPIPE.
        options.discardStdout = true;
    }
    const platform::StartResult start = children.Start("unzip", args, ForUnzip(options));
    if (fd >= 0)
        if (int rc = platform::CloseHandle(fd); rc != 0)
            report(CallFailedText("DosClose", tags.file, rc));
    if (start.error != 0) {
        if (!children.Stopping()) report(CallFailedText("DosExecPgm", tags.start, start.error));
        return started;
    }
    started.started = true;
    started.pid = start.pid;
    return started;
}

RunResult Finish(platform::ChildSet& children, const Started& started, const Report& report) {
    RunResult result;
    if (!started.started) return result;
    result.started = true;
    const platform::WaitResult wait = children.Wait(started.pid);
    if (wait.error != 0) {
        report(WaitFailedText(wait.error));
        return result;
    }
    result.waited = true;
    result.termCode = wait.termCode;
    result.exitCode = wait.exitCode;
    return result;
}

RunResult RunToFile(platform::ChildSet& children, const Args& args, const std::string& listFile,
                    RunTags tags, const Report& report) {
    return Finish(children, StartToFile(children, args, listFile, tags, report), report);
}

RunResult RunLines(platform::ChildSet& children, const Args& args, RunTags tags,
                   const Report& report, const LineSplitter::LineFn& line,
                   const std::function<void()>& idle, const platform::StartOptions& options) {
    const platform::PipeEnds pipe = platform::CreatePipe();
    if (pipe.error != 0) {
        report(CallFailedText("DosExecPgm", tags.start, pipe.error));
        return {};
    }
    platform::StartOptions withPipe = options;
    withPipe.stdoutFd = pipe.writeFd;
    const platform::StartResult start = children.Start("unzip", args, ForUnzip(withPipe));
    // We hold no write end while we read, so the read sees the end when the child ends.
    platform::CloseHandle(pipe.writeFd);
    Started started;
    if (start.error != 0) {
        if (!children.Stopping()) report(CallFailedText("DosExecPgm", tags.start, start.error));
    } else {
        started = {true, start.pid};
        LineSplitter splitter(line);
        std::string buffer(kBlock, '\0');
        for (;;) {
            pollfd p{pipe.readFd, POLLIN, 0};
            const int ready = poll(&p, 1, kIdleMs);
            if (idle) idle();
            if (ready == 0) continue;
            if (ready < 0 && errno == EINTR) continue;
            size_t got = 0;
            if (int rc = platform::ReadHandle(pipe.readFd, buffer.data(), buffer.size(), got);
                rc != 0) {
                report(CallFailedText("DosRead", tags.file, rc));
                break;
            }
            if (got == 0) break;
            splitter.Add(buffer.data(), got);
            if (got < buffer.size() / 2) std::this_thread::sleep_for(kGatherPause);
        }
        splitter.Finish();
    }
    platform::CloseHandle(pipe.readFd);
    return Finish(children, started, report);
}

}  // namespace unzip
