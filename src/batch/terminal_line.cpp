#include "batch/terminal_line.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "batch/progress_text.h"
#include "platform/terminal.h"
#include "util/code_pages.h"
#include "util/translation.h"

namespace batch {

TerminalOutput StandardError() {
    TerminalOutput out;
    out.write = [](const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    };
    out.terminal = platform::StandardErrorIsTerminal();
    out.nowMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    out.readSecret = platform::ReadSecretFromTerminal;
    out.columns = platform::StandardErrorColumns;
    return out;
}

namespace {

// The characters of UTF-8 text (a terminal gives each a column).
size_t Characters(const std::string& text) {
    size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Where the character `index` of UTF-8 text starts, in bytes; the end past its last.
size_t CharacterStart(const std::string& text, size_t index) {
    size_t seen = 0;
    for (size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == index) return at;
    return text.size();
}

}  // namespace

std::string TerminalLine::Fitted(const std::string& figures, int columns) const {
    const std::string line = Prefix() + figures;
    // The last column is left free: a line that fills it wraps on some terminals.
    if (columns <= 1 || Characters(line) < static_cast<size_t>(columns)) return line;
    const size_t room = static_cast<size_t>(columns) - 1;
    const std::string frame = "corvane: …: ";
    const size_t fixed = Characters(frame) + Characters(figures);
    if (fixed < room && room - fixed >= 8) {
        // The archive's path keeps its last characters.
        const size_t chars = Characters(archive_), kept = std::min(chars, room - fixed);
        return "corvane: …" + archive_.substr(CharacterStart(archive_, chars - kept)) + ": " +
               figures;
    }
    return line.substr(0, CharacterStart(line, room));
}

TerminalLine::TerminalLine(TerminalOutput out) : out_(std::move(out)) {}

std::string TerminalLine::Prefix() const {
    return "corvane: " + archive_ + ": ";
}

void TerminalLine::Begin(const std::string& archive, util::CodePage page) {
    archive_ = archive;
    page_ = page;
    drawn_ = false;
    started_ = false;
    lastMs_ = 0;
}

void TerminalLine::ClearLine() {
    if (shown_ == 0) return;
    out_.write("\r" + std::string(shown_, ' ') + "\r");
    shown_ = 0;
}

void TerminalLine::Progress(const engine::ProgressReading& reading) {
    const int64_t now = out_.nowMs();
    const int64_t every = out_.terminal ? kTerminalEveryMs : kPlainEveryMs;
    if (out_.terminal) {
        // On a terminal the first reading and the last always show; the others at the
        // line's pace.
        if (drawn_ && !reading.ended && now - lastMs_ < every) return;
    } else {
        // In a log the first line waits a whole pace, so a short run writes nothing; the
        // last shows once a line has.
        if (!started_) {
            started_ = true;
            lastMs_ = now;
        }
        if (!(reading.ended ? drawn_ : now - lastMs_ >= every)) return;
    }
    drawn_ = true;
    lastMs_ = now;
    const ProgressTexts t = TextsOf(reading);
    std::string figures;
    if (t.permille >= 0) figures += std::to_string(t.permille / 10) + "%  ";
    figures += t.done;
    if (!t.rate.empty()) figures += "  " + t.rate;
    if (!t.timeLeft.empty()) figures += "  " + t.timeLeft;
    if (!out_.terminal) {
        out_.write(Prefix() + figures + "\n");
        return;
    }
    const int columns = out_.columns ? out_.columns() : 0;
    std::string line = Fitted(figures, columns);
    // Blanks cover what is left of a longer line before, up to the last column but one.
    const size_t length = Characters(line);
    const size_t cover = columns > 1 ? std::min(shown_, static_cast<size_t>(columns) - 1) : shown_;
    if (length < cover) line += std::string(cover - length, ' ');
    out_.write("\r" + line);
    shown_ = length;
}

void TerminalLine::Failed(const engine::Message& message) {
    ClearLine();
    out_.write(Prefix() + OneLine(message.text) + "\n");
}

std::optional<std::string> TerminalLine::AskPassword(const engine::PasswordRequest& request) {
    ClearLine();
    const std::string member = util::NameLetters(request.member, page_).toStdString();
    std::string prompt;
    if (request.wrong)
        //: Asked at the terminal after a wrong password; %1 is the member, %2 the archive.
        prompt = util::Fill(QCoreApplication::translate(
                                "batch::Terminal", "Wrong password. Password for \"%1\" in %2: "),
                            {member, request.archivePath});
    else if (request.member.empty())
        //: Asked at the terminal; %1 is the archive.
        prompt = util::Fill(QCoreApplication::translate("batch::Terminal", "Password for %1: "),
                            {request.archivePath});
    else
        //: Asked at the terminal; %1 is the member, %2 the archive.
        prompt = util::Fill(
            QCoreApplication::translate("batch::Terminal", "Password for \"%1\" in %2: "),
            {member, request.archivePath});
    return out_.readSecret(prompt);
}

void TerminalLine::End(ExitStatus status) {
    (void)status;
    ClearLine();
}

}  // namespace batch
