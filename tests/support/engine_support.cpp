/*
 * Turns each callback a job makes into an entry in a SinkLog, so a test can check afterwards what
 * was reported and in what order. Each callback stores its payload in a list or field of its own
 * and adds a tag to the shared `order` list. The sink only borrows the log, which must therefore
 * outlive it.
 */
#include "engine_support.h"

#include "platform/recorder.h"
#include "test_support.h"

namespace ts {

std::vector<std::string> SinkLog::MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
}

// Hidden records are skipped, so an index here need not match one in `records`.
std::vector<std::string> SinkLog::MemberPaths() const {
    std::vector<std::string> paths;
    for (const auto& r : records)
        if (!r.Hidden()) paths.push_back(r.MemberPath());
    return paths;
}

void RecordingSink::Cleared() {
    ++log_.cleared;
    log_.order.push_back("cleared");
}

void RecordingSink::Records(unzip::RecordBatch batch) {
    log_.batchSizes.push_back(batch.records.size());
    log_.records.insert(log_.records.end(), batch.records.begin(), batch.records.end());
    // Holding the shared pointer keeps the buffer alive for the copied records. Only neighbours
    // are compared: batches on buffers A, A, B add two entries.
    if (log_.bytes.empty() || log_.bytes.back() != batch.bytes) log_.bytes.push_back(batch.bytes);
    log_.order.push_back("records");
}

void RecordingSink::Status(const std::string& text) {
    log_.statuses.push_back(text);
    log_.order.push_back("status");
}

void RecordingSink::Show(const engine::Message& message) {
    log_.messages.push_back(message);
    log_.order.push_back("message");
}

void RecordingSink::OpenInEditor(const std::string& path) {
    log_.editors.push_back(path);
    log_.order.push_back("editor");
}

void RecordingSink::Progress(const engine::ProgressReading& reading) {
    log_.progress.push_back(reading);
    log_.order.push_back("progress");
}

int RecordingSink::AskChoice(const engine::Message& message, const platform::OwnButtons& buttons) {
    log_.questions.push_back(message);
    log_.questionButtons.push_back(buttons);
    log_.order.push_back("question");
    // Runs before `presses` is read, so the callback can still queue the answer to this very
    // question.
    if (log_.onAsk) log_.onAsk();
    if (log_.presses.empty()) return buttons.escapeIndex;
    const int pressed = log_.presses.front();
    log_.presses.pop_front();
    return pressed == platform::Recorder::kEscape ? buttons.escapeIndex : pressed;
}

void RecordingSink::Done(const engine::JobResult& result) {
    log_.done = result;
    log_.order.push_back("done");
}

engine::JobResult RunJob(engine::Job& job, SinkLog& log) {
    RecordingSink sink(log);
    engine::JobResult result = engine::RunHere(job, sink);
    sink.Done(result);
    return result;
}

bool RunThroughOwner(engine::RunOwner& owner, std::unique_ptr<engine::Job> job, SinkLog& log,
                     int timeoutMs) {
    if (!owner.Start(std::move(job), std::make_unique<RecordingSink>(log))) return false;
    // Waits for the owner to go idle as well as for Done. After a timeout the job may still be
    // writing to `log`.
    return WaitUntil([&] { return log.done.has_value() && !owner.Busy(); }, timeoutMs);
}

}  // namespace ts
