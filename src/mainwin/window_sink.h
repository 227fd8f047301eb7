// The window's side of a job: records into the container, texts into the status line,
// boxes and tones through the platform, on the GUI thread.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

#include "desktop/box_style.h"
#include "engine/job.h"
#include "mainwin/window_parts.h"
#include "state/archive_state.h"
#include "state/settings.h"

namespace mainwin {

class WindowSink : public QObject, public engine::JobSink {
  public:
    // Records go into the container of `parts` and are counted in `archive`; the editor is
    // the one `settings` name when the job asks for it.
    WindowSink(const WindowParts& parts, state::ArchiveState& archive,
               const state::Settings& settings,
               std::function<void(const engine::JobResult&)> onDone)
        : parts_(parts), archive_(archive), settings_(settings), onDone_(std::move(onDone)) {}

    void Cleared() override;
    void Records(unzip::RecordBatch batch) override;
    void Status(const std::string& text) override;
    void Show(const engine::Message& message) override;
    void OpenInEditor(const std::string& path) override;
    std::optional<std::string> AskPassword(const engine::PasswordRequest& request) override;
    int AskChoice(const engine::Message& message, const desktop::OwnButtons& buttons) override;
    void Progress(const engine::ProgressReading& reading) override;
    void Done(const engine::JobResult& result) override;

    // Hears the offer of a box whose extra button the user pressed.
    void SetOfferTaken(std::function<void(engine::Offer)> taken) { offerTaken_ = std::move(taken); }

  private:
    // Status texts come faster than anyone reads; the line is redrawn at most every few ms.
    void FlushStatus();
    // Records go into the container at most every so often: each insertion lays out and
    // repaints the member list, which costs more than the records themselves.
    void FlushRecords();
    WindowParts parts_;
    state::ArchiveState& archive_;
    const state::Settings& settings_;
    std::function<void(const engine::JobResult&)> onDone_;
    std::function<void(engine::Offer)> offerTaken_;
    std::string status_;
    bool statusPending_ = false;
    // Batches waiting to join the list, as they came: they are never copied into one.
    std::vector<unzip::RecordBatch> records_;
    size_t recordsWaiting_ = 0;
    bool recordsPending_ = false;
    bool anyRecords_ = false;
};

// The box style of a message of this severity.
desktop::BoxStyle BoxStyleOf(engine::Severity severity);
// Shows a job's message as the user sees it: tones, a copy on standard error, the box
// owned by `owner`, with the button of its offer; true when that button was pressed.
bool ShowMessage(QWidget* owner, const engine::Message& message);
// The label of the button that takes `offer` ("Repair a copy"); empty for none.
std::string OfferLabel(engine::Offer offer);

}  // namespace mainwin
