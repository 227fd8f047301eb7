#include "mainwin/window_sink.h"

#include <QTimer>
#include <cstdio>

#include "desktop/box_style.h"
#include "desktop/message_box.h"
#include "mainwin/archive_password.h"
#include "mainwin/code_page_menu.h"
#include "mainwin/container.h"
#include "mainwin/progress_bar.h"
#include "unzip/editor.h"
#include "util/display_text.h"
#include "util/translation.h"

namespace mainwin {

namespace {
constexpr int kStatusDelayMs = 15;
constexpr int kRecordsDelayMs = 100;
// More records than this go in at once, so no insertion holds the GUI thread for long.
constexpr size_t kRecordsAtOnce = 10000;
}  // namespace

desktop::BoxStyle BoxStyleOf(engine::Severity severity) {
    switch (severity) {
        case engine::Severity::Notice:
            return desktop::kNoticeBox;
        case engine::Severity::Error:
            break;
    }
    return desktop::kErrorBox;
}

std::string OfferLabel(engine::Offer offer) {
    switch (offer) {
        case engine::Offer::RepairCopy:
            //: The button of a box about a damaged archive: zip makes a repaired copy of it.
            return util::BytesOf(QCoreApplication::translate("WindowSink", "&Repair a copy"));
        case engine::Offer::JoinParts:
            //: The button of a box about one part of a split archive: the parts are joined.
            return util::BytesOf(QCoreApplication::translate("WindowSink", "&Join the parts"));
        case engine::Offer::None:
            break;
    }
    return {};
}

bool ShowMessage(QWidget* owner, const engine::Message& m) {
    if (m.tone || m.alarm) desktop::AlertTone();
    if (m.alarm) {
        std::fprintf(stderr, "\n%s", m.text.c_str());
        std::fflush(stderr);
        desktop::WarningAlarm();
    }
    const std::string action = OfferLabel(m.offer);
    return desktop::MessageBox(owner, m.caption, m.text, BoxStyleOf(m.severity), m.details,
                               action) == desktop::Answer::Action &&
           !action.empty();
}

void WindowSink::Cleared() {
    records_ = {};
    RemoveAllRecords(parts_.container);
    archive_.EntryCount = 0;
}

void WindowSink::Records(unzip::RecordBatch batch) {
    // Records of another listing's bytes go in first, so one batch keeps one block.
    if (!records_.records.empty() && records_.bytes != batch.bytes) FlushRecords();
    if (records_.records.empty()) {
        records_ = std::move(batch);
    } else {
        if (records_.records.capacity() < kRecordsAtOnce) records_.records.reserve(kRecordsAtOnce);
        records_.records.insert(records_.records.end(), batch.records.begin(), batch.records.end());
    }
    // The first rows show at once; the rest join them in a few larger steps.
    if (!anyRecords_ || records_.records.size() >= kRecordsAtOnce) {
        FlushRecords();
        return;
    }
    if (recordsPending_) return;
    recordsPending_ = true;
    QTimer::singleShot(kRecordsDelayMs, this, [this] { FlushRecords(); });
}

void WindowSink::FlushRecords() {
    recordsPending_ = false;
    if (records_.records.empty()) return;
    anyRecords_ = true;
    int shown = 0;
    for (const auto& r : records_.records) shown += r.Hidden() ? 0 : 1;
    InsertRecords(parts_.container, std::move(records_));
    records_ = {};
    archive_.EntryCount += shown;
}

void WindowSink::Status(const std::string& text) {
    status_ = text;
    if (statusPending_) return;
    statusPending_ = true;
    QTimer::singleShot(kStatusDelayMs, this, [this] { FlushStatus(); });
}

void WindowSink::FlushStatus() {
    if (!statusPending_) return;
    statusPending_ = false;
    SetStatusText(parts_.statusLine, status_);
}

void WindowSink::Show(const engine::Message& message) {
    FlushRecords();
    FlushStatus();
    if (ShowMessage(parts_.owner, message) && offerTaken_) offerTaken_(message.offer);
}

void WindowSink::OpenInEditor(const std::string& path) {
    unzip::StartEditor(settings_.EditorPath, path);
}

std::optional<std::string> WindowSink::AskPassword(const engine::PasswordRequest& request) {
    FlushRecords();
    FlushStatus();
    return AnswerPasswordRequest(parts_.owner, archive_, CurrentCodePage(*parts_.container),
                                 request);
}

int WindowSink::AskChoice(const engine::Message& message, const desktop::OwnButtons& buttons) {
    FlushRecords();
    FlushStatus();
    return desktop::MessageBox(parts_.owner, message.caption, message.text, desktop::kChoiceBox,
                               buttons, message.details);
}

void WindowSink::Progress(const engine::ProgressReading& reading) {
    ShowProgress(parts_.progressBar, reading);
}

void WindowSink::Done(const engine::JobResult& result) {
    FlushRecords();
    FlushStatus();
    // Whatever the job last said, its bar goes with it.
    HideProgress(parts_.progressBar);
    if (onDone_) onDone_(result);
}

}  // namespace mainwin
