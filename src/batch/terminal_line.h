// The view of an extraction without a display: progress and failures on standard error,
// the password asked at the controlling terminal. On a terminal the progress is one line
// rewritten in place; in a log or a pipe it is a plain line every few seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "batch/batch_view.h"

namespace batch {

struct TerminalOutput {
    std::function<void(const std::string& text)> write;  // to standard error
    bool terminal = false;                               // standard error is a terminal
    std::function<int()> columns;    // the terminal's width; 0 or none when not known
    std::function<int64_t()> nowMs;  // a steady clock
    // The prompt shown and one line read at the terminal with the echo off.
    std::function<std::optional<std::string>(const std::string& prompt)> readSecret;
};
// Standard error, the steady clock and the controlling terminal.
TerminalOutput StandardError();

class TerminalLine : public BatchView {
  public:
    explicit TerminalLine(TerminalOutput out);
    void Begin(const std::string& archive, util::CodePage page) override;
    void Progress(const engine::ProgressReading& reading) override;
    void Failed(const engine::Message& message) override;
    std::optional<std::string> AskPassword(const engine::PasswordRequest& request) override;
    void End(ExitStatus status) override;

    // How often the line changes on a terminal, and a plain line comes otherwise.
    static constexpr int64_t kTerminalEveryMs = 200;
    static constexpr int64_t kPlainEveryMs = 5000;

  private:
    void ClearLine();
    std::string Prefix() const;

    TerminalOutput out_;
    std::string archive_;
    util::CodePage page_ = util::kDefaultCodePage;
    // The progress line, cut to the terminal's width: a line that wraps is no longer
    // rewritten in place. The archive's path gives way first, from its start.
    std::string Fitted(const std::string& figures, int columns) const;

    size_t shown_ = 0;  // characters (not bytes) of the progress line now on the terminal
    int64_t lastMs_ = 0;
    bool drawn_ = false;    // a reading was written for this archive
    bool started_ = false;  // a reading came since Begin
};

}  // namespace batch
