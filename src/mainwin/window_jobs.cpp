#include "mainwin/window_jobs.h"

#include <QCoreApplication>
#include <memory>

#include "engine/encryption_job.h"
#include "engine/extract_job.h"
#include "engine/open_job.h"
#include "engine/run_owner.h"
#include "engine/view_job.h"
#include "look/error_box.h"
#include "mainwin/code_page_menu.h"
#include "mainwin/container.h"
#include "mainwin/find_bar.h"
#include "mainwin/recall.h"
#include "mainwin/titles.h"
#include "mainwin/window_sink.h"
#include "mainwin/work_folder.h"
#include "unzip/editor.h"
#include "util/display_text.h"

namespace mainwin {

WindowJobs::WindowJobs(const WindowParts& parts, state::ArchiveState& archive,
                       state::Settings& settings, state::StartPaths& paths, RecallMenu& recall,
                       const FindBar& find, std::function<void(bool busy)> busyChanged)
    : parts_(parts),
      archive_(archive),
      settings_(settings),
      paths_(paths),
      recall_(recall),
      find_(find),
      busyChanged_(std::move(busyChanged)),
      runs_(new engine::RunOwner(parts.owner)) {
    // The busy mark and the disabled container are the window's view of "a job runs".
    runs_->onBusyChanged = [this](bool busy) {
        if (busyChanged_) busyChanged_(busy);
        EnableContainer(parts_.container, !busy);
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
    return runs_->Start(std::move(job),
                        std::make_unique<WindowSink>(parts_, archive_, settings_, std::move(done)));
}

bool WindowJobs::StartJob(std::unique_ptr<engine::Job> job,
                          std::function<void(const engine::JobResult&)> done) {
    return Start(std::move(job), [this, done = std::move(done)](const engine::JobResult& r) {
        if (done) done(r);
        AfterJob();
    });
}

void WindowJobs::AfterJob() {
    FocusMemberList(parts_.container);
    if (relistPending_ && !Running()) {
        relistPending_ = false;
        const std::string shown = archive_.ArchivePath;
        if (!shown.empty()) StartOpenJob(shown, false);
    }
}

bool WindowJobs::StartOpenJob(const std::string& path, bool readComment) {
    const std::string& workDir = paths_.WorkDir;
    engine::OpenInput in;
    in.archivePath = path;
    in.listingMode = settings_.ListingMode;
    in.readComment = readComment;
    archive_.CommentFile = workDir + "Archive_Comment";
    in.commentFile = archive_.CommentFile;
    in.totalsFile = workDir + "header.lst";
    in.progressEvery = progressEvery_;
    UseRememberedCodePage(*parts_.container, settings_.CodePages, settings_.RecallList, path);
    return Start(std::make_unique<engine::OpenJob>(std::move(in)),
                 [this, path](const engine::JobResult& r) {
                     // A refused archive leaves the one shown before, in its own page.
                     if (!r.ok)
                         UseRememberedCodePage(*parts_.container, settings_.CodePages,
                                               settings_.RecallList, archive_.ArchivePath);
                     if (r.ok) {
                         // Another archive: the last one's password goes.
                         if (path != archive_.ArchivePath) archive_.Password.Forget();
                         archive_.ArchivePath = path;
                         archive_.EntryCount = r.entries;
                         layout_ = r.layout;
                         if (!r.totals.empty()) archive_.TotalsText = r.totals;
                         InvalidateDetails(parts_.container);
                         ClearFirstSelection(parts_.container);
                         SetArchiveTitle(parts_.owner->window(), path);
                         recall_.Add(path);
                     }
                     AfterJob();
                 });
}

void WindowJobs::StartEncryptionCheck(std::function<void(bool encrypted)> then) {
    // The container's current order decides, hidden folder records included; while a find
    // hides members, the first of those shown and selected.
    FileContainer* fc = parts_.container;
    const std::optional<EntryRecord> first =
        find_.Active() ? FirstShownRecord(fc) : FirstRecord(fc);
    if (!first || !EnsureWorkDir(parts_.owner, paths_)) {
        then(false);
        return;
    }
    archive_.PasswordListFile = paths_.WorkDir + "passwd.lst";
    engine::EncryptionInput in{archive_.ArchivePath, first->MemberPath(),
                               archive_.PasswordListFile};
    if (!Start(std::make_unique<engine::EncryptionJob>(std::move(in)),
               [this, then](const engine::JobResult& r) {
                   if (!r.stopped) then(r.encrypted);
                   FocusMemberList(parts_.container);
               }))
        then(false);
}

void WindowJobs::StartView() {
    const std::vector<EntryRecord> selected = SelectedRecords(parts_.container);
    if (selected.empty() || !EnsureWorkDir(parts_.owner, paths_)) return;
    engine::ViewInput in;
    in.archivePath = archive_.ArchivePath;
    in.memberPath = selected.front().MemberPath();
    in.viewFolder = paths_.WorkDir + "view/";
    in.codePage = CurrentCodePage(*parts_.container);
    in.password = archive_.Password.For(archive_.ArchivePath);
    // The view's member is the first selected one.
    MemberPlaces places = PlacesOf(parts_.container, true, layout_);
    if (!places.index.empty()) {
        in.layout = std::move(places.layout);
        in.memberIndex = places.index.front();
    }
    in.progressEvery = progressEvery_;
    Start(std::make_unique<engine::ViewJob>(std::move(in)), [this](const engine::JobResult& r) {
        if (!r.stopped && !r.viewCopy.empty()) {
            archive_.ViewCopyPath = r.viewCopy;
            unzip::StartEditor(settings_.EditorPath, r.viewCopy);
        }
        AfterJob();
    });
}

bool WindowJobs::StartExtraction(bool selectedOnly) {
    engine::ExtractInput in;
    in.archivePath = archive_.ArchivePath;
    in.destination = archive_.ExtractTarget;
    in.overwrite = settings_.ExtractOptions[state::kOverwrite] != 0;
    in.folderNames = settings_.ExtractOptions[state::kFolderNames] != 0;
    in.all = !selectedOnly;
    in.members = MemberPaths(parts_.container, selectedOnly);
    if (progressShown_) {
        MemberPlaces places = PlacesOf(parts_.container, selectedOnly, layout_);
        in.layout = std::move(places.layout);
        in.memberIndex = std::move(places.index);
    }
    in.progressEvery = progressEvery_;
    in.viewCopy = archive_.ViewCopyPath;
    in.codePage = CurrentCodePage(*parts_.container);
    in.password = archive_.Password.For(archive_.ArchivePath);
    return Start(std::make_unique<engine::ExtractJob>(std::move(in)),
                 [this](const engine::JobResult&) { AfterJob(); });
}

void WindowJobs::StartChosenExtraction(const dialogs::ExtractChoice& choice) {
    if (!choice.accepted) return;
    archive_.ExtractTarget = choice.target;
    // Check-out strips ExtractTarget of its trailing separator; the status line then names
    // the folder as the file manager shows it.
    if (choice.checkOut) dialogs::CheckOutFolder(parts_.owner, archive_.ExtractTarget);
    if (!StartExtraction(choice.selectedOnly)) {
        look::ShowError(
            parts_.owner,
            util::BytesOf(
                choice.selectedOnly
                    ? QCoreApplication::translate("WindowJobs", "\nExtract selected thread!\n ")
                    : QCoreApplication::translate("WindowJobs", "\nExtract all thread!")));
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
    if (archive_.EntryCount != 0 && !archive_.ArchivePath.empty())
        StartOpenJob(archive_.ArchivePath, false);
}

}  // namespace mainwin
