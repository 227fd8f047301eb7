/*
 * Fills the input of each archive job from the window's state, hands it to the one run owner and
 * applies the result in a callback when the job ends. An open that succeeds replaces the shown
 * archive's state; an accepted repair offer leads from that open to a repair and on to an open of
 * the copy. offerTaken_ and repairedFrom_ carry what one callback must know from an earlier step,
 * and relistPending_ holds a listing back until no job runs. The callbacks end in AfterJob, except
 * the encryption check's, which only gives the focus back.
 */
#include "mainwin/window_jobs.h"

#include <QCoreApplication>
#include <memory>
#include <utility>

#include "desktop/box_style.h"
#include "desktop/message_box.h"
#include "engine/encryption_job.h"
#include "engine/extract_job.h"
#include "engine/open_job.h"
#include "engine/repair_job.h"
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
#include "util/numbers.h"
#include "util/paths.h"
#include "util/text.h"
#include "util/translation.h"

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
    // The run owner is a child of the window and is not deleted here. Its handler captures `this`,
    // so it is cleared first: nothing that Shutdown sets off can then reach busyChanged_ or the
    // container through it.
    runs_->onBusyChanged = nullptr;
    runs_->Shutdown();
}

bool WindowJobs::Running() const {
    return runs_->Busy();
}

bool WindowJobs::Start(std::unique_ptr<engine::Job> job,
                       std::function<void(const engine::JobResult&)> done) {
    auto sink = std::make_unique<WindowSink>(parts_, archive_, settings_, std::move(done));
    // The open's callback takes offerTaken_ and clears it, so an offer has to be noted here before
    // that callback runs.
    sink->SetOfferTaken([this](engine::Offer offer) { offerTaken_ = offer; });
    return runs_->Start(std::move(job), std::move(sink));
}

bool WindowJobs::StartJob(std::unique_ptr<engine::Job> job,
                          std::function<void(const engine::JobResult&)> done) {
    // `done` goes before AfterJob: if it starts a job of its own, Running() is true there and a
    // waiting relisting keeps waiting.
    return Start(std::move(job), [this, done = std::move(done)](const engine::JobResult& r) {
        if (done) done(r);
        AfterJob();
    });
}

void WindowJobs::AfterJob() {
    FocusMemberList(parts_.container);
    if (relistPending_ && !Running()) {
        // Cleared before the open starts, because that open's callback comes back to AfterJob and
        // would list the archive again without end if the flag were still set.
        relistPending_ = false;
        const std::string shown = archive_.ArchivePath;
        // The comment is not read for a relisting; with no archive shown, the request is simply
        // dropped.
        if (!shown.empty()) StartOpenJob(shown, false);
    }
}

bool WindowJobs::StartOpenJob(const std::string& path, bool readComment) {
    const std::string& workDir = paths_.WorkDir;
    engine::OpenInput in;
    in.archivePath = path;
    in.listingMode = settings_.ListingMode;
    in.readComment = readComment;
    // File names are appended to WorkDir directly, here and in the other jobs, so it must end with
    // its separator.
    archive_.CommentFile = workDir + "Archive_Comment";
    in.commentFile = archive_.CommentFile;
    in.totalsFile = workDir + "header.lst";
    in.progressEvery = progressEvery_;
    // The page for `path` is set before the job starts. If the result is not ok, the callback sets
    // the page for ArchivePath again, which still names the archive shown before.
    UseRememberedCodePage(*parts_.container, settings_.CodePages, settings_.RecallList, path);
    return Start(std::make_unique<engine::OpenJob>(std::move(in)),
                 [this, path](const engine::JobResult& r) {
                     // Both members are read and emptied at once, whether or not the open
                     // succeeded, so an offer or a repair's origin cannot be applied to a later
                     // open.
                     const engine::Offer offer = std::exchange(offerTaken_, engine::Offer::None);
                     const std::string repairedFrom = std::exchange(repairedFrom_, {});
                     // A refused archive leaves the one shown before, in its own page.
                     if (!r.ok)
                         UseRememberedCodePage(*parts_.container, settings_.CodePages,
                                               settings_.RecallList, archive_.ArchivePath);
                     // The shown archive's path, count, layout and title change only here, so a
                     // failed or refused open leaves them as they were.
                     if (r.ok) {
                         // Another archive: the last one's password goes.
                         if (path != archive_.ArchivePath) archive_.Password.Forget();
                         // Set after the comparison above, which needs the old path. Listing the
                         // same path again therefore keeps the password, while going from a.zip to
                         // b.zip forgets it.
                         archive_.ArchivePath = path;
                         archive_.EntryCount = r.entries;
                         layout_ = r.layout;
                         if (!r.totals.empty()) archive_.TotalsText = r.totals;
                         InvalidateDetails(parts_.container);
                         ClearFirstSelection(parts_.container);
                         SetArchiveTitle(parts_.owner->window(), path);
                         recall_.Add(path);
                         if (!repairedFrom.empty())
                             ShowRecovered(parts_.owner, repairedFrom, path, r.entries);
                     }
                     // The repair goes first; a relisting that waits follows it.
                     if (offer == engine::Offer::RepairCopy && !r.stopped) OfferRepair(path);
                     AfterJob();
                 });
}

void WindowJobs::OfferRepair(const std::string& path) {
    // Without a working folder there is no repair; the open's callback still goes on to AfterJob.
    if (!EnsureWorkDir(parts_.owner, paths_)) return;
    engine::RepairInput in;
    in.work = engine::RepairWork::Repair;
    in.archivePath = path;
    in.copyPath = engine::RepairedCopyPath(path, paths_.WorkDir);
    StartRepair(std::move(in));
}

bool WindowJobs::StartRepair(engine::RepairInput in,
                             std::function<void(const std::string& copy)> open) {
    // The callback needs these two values, but `in` is moved into the job below, so they are
    // copied out first.
    const bool repair = in.work == engine::RepairWork::Repair;
    const std::string from = in.archivePath;
    // A copy in the working folder goes with it; one beside the archive is the user's.
    if (util::PathFolder(in.copyPath) == paths_.WorkDir) archive_.MadeCopies.push_back(in.copyPath);
    return Start(std::make_unique<engine::RepairJob>(std::move(in)),
                 [this, repair, from, open = std::move(open)](const engine::JobResult& r) {
                     // Opens the copy only when the job succeeded and named one.
                     if (r.ok && !r.madeCopy.empty()) {
                         // Set before the copy is opened, since that open's callback takes it to
                         // decide on the recovered-members box. Other work than Repair leaves it
                         // empty, so its copy opens without the box.
                         if (repair) repairedFrom_ = from;
                         if (open)
                             open(r.madeCopy);
                         else
                             StartOpenJob(r.madeCopy, archive_.CommentOnOpen != 0);
                     }
                     AfterJob();
                 });
}

// A negative count is shown as 0: cast to uint32_t unchanged, -1 would read as 4294967295.
void ShowRecovered(QWidget* owner, const std::string& original, const std::string& copy,
                   int members) {
    //: A box's text after a repaired copy opened; %1 is the damaged archive, %2 the number
    //: of members zip recovered, %3 the copy's path.
    const std::string text = util::Fill(
        QCoreApplication::translate("WindowJobs",
                                    "\nRepaired a copy of:\n\"%1\"\n\n %2 members recovered "
                                    "into:\n\"%3\"\n "),
        {original, util::FormatCount(static_cast<uint32_t>(members < 0 ? 0 : members)), copy});
    desktop::MessageBox(owner, util::ProgramName, text, desktop::kNoticeBox);
}

// `then` may run before this function returns: it gets false at once when there is no record, no
// working folder or no start. Otherwise it gets the job's answer later, and if the job was stopped
// it is not called at all, so callers must not count on a reply.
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
    // The callback holds a copy of `then`, not a moved one, because the fallback after a refused
    // start still calls it.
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
    // Layout and index go in together or not at all; with no places found, the job has just the
    // member's path to go by.
    if (!places.index.empty()) {
        in.layout = std::move(places.layout);
        in.memberIndex = places.index.front();
    }
    in.progressEvery = progressEvery_;
    Start(std::make_unique<engine::ViewJob>(std::move(in)), [this](const engine::JobResult& r) {
        if (!r.stopped && !r.viewCopy.empty()) {
            // Kept beyond this job: StartExtraction passes the path on as its viewCopy. A stopped
            // view, or one without a copy, leaves the earlier path and opens no editor.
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
    // With the progress display off, a null layout is passed in place of the listed one. The byte
    // total and the members come from the same call, so they describe one selection.
    ExtractMembers taken =
        MembersToExtract(parts_.container, selectedOnly, progressShown_ ? layout_ : nullptr);
    in.members = std::move(taken.members);
    in.layout = std::move(taken.places.layout);
    in.memberIndex = std::move(taken.places.index);
    in.work = MemberWork(parts_.container);
    in.progressEvery = progressEvery_;
    in.bytes = taken.bytes;
    in.viewCopy = archive_.ViewCopyPath;
    in.codePage = CurrentCodePage(*parts_.container);
    in.password = archive_.Password.For(archive_.ArchivePath);
    return Start(std::make_unique<engine::ExtractJob>(std::move(in)),
                 [this](const engine::JobResult&) { AfterJob(); });
}

void WindowJobs::StartChosenExtraction(const dialogs::ExtractChoice& choice) {
    if (!choice.accepted) return;
    // StartExtraction takes its destination from ExtractTarget, so the chosen folder, and any
    // change CheckOutFolder makes to it, must be in place before the start.
    archive_.ExtractTarget = choice.target;
    // Check-out strips ExtractTarget of its trailing separator; the status line then names
    // the folder as the file manager shows it.
    if (choice.checkOut) dialogs::CheckOutFolder(parts_.owner, archive_.ExtractTarget);
    // False means the job never started, so no callback will follow and the error has to be shown
    // here.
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
        // Set before Stop, so the flag is there whenever the ending job's callback reaches
        // AfterJob. An extraction is left to finish and the relisting follows it. If A is shown
        // while B is being opened, and B's open ends without success, A is listed again, as
        // ArchivePath still names it.
        relistPending_ = true;
        // A listing in the old mode is of no use any more.
        if (runs_->ListingRuns()) runs_->Stop();
        return;
    }
    // When idle, the relisting starts at once, unless no archive is shown or the one shown has no
    // entries.
    if (archive_.EntryCount != 0 && !archive_.ArchivePath.empty())
        StartOpenJob(archive_.ArchivePath, false);
}

}  // namespace mainwin
