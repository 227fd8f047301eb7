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
// Every insertion lays the list out and paints it and its scroll bar again, which at a
// million records cost more than the records themselves: while a listing streams in, its
// records join the list a few times a second.
constexpr int kRecordsDelayMs = 250;
// More records than this go in at once, so no insertion holds the GUI thread for long.
constexpr size_t kRecordsAtOnce = 100000;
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
    recordsWaiting_ = 0;
    RemoveAllRecords(parts_.container);
    archive_.EntryCount = 0;
}

void WindowSink::Records(unzip::RecordBatch batch) {
    recordsWaiting_ += batch.records.size();
    records_.push_back(std::move(batch));
    // The first rows show at once; the rest join them in a few larger steps.
    if (!anyRecords_ || recordsWaiting_ >= kRecordsAtOnce) {
        FlushRecords();
        return;
    }
    if (recordsPending_) return;
    recordsPending_ = true;
    QTimer::singleShot(kRecordsDelayMs, this, [this] { FlushRecords(); });
}

void WindowSink::FlushRecords() {
    recordsPending_ = false;
    if (records_.empty()) return;
    anyRecords_ = true;
    int shown = 0;
    for (const unzip::RecordBatch& batch : records_)
        for (const auto& r : batch.records) shown += r.Hidden() ? 0 : 1;
    InsertRecords(parts_.container, std::move(records_));
    records_ = {};
    recordsWaiting_ = 0;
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
