#include "mainwin/window_sink.h"

#include <QTimer>
#include <cstdio>

#include "mainwin/container.h"
#include "platform/message_box.h"
#include "shell/app_state.h"
#include "unzip/editor.h"

namespace mainwin {

namespace {
constexpr int kStatusDelayMs = 15;
}

void ShowMessage(const engine::Message& m) {
    if (m.tone || m.alarm) platform::Beep(1750, 100);
    if (m.alarm) {
        std::fprintf(stderr, "\n%s", m.text.c_str());
        std::fflush(stderr);
        platform::WarningAlarm();
    }
    platform::MessageBox(shell::App.ClientWindow, m.caption, m.text, m.style);
}

void WindowSink::Cleared() {
    RemoveAllRecords();
    shell::App.EntryCount = 0;
}

void WindowSink::Records(std::vector<unzip::EntryRecord> batch) {
    int shown = 0;
    for (const auto& r : batch) shown += r.filtered ? 0 : 1;
    InsertRecords(std::move(batch));
    shell::App.EntryCount += shown;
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
    SetStatusText(status_);
}

void WindowSink::Show(const engine::Message& message) {
    FlushStatus();
    ShowMessage(message);
}

void WindowSink::OpenInEditor(const std::string& path) {
    unzip::StartEditor(shell::App.EditorPath, path);
}

void WindowSink::Done(const engine::JobResult& result) {
    FlushStatus();
    if (onDone_) onDone_(result);
}

}  // namespace mainwin
