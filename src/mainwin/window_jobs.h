// The window's jobs: what it starts, with copies of what each job reads, and what it does
// when one ends. "Busy" is a question to the one run owner, which the client window owns.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/extract_dialog.h"
#include "engine/job.h"
#include "engine/progress.h"
#include "engine/repair_job.h"
#include "mainwin/window_parts.h"
#include "state/archive_state.h"
#include "state/settings.h"
#include "state/start_paths.h"

namespace engine {
class RunOwner;
}

namespace mainwin {

class FindBar;
class RecallMenu;

class WindowJobs {
  public:
    // The jobs of the window of `parts`: they read and change the archive it shows and the
    // settings and paths it was lent, put a listed archive on `recall`, and look at `find`
    // for the records shown. `busyChanged` hears when a job starts and when the last ends.
    WindowJobs(const WindowParts& parts, state::ArchiveState& archive, state::Settings& settings,
               state::StartPaths& paths, RecallMenu& recall, const FindBar& find,
               std::function<void(bool busy)> busyChanged);
    ~WindowJobs();
    WindowJobs(const WindowJobs&) = delete;
    WindowJobs& operator=(const WindowJobs&) = delete;

    engine::RunOwner& Runs() { return *runs_; }
    bool Running() const;

    // Listing (the check that UnZip reads the archive), comment and totals of `path`; false
    // when the job cannot start.
    bool StartOpenJob(const std::string& path, bool readComment);
    // Calls `then` with the answer: is the container's first record encrypted?
    void StartEncryptionCheck(std::function<void(bool encrypted)> then);
    // The first selected member, extracted alone and opened in the editor.
    void StartView();
    // Into the archive state's ExtractTarget with the settings' ExtractOptions: false when
    // it cannot start.
    bool StartExtraction(bool selectedOnly);
    // What the Extract dialog chose: the extraction, and the folder opened when asked.
    void StartChosenExtraction(const dialogs::ExtractChoice& choice);
    // A job of another part of the window (the test, a drag out): `done` runs, then what
    // follows every job. False when it cannot start (another job runs).
    bool StartJob(std::unique_ptr<engine::Job> job,
                  std::function<void(const engine::JobResult&)> done);
    // A repaired copy or the joined parts of `in`; once made, `open` gets the copy (without
    // one, the copy is listed at once). False when it cannot start.
    bool StartRepair(engine::RepairInput in,
                     std::function<void(const std::string& copy)> open = {});
    // How often a job's progress bar moves (tests make it move faster).
    std::chrono::milliseconds ProgressEvery() const { return progressEvery_; }
    void SetProgressEvery(std::chrono::milliseconds every) { progressEvery_ = every; }
    // Off: extractions show no bar, only the status line's count (the benchmark's figures
    // without it).
    void SetProgressShown(bool shown) { progressShown_ = shown; }
    // Where the listed archive's members lie, in the order listed (null before an open).
    std::shared_ptr<const unzip::MemberLayout> Layout() const { return layout_; }
    // Escape: the running listing or extraction stops; what it did stays.
    void Stop();
    // A new listing mode: lists the shown archive again once no listing runs, stopping one
    // that does.
    void RelistInNewMode();

  private:
    bool Start(std::unique_ptr<engine::Job> job,
               std::function<void(const engine::JobResult&)> done);
    void AfterJob();
    // The box's offer taken: a repaired copy of `path`.
    void OfferRepair(const std::string& path);

    WindowParts parts_;
    state::ArchiveState& archive_;
    state::Settings& settings_;
    state::StartPaths& paths_;
    RecallMenu& recall_;
    const FindBar& find_;
    std::function<void(bool busy)> busyChanged_;
    engine::RunOwner* runs_;  // a child of the window
    // A mode change that arrived while a job ran: the archive is listed again afterwards.
    bool relistPending_ = false;
    // The offer of a box the user took while a job ran: it follows the job.
    engine::Offer offerTaken_ = engine::Offer::None;
    // The archive whose repaired copy is being opened: its count is shown then.
    std::string repairedFrom_;
    std::chrono::milliseconds progressEvery_ = engine::ProgressMeter::kEvery;
    bool progressShown_ = true;
    // Where the listed archive's members lie, from its open.
    std::shared_ptr<const unzip::MemberLayout> layout_;
};

// The box after a repaired copy opened: how many members zip recovered, and where.
void ShowRecovered(QWidget* owner, const std::string& original, const std::string& copy,
                   int members);

}  // namespace mainwin
