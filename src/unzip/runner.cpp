#include "unzip/runner.h"

#include "platform/files.h"
#include "platform/process.h"
#include "shell/app_state.h"
#include "unzip/args.h"
#include "unzip/dialect.h"
#include "unzip/exit_messages.h"

namespace unzip {

namespace {

constexpr unsigned kErrorBox = platform::MbOk | platform::MbError | platform::MbMoveable;
constexpr size_t kBlock = 65536;

void Report(platform::Window* owner, const std::string& text) {
    shell::MessageText = text;
    platform::MessageBox(owner, shell::ProgramName, shell::MessageText, kErrorBox);
}

void ReportStep(platform::Window* owner, const char* call, const char* tag, int rc) {
    Report(owner, shell::Format("\n%s %s: rc = %u\n ", call, tag, static_cast<unsigned>(rc)));
}

// Copies the child's output into the list file while the child runs, rewriting whole
// lines when a dialect is given (a read may end in the middle of a line).
class ListWriter {
  public:
    ListWriter(platform::Window* owner, int fd, const char* tag, LineDialect dialect)
        : owner_(owner), fd_(fd), tag_(tag), dialect_(dialect) {}

    void Add(const char* data, size_t size) {
        if (dialect_ == LineDialect::None) {
            Write(data, size);
            return;
        }
        pending_.append(data, size);
        size_t start = 0;
        for (size_t nl; (nl = pending_.find('\n', start)) != std::string::npos; start = nl + 1) {
            std::string out = RewriteListingLine(pending_.substr(start, nl - start), dialect_);
            out.push_back('\n');
            Write(out.data(), out.size());
        }
        pending_.erase(0, start);
    }

    void Finish() {
        if (dialect_ != LineDialect::None && !pending_.empty()) {
            std::string out = RewriteListingLine(pending_, dialect_);
            Write(out.data(), out.size());
            pending_.clear();
        }
    }

  private:
    void Write(const char* data, size_t size) {
        if (fd_ < 0 || size == 0) return;  // the list file could not be made: discarded
        if (int rc = platform::WriteHandle(fd_, data, size); rc != 0)
            ReportStep(owner_, "DosWrite", tag_, rc);
    }

    platform::Window* owner_;
    int fd_;
    const char* tag_;
    LineDialect dialect_;
    std::string pending_;
};

}  // namespace

RunResult UnzipRun(platform::Window* owner, const std::vector<std::string>& args,
                   const std::string& listFile, RunTags tags, LineDialect dialect) {
    RunResult result;
    platform::StartResult start;
    if (listFile.empty()) {
        start = platform::StartProcess("unzip", args);
        if (start.error != 0) ReportStep(owner, "DosExecPgm", tags.start, start.error);
    } else {
        // The child's standard output is the pipe from its start; ours never changes.
        platform::PipeEnds pipe = platform::CreatePipe();
        if (pipe.error == 0) {
            start = platform::StartProcess("unzip", args, pipe.writeFd);
        } else {
            start.error = pipe.error;
        }
        if (start.error != 0) ReportStep(owner, "DosExecPgm", tags.start, start.error);
        int fd = -1;
        if (int rc = platform::OpenListFileForWrite(listFile, fd); rc != 0) {
            ReportStep(owner, "DosOpen", tags.file, rc);
            fd = -1;
        }
        // We hold no write end while we copy, so the read sees the end when the child ends.
        if (pipe.writeFd >= 0) platform::CloseHandle(pipe.writeFd);
        if (pipe.readFd >= 0) {
            ListWriter writer(owner, fd, tags.file, dialect);
            std::string buffer(kBlock, '\0');
            for (;;) {
                size_t got = 0;
                if (int rc = platform::ReadHandle(pipe.readFd, buffer.data(), buffer.size(), got);
                    rc != 0) {
                    ReportStep(owner, "DosRead", tags.file, rc);
                    break;
                }
                if (got == 0) break;
                writer.Add(buffer.data(), got);
            }
            writer.Finish();
            platform::CloseHandle(pipe.readFd);
        }
        if (fd >= 0)
            if (int rc = platform::CloseHandle(fd); rc != 0)
                ReportStep(owner, "DosClose", tags.file, rc);
    }
    if (start.error != 0) return result;
    result.started = true;
    platform::WaitResult wait = platform::WaitProcess(start.pid);
    if (wait.error != 0) {
        Report(owner, shell::Format("\nDosWaitChild error: return code = %u\n ",
                                    static_cast<unsigned>(wait.error)));
        return result;
    }
    result.waited = true;
    result.termCode = wait.termCode;
    result.exitCode = wait.exitCode;
    return result;
}

bool ProbeArchive(const std::string& archivePath) {
    RunResult r = UnzipRun(shell::App.ClientWindow, ProbeArgs(archivePath), "", {"1", "1"});
    if (!r.started || !r.waited) return false;
    if (r.exitCode != 0) {
        UnzipExitMessage(archivePath, r.exitCode);
        return false;
    }
    return r.termCode == 0;
}

}  // namespace unzip
