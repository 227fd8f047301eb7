#include "unzip/zip_repair.h"

#include <chrono>

#include "platform/files.h"
#include "util/translation.h"

namespace unzip {

namespace {
constexpr size_t kBlock = 65536;
constexpr int kIdleMs = 50;
constexpr std::string_view kCopying = "copying: ";
constexpr std::string_view kCouldNotFind = "Could not find";
// Zip's question after a part it could not find; at the end of its input it asks again.
constexpr std::string_view kPartQuestion = "(try reading this split again)";

// Zip indents with blanks and tabs; a carriage return may end a question's menu line.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
}  // namespace

bool FindZip() {
    return platform::FindOnPath("zip");
}

Args RepairArgs(const std::string& archivePath, const std::string& copyPath) {
    return {"-FF", archivePath, "--out", copyPath};
}

Args JoinArgs(const std::string& lastPartPath, const std::string& joinedPath) {
    return {"-s", "0", lastPartPath, "--out", joinedPath};
}

void ZipOutputReader::Line(std::string_view line) {
    const std::string_view text = Trim(line);
    if (text.empty()) return;
    if (partNext_) {
        partNext_ = false;
        missingPart_ = std::string(text);
        return;
    }
    if (text.starts_with(kCouldNotFind)) {
        // "Could not find:" or "Could not find or open", the part's name on the next line.
        if (text.ends_with(":") || text.ends_with("open")) partNext_ = true;
        return;
    }
    if (text.find(kPartQuestion) != std::string_view::npos) {
        askedForPart_ = true;
        return;
    }
    if (text.starts_with(kCopying)) {
        ++copied_;
        return;
    }
    // The menu of the question for a part ("Hit c ...", "s (skip ...)") is not zip's verdict.
    if (text.starts_with("Hit ") || (text.size() > 2 && text[1] == ' ' && text[2] == ' ')) return;
    lastWords_ = std::string(text);
}

void ZipOutputReader::Pending(std::string_view text) {
    if (text.find(kPartQuestion) != std::string_view::npos) askedForPart_ = true;
}

std::string ZipStartFailedText(const char* tag, int rc) {
    //: What failed, in a box that goes on with the system's reason.
    return FailedText(util::Fill(QCoreApplication::translate("unzip::Zip", "Cannot start zip")),
                      tag, rc);
}

ZipRun RunZip(platform::ChildSet& children, const Args& args, std::string_view answers, int limitMs,
              RunTags tags, const Report& report) {
    ZipRun out;
    const platform::PipeEnds pipe = platform::CreatePipe();
    if (pipe.error != 0) {
        report(ZipStartFailedText(tags.start, pipe.error));
        return out;
    }
    platform::StartOptions options;
    options.stdoutFd = pipe.writeFd;
    options.stderrToStdout = true;
    options.stdinText = std::string(answers);
    // Zip's own words in the box are English like UnZip's; its reading of them here too.
    options.defaultEnvironment.push_back("LC_ALL=C");
    const platform::StartResult start = children.Start("zip", args, options);
    platform::CloseHandle(pipe.writeFd);
    if (start.error != 0) {
        platform::CloseHandle(pipe.readFd);
        if (!children.Stopping()) report(ZipStartFailedText(tags.start, start.error));
        return out;
    }
    out.result.started = true;
    ZipOutputReader reader;
    LineSplitter splitter([&reader](std::string_view line) { reader.Line(line); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    std::string buffer(kBlock, '\0');
    bool killed = false;
    for (;;) {
        const int ready = platform::WaitReadable(pipe.readFd, kIdleMs);
        if (!killed && (reader.AskedForPart() || std::chrono::steady_clock::now() >= until)) {
            out.timedOut = !reader.AskedForPart();
            // Its output goes on to its end once it is killed: the pipe's end is read below.
            children.Kill(start.pid);
            killed = true;
        }
        if (ready == 0) continue;
        size_t got = 0;
        if (int rc = platform::ReadHandle(pipe.readFd, buffer.data(), buffer.size(), got);
            rc != 0) {
            //: What failed, in a box that goes on with the system's reason.
            report(FailedText(util::Fill(QCoreApplication::translate(
                                  "unzip::Zip", "Cannot read the output of zip")),
                              tags.file, rc));
            children.Kill(start.pid);
            break;
        }
        if (got == 0) break;
        splitter.Add(buffer.data(), got);
        reader.Pending(splitter.Pending());
    }
    splitter.Finish();
    platform::CloseHandle(pipe.readFd);
    out.result = Finish(children, {true, start.pid}, report);
    out.askedForPart = reader.AskedForPart();
    out.copied = reader.Copied();
    out.missingPart = reader.MissingPart();
    out.lastWords = reader.LastWords();
    return out;
}

}  // namespace unzip
