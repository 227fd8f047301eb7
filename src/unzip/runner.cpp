#include "unzip/runner.h"

#include "platform/error_text.h"
#include "platform/files.h"
#include "util/translation.h"

namespace unzip {

bool FindUnzip() {
    return platform::FindOnPath("unzip");
}

namespace {
constexpr size_t kBlock = 65536;
constexpr int kIdleMs = 50;

// Without TZ, the C library reads the time zone's file again (a stat and more) for every
// time it converts, and UnZip converts one per member: the same zone named once halves the
// CPU of a listing. The user's own TZ, when set, is kept.
platform::StartOptions ForUnzip(platform::StartOptions options) {
    options.defaultEnvironment.push_back("TZ=:/etc/localtime");
    return options;
}
}  // namespace

std::string FailedText(const std::string& what, const char* tag, int rc) {
    //: A box's text; %1 is what failed, such as "Cannot start unzip", %2 a short tag that
    //: tells which run it was, %3 the system's reason and %4 its number.
    return util::Fill(
        QCoreApplication::translate("unzip::Run", "\n%1 %2: %3 (rc = %4)\n "),
        {what, tag, platform::ErrorText(rc), std::to_string(static_cast<unsigned>(rc))});
}

std::string StartFailedText(const char* tag, int rc) {
    //: What failed, in a box that goes on with the system's reason.
    return FailedText(util::Fill(QCoreApplication::translate("unzip::Run", "Cannot start unzip")),
                      tag, rc);
}

std::string WaitFailedText(int rc) {
    //: A box's text; %1 is the system's reason, %2 its number.
    return util::Fill(QCoreApplication::translate(
                          "unzip::Run", "\nCannot wait for unzip: %1 (return code = %2)\n "),
                      {platform::ErrorText(rc), std::to_string(static_cast<unsigned>(rc))});
}

Started StartToFile(platform::ChildSet& children, const Args& args, const std::string& listFile,
                    RunTags tags, const Report& report) {
    Started started;
    platform::StartOptions options;
    int fd = -1;
    if (!listFile.empty()) {
        if (int rc = platform::OpenListFileForWrite(listFile, fd); rc != 0) {
            //: What failed, in a box that goes on with the system's reason; %1 is the file
            //: UnZip's output was to be written to.
            report(FailedText(
                util::Fill(QCoreApplication::translate("unzip::Run", "Cannot create \"%1\""),
                           {listFile}),
                tags.file, rc));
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
            //: What failed, in a box that goes on with the system's reason; %1 is the file
            //: UnZip's output is written to.
            report(FailedText(
                util::Fill(QCoreApplication::translate("unzip::Run", "Cannot close \"%1\""),
                           {listFile}),
                tags.file, rc));
    if (start.error != 0) {
        if (!children.Stopping()) report(StartFailedText(tags.start, start.error));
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
                   const std::function<void()>& idle, const platform::StartOptions& options,
                   const std::function<void(pid_t)>& startedFn) {
    const platform::PipeEnds pipe = platform::CreateOutputPipe();
    if (pipe.error != 0) {
        report(StartFailedText(tags.start, pipe.error));
        return {};
    }
    platform::StartOptions withPipe = options;
    withPipe.stdoutFd = pipe.writeFd;
    const platform::StartResult start = children.Start("unzip", args, ForUnzip(withPipe));
    // We hold no write end while we read, so the read sees the end when the child ends.
    platform::CloseHandle(pipe.writeFd);
    Started started;
    if (start.error != 0) {
        if (!children.Stopping()) report(StartFailedText(tags.start, start.error));
    } else {
        started = {true, start.pid};
        if (startedFn) startedFn(start.pid);
        LineSplitter splitter(line);
        platform::BatchReader reader(pipe.readFd);
        for (;;) {
            const platform::BatchReader::State state = reader.Next(kIdleMs);
            if (idle) idle();
            if (state == platform::BatchReader::State::Idle) continue;
            if (state == platform::BatchReader::State::Failed) {
                //: What failed, in a box that goes on with the system's reason.
                report(FailedText(util::Fill(QCoreApplication::translate(
                                      "unzip::Run", "Cannot read the output of unzip")),
                                  tags.file, reader.Error()));
                break;
            }
            if (state == platform::BatchReader::State::End) break;
            const std::string_view batch = reader.Bytes();
            splitter.Add(batch.data(), batch.size());
        }
        splitter.Finish();
    }
    platform::CloseHandle(pipe.readFd);
    return Finish(children, started, report);
}

namespace {
// This UnZip asks three times for one member before it skips it.
constexpr int kAsksPerMember = 3;
constexpr int kAnswerTimeoutMs = 5000;
}  // namespace

TerminalRun RunWithTerminal(platform::ChildSet& children, const Args& args,
                            const std::string& archiveArg, RunTags tags, const Report& report,
                            const LineSplitter::LineFn& line, const PasswordFn& password,
                            const platform::StartOptions& options,
                            const std::function<void()>& idle,
                            const std::function<void(pid_t)>& startedFn) {
    TerminalRun out;
    platform::Terminal terminal;
    if (int rc = terminal.Open(); rc != 0) {
        //: What failed, in a box that goes on with the system's reason.
        report(FailedText(util::Fill(QCoreApplication::translate(
                              "unzip::Run", "Cannot open a terminal for unzip")),
                          tags.file, rc));
        return out;
    }
    platform::StartOptions withTerminal = options;
    withTerminal.terminal = terminal.SlavePath();
    const platform::StartResult start = children.Start("unzip", args, ForUnzip(withTerminal));
    if (start.error != 0) {
        if (!children.Stopping()) report(StartFailedText(tags.start, start.error));
        return out;
    }
    out.result.started = true;
    if (startedFn) startedFn(start.pid);
    LineSplitter splitter([&line](std::string_view text) {
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        line(text);
    });
    std::string asked;  // the member of the last question
    int asks = 0;
    bool killed = false;
    auto take = [&](const char* data, size_t size) {
        splitter.Add(data, size);
        // A question has no line feed: it waits at the end of what was read.
        const std::optional<PasswordPrompt> prompt =
            ParsePasswordPrompt(splitter.Pending(), archiveArg);
        if (!prompt) return;
        splitter.DropPending();
        if (!prompt->again && prompt->member != asked) {
            asked = prompt->member;
            asks = 0;
        }
        PasswordPrompt question = *prompt;
        question.member = asked;
        std::string answer;
        if (++asks > kAsksPerMember) {
            // Asked again without end: answered empty once, then ended.
            if (asks > kAsksPerMember + 1) {
                out.endlessMember = asked;
                killed = true;
                children.Kill(start.pid);
                return;
            }
        } else if (std::optional<std::string> given = password(question)) {
            // Room for the line feed first, so no buffer with the bytes is ever let go
            // unwiped; copied, since a moved short string keeps its bytes.
            answer.reserve(given->size() + 1);
            answer = *given;
            Wipe(*given);
        }
        answer.push_back('\n');
        // A run being stopped gets no answer: its UnZip, ended, never turns the echo off
        // again, and the wait would hold the stop up for the whole timeout.
        const auto stopping = [&children] { return children.Stopping(); };
        terminal.AwaitEchoOff(kAnswerTimeoutMs, stopping);
        if (!stopping()) terminal.Write(answer.data(), answer.size(), kAnswerTimeoutMs);
        Wipe(answer);
    };
    std::string buffer(kBlock, '\0');
    platform::WaitResult end;
    bool ended = false;
    for (;;) {
        if (platform::WaitReadable(terminal.Master(), kIdleMs) > 0) {
            size_t got = 0;
            if (platform::ReadHandle(terminal.Master(), buffer.data(), buffer.size(), got) == 0 &&
                got > 0) {
                if (!killed) take(buffer.data(), got);
                if (idle) idle();
                continue;
            }
        }
        if (idle) idle();
        if (ended) break;  // the child's last output has been read
        // The slave end we hold keeps the master from ever reading an end: the child's end
        // is learnt from its wait, and what it wrote before is still read once more.
        ended = children.Poll(start.pid, end);
    }
    splitter.Finish();
    if (end.error != 0) {
        report(WaitFailedText(end.error));
        return out;
    }
    out.result.waited = true;
    out.result.termCode = end.termCode;
    out.result.exitCode = end.exitCode;
    return out;
}

TerminalRun RunMemberLines(platform::ChildSet& children, const Args& args,
                           const std::string& archiveArg, RunTags tags, const Report& report,
                           const LineSplitter::LineFn& line, const PasswordFn& password,
                           const platform::StartOptions& options, const std::function<void()>& idle,
                           const std::function<void(pid_t)>& started) {
    if (password)
        return RunWithTerminal(children, args, archiveArg, tags, report, line, password, options,
                               idle, started);
    platform::StartOptions piped = options;
    piped.stderrToStdout = true;
    TerminalRun out;
    out.result = RunLines(children, args, tags, report, line, idle, piped, started);
    return out;
}

}  // namespace unzip
