#include "mainwin/window_jobs.h"

#include <memory>

#include "engine/encryption_job.h"
#include "engine/extract_job.h"
#include "engine/open_job.h"
#include "engine/run_owner.h"
#include "engine/view_job.h"
#include "look/error_box.h"
#include "mainwin/client_window.h"
#include "mainwin/code_page_menu.h"
#include "mainwin/container.h"
#include "mainwin/find_bar.h"
#include "mainwin/recall.h"
#include "mainwin/titles.h"
#include "mainwin/window_sink.h"
#include "mainwin/work_folder.h"
#include "unzip/editor.h"

namespace mainwin {

WindowJobs::WindowJobs(ClientWindow& window)
    : window_(window), runs_(new engine::RunOwner(&window)) {
    // The busy mark and the disabled container are the window's view of "a job runs".
    runs_->onBusyChanged = [this](bool busy) {
        window_.SetBusy(busy);
        EnableContainer(window_.Container(), !busy);
    };
}

WindowJobs::~WindowJobs() {
    runs_->onBusyChanged = nullptr;
    runs_->Shutdown();
}

bool WindowJobs::Running() const {
    return runs_->Busy();
}

bool WindowJobs::Start(std::unique_ptr<engine::Job> job,
                       std::function<void(const engine::JobResult&)> done) {
    return runs_->Start(std::move(job), std::make_unique<WindowSink>(window_, std::move(done)));
}

bool WindowJobs::StartJob(std::unique_ptr<engine::Job> job,
                          std::function<void(const engine::JobResult&)> done) {
    return Start(std::move(job), [this, done = std::move(done)](const engine::JobResult& r) {
        if (done) done(r);
        AfterJob();
    });
}

void WindowJobs::AfterJob() {
    FocusMemberList(window_.Container());
    if (relistPending_ && !Running()) {
        relistPending_ = false;
        const std::string shown = window_.Archive().ArchivePath;
        if (!shown.empty()) StartOpenJob(shown, false);
    }
}

bool WindowJobs::StartOpenJob(const std::string& path, bool readComment) {
    state::ArchiveState& archive = window_.Archive();
    const std::string& workDir = window_.Paths().WorkDir;
    engine::OpenInput in;
    in.archivePath = path;
    in.listingMode = window_.Settings().ListingMode;
    in.readComment = readComment;
    archive.CommentFile = workDir + "Archive_Comment";
    in.commentFile = archive.CommentFile;
    in.totalsFile = workDir + "header.lst";
    UseRememberedCodePage(window_, path);
    return Start(std::make_unique<engine::OpenJob>(std::move(in)),
                 [this, path](const engine::JobResult& r) {
                     // A refused archive leaves the one shown before, in its own page.
                     if (!r.ok) UseRememberedCodePage(window_, window_.Archive().ArchivePath);
                     if (r.ok) {
                         // Another archive: the last one's password goes.
                         if (path != window_.Archive().ArchivePath)
                             window_.Archive().Password.Forget();
                         window_.Archive().ArchivePath = path;
                         window_.Archive().EntryCount = r.entries;
                         if (!r.totals.empty()) window_.Archive().TotalsText = r.totals;
                         InvalidateDetails(window_.Container());
                         ClearFirstSelection(window_.Container());
                         SetArchiveTitle(window_.Frame(), path);
                         window_.Recall().Add(path);
                     }
                     AfterJob();
                 });
}

void WindowJobs::StartEncryptionCheck(std::function<void(bool encrypted)> then) {
    // The container's current order decides, hidden folder records included; while a find
    // hides members, the first of those shown and selected.
    FileContainer* fc = window_.Container();
    const std::optional<EntryRecord> first =
        window_.Find().Active() ? FirstShownRecord(fc) : FirstRecord(fc);
    if (!first || !EnsureWorkDir(&window_, window_.Paths())) {
        then(false);
        return;
    }
    state::ArchiveState& archive = window_.Archive();
    archive.PasswordListFile = window_.Paths().WorkDir + "passwd.lst";
    engine::EncryptionInput in{archive.ArchivePath, first->MemberPath(), archive.PasswordListFile};
    if (!Start(std::make_unique<engine::EncryptionJob>(std::move(in)),
               [this, then](const engine::JobResult& r) {
                   if (!r.stopped) then(r.encrypted);
                   FocusMemberList(window_.Container());
               }))
        then(false);
}

void WindowJobs::StartView() {
    const std::vector<EntryRecord> selected = SelectedRecords(window_.Container());
    if (selected.empty() || !EnsureWorkDir(&window_, window_.Paths())) return;
    const state::ArchiveState& archive = window_.Archive();
    engine::ViewInput in{archive.ArchivePath, selected.front().MemberPath(),
                         window_.Paths().WorkDir + "view/", CurrentCodePage(*window_.Container()),
                         archive.Password.For(archive.ArchivePath)};
    Start(std::make_unique<engine::ViewJob>(std::move(in)), [this](const engine::JobResult& r) {
        if (!r.stopped && !r.viewCopy.empty()) {
            window_.Archive().ViewCopyPath = r.viewCopy;
            unzip::StartEditor(window_.Settings().EditorPath, r.viewCopy);
        }
        AfterJob();
    });
}

bool WindowJobs::StartExtraction(bool selectedOnly) {
    const state::ArchiveState& archive = window_.Archive();
    const state::Settings& settings = window_.Settings();
    engine::ExtractInput in;
    in.archivePath = archive.ArchivePath;
    in.destination = archive.ExtractTarget;
    in.overwrite = settings.ExtractOptions[state::kOverwrite] != 0;
    in.folderNames = settings.ExtractOptions[state::kFolderNames] != 0;
    in.all = !selectedOnly;
    in.members = MemberPaths(window_.Container(), selectedOnly);
    in.viewCopy = archive.ViewCopyPath;
    in.codePage = CurrentCodePage(*window_.Container());
    in.password = archive.Password.For(archive.ArchivePath);
    return Start(std::make_unique<engine::ExtractJob>(std::move(in)),
                 [this](const engine::JobResult&) { AfterJob(); });
}

void WindowJobs::StartChosenExtraction(const dialogs::ExtractChoice& choice) {
    if (!choice.accepted) return;
    window_.Archive().ExtractTarget = choice.target;
    // Check-out strips ExtractTarget of its trailing separator; the status line then names
    // the folder as the file manager shows it.
    if (choice.checkOut) dialogs::CheckOutFolder(&window_, window_.Archive().ExtractTarget);
    if (!StartExtraction(choice.selectedOnly)) {
        look::ShowError(&window_, choice.selectedOnly ? "\nExtract selected thread!\n "
                                                      : "\nExtract all thread!");
    }
}

void WindowJobs::Stop() {
    if (Running()) runs_->Stop();
}

void WindowJobs::RelistInNewMode() {
    if (Running()) {
        relistPending_ = true;
        // A listing in the old mode is of no use any more.
        if (runs_->ListingRuns()) runs_->Stop();
        return;
    }
    const state::ArchiveState& archive = window_.Archive();
    if (archive.EntryCount != 0 && !archive.ArchivePath.empty())
        StartOpenJob(archive.ArchivePath, false);
}

}  // namespace mainwin
