/*
 * Keeps one process-wide pointer to the recorder in use, which scopes swap in and put back. Each
 * recorder holds its events and two queues of replies; recording a box takes the front reply of
 * the matching queue, or the default, and both stores and returns it. One mutex per recorder
 * guards all three containers.
 */
#include "platform/recorder.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<Recorder*> g_recorder{nullptr};
}

// Scopes must end in reverse order: if the outer ended first, the inner would later put the
// outer's recorder back.
RecorderScope::RecorderScope(Recorder* recorder) : previous_(g_recorder.exchange(recorder)) {}

RecorderScope::~RecorderScope() {
    g_recorder.store(previous_);
}

Recorder* ActiveRecorder() {
    return g_recorder.load();
}

void Recorder::QueueAnswer(Answer answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

void Recorder::QueuePress(int index) {
    std::lock_guard lock(mutex_);
    presses_.push_back(index);
}

std::vector<Event> Recorder::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<Event> Recorder::OfKind(EventKind kind) const {
    std::lock_guard lock(mutex_);
    std::vector<Event> out;
    for (const auto& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

// Takes no lock itself: OfKind locks the mutex, which is not recursive.
std::vector<Event> Recorder::Boxes() const {
    return OfKind(EventKind::Box);
}

// Unused replies go too, so none reaches a later box.
void Recorder::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
    answers_.clear();
    presses_.clear();
}

Answer Recorder::RecordBox(const std::string& caption, const std::string& text,
                           const BoxStyle& style, const std::string& details) {
    std::lock_guard lock(mutex_);
    Answer answer = DefaultAnswer(style);
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    Event e{EventKind::Box, caption, text, style, {}, answer, details, {}, -1};
    events_.push_back(e);
    return answer;
}

int Recorder::RecordOwnBox(const std::string& caption, const std::string& text,
                           const BoxStyle& style, const OwnButtons& buttons,
                           const std::string& details) {
    std::lock_guard lock(mutex_);
    int pressed = buttons.defaultIndex;
    if (!presses_.empty()) {
        // With escapeIndex 2, a queued kEscape returns 2; other values are returned as queued.
        pressed = presses_.front() == kEscape ? buttons.escapeIndex : presses_.front();
        presses_.pop_front();
    }
    // Answer::Ok only fills the field here; the outcome is in pressed.
    Event e{EventKind::Box, caption, text, style, {}, Answer::Ok, details, buttons, pressed};
    events_.push_back(e);
    return pressed;
}

void Recorder::Record(Event event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

}  // namespace platform
