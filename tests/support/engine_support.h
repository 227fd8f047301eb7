// Driving jobs without a window: a sink that records every report, and helpers that run a
// job on the test's thread or through a run owner.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/job.h"
#include "engine/run_owner.h"

namespace ts {

struct SinkLog {
    int cleared = 0;
    std::vector<unzip::EntryRecord> records;
    std::vector<std::shared_ptr<const unzip::RecordBytes>> bytes;  // what the records point into
    std::vector<size_t> batchSizes;
    std::vector<std::string> statuses;
    std::vector<engine::Message> messages;
    std::vector<std::string> editors;
    std::vector<engine::ProgressReading> progress;
    // Questions with buttons of their own, and their buttons; each is answered with the next
    // of `presses` (an index, or platform::Recorder::kEscape), else its escape button, after
    // `onAsk` has run.
    std::vector<engine::Message> questions;
    std::vector<platform::OwnButtons> questionButtons;
    std::deque<int> presses;
    std::function<void()> onAsk;
    std::optional<engine::JobResult> done;
    // The order of everything reported: "cleared", "records", "status", "message", ...
    std::vector<std::string> order;

    std::vector<std::string> MessageTexts() const;
    std::vector<std::string> MemberPaths() const;  // shown records only
};

class RecordingSink : public engine::JobSink {
  public:
    explicit RecordingSink(SinkLog& log) : log_(log) {}
    void Cleared() override;
    void Records(unzip::RecordBatch batch) override;
    void Status(const std::string& text) override;
    void Show(const engine::Message& message) override;
    void OpenInEditor(const std::string& path) override;
    void Progress(const engine::ProgressReading& reading) override;
    int AskChoice(const engine::Message& message, const platform::OwnButtons& buttons) override;
    void Done(const engine::JobResult& result) override;

  private:
    SinkLog& log_;
};

// Runs `job` on this thread; the log gets its Done too.
engine::JobResult RunJob(engine::Job& job, SinkLog& log);
// Starts `job` on `owner` and processes events until it is done (or the timeout).
bool RunThroughOwner(engine::RunOwner& owner, std::unique_ptr<engine::Job> job, SinkLog& log,
                     int timeoutMs = 60000);

}  // namespace ts
