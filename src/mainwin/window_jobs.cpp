#include "mainwin/window_jobs.h"

#include <memory>

#include "desktop/message_box.h"
#include "engine/encryption_job.h"
#include "engine/extract_job.h"
#include "engine/open_job.h"
#include "engine/run_owner.h"
#include "engine/view_job.h"
#include "look/error_box.h"
#include "mainwin/archive_password.h"
#include "mainwin/container.h"
#include "mainwin/recall.h"
#include "mainwin/titles.h"
#include "mainwin/window_sink.h"
#include "state/app_state.h"
#include "state/workdir.h"
#include "unzip/editor.h"

using state::App;

namespace mainwin {

namespace {

engine::RunOwner* g_runs = nullptr;
// A mode change that arrived while a job ran: the archive is listed again afterwards.
bool g_relistPending = false;

bool Start(std::unique_ptr<engine::Job> job, std::function<void(const engine::JobResult&)> done) {
    return g_runs && g_runs->Start(std::move(job), std::make_unique<WindowSink>(std::move(done)));
}

void AfterJob() {
    FocusMemberList();
    if (g_relistPending && !JobRunning()) {
        g_relistPending = false;
        if (!App.ArchivePath.empty()) StartOpenJob(App.ArchivePath, false);
    }
}

}  // namespace

engine::RunOwner& Runs() {
    return *g_runs;
}

void SetRuns(engine::RunOwner* owner) {
    g_runs = owner;
    g_relistPending = false;
    if (owner == nullptr) return;
    // BusyFlag and the disabled container are the window's view of "a job runs".
    owner->onBusyChanged = [](bool busy) {
        App.BusyFlag = busy ? 1 : 0;
        EnableContainer(!busy);
    };
}

bool JobRunning() {
    return g_runs && g_runs->Busy();
}

bool StartOpenJob(const std::string& path, bool readComment) {
    engine::OpenInput in;
    in.archivePath = path;
    in.listingMode = App.ListingMode;
    in.readComment = readComment;
    App.CommentFile = App.WorkDir + "Archive_Comment";
    in.commentFile = App.CommentFile;
    in.totalsFile = App.WorkDir + "header.lst";
    return Start(std::make_unique<engine::OpenJob>(std::move(in)),
                 [path](const engine::JobResult& r) {
                     if (r.ok) {
                         // Another archive: the last one's password goes.
                         if (path != App.ArchivePath) ForgetPassword();
                         App.ArchivePath = path;
                         App.EntryCount = r.entries;
                         if (!r.totals.empty()) App.TotalsText = r.totals;
                         InvalidateDetails();
                         ClearFirstSelection();
                         SetArchiveTitle(path);
                         AddRecall(path);
                     }
                     AfterJob();
                 });
}

void StartEncryptionCheck(std::function<void(bool encrypted)> then) {
    // The container's current order decides, hidden folder records included.
    const std::optional<EntryRecord> first = FirstRecord();
    if (!first || !state::EnsureWorkDir()) {
        then(false);
        return;
    }
    App.PasswordListFile = App.WorkDir + "passwd.lst";
    engine::EncryptionInput in{App.ArchivePath, first->MemberPath(), App.PasswordListFile};
    if (!Start(std::make_unique<engine::EncryptionJob>(std::move(in)),
               [then](const engine::JobResult& r) {
                   if (!r.stopped) then(r.encrypted);
                   FocusMemberList();
               }))
        then(false);
}

void StartView() {
    const std::vector<EntryRecord> selected = SelectedRecords();
    if (selected.empty() || !state::EnsureWorkDir()) return;
    engine::ViewInput in{App.ArchivePath, selected.front().MemberPath(), App.WorkDir + "view/",
                         KnownPassword(App.ArchivePath)};
    Start(std::make_unique<engine::ViewJob>(std::move(in)), [](const engine::JobResult& r) {
        if (!r.stopped && !r.viewCopy.empty()) {
            App.ViewCopyPath = r.viewCopy;
            unzip::StartEditor(App.EditorPath, App.ViewCopyPath);
        }
        AfterJob();
    });
}

bool StartExtraction(bool selectedOnly) {
    engine::ExtractInput in;
    in.archivePath = App.ArchivePath;
    in.destination = App.ExtractTarget;
    in.overwrite = App.ExtractOptions[state::kOverwrite] != 0;
    in.folderNames = App.ExtractOptions[state::kFolderNames] != 0;
    in.all = !selectedOnly;
    in.members = MemberPaths(selectedOnly);
    in.viewCopy = App.ViewCopyPath;
    in.password = KnownPassword(App.ArchivePath);
    App.ExtractCount = 0;
    return Start(std::make_unique<engine::ExtractJob>(std::move(in)),
                 [](const engine::JobResult& r) {
                     App.ExtractCount = r.extracted;
                     AfterJob();
                 });
}

void StartChosenExtraction(const dialogs::ExtractChoice& choice) {
    if (!choice.accepted) return;
    // Check-out strips ExtractTarget of its trailing separator; the status line then names
    // the folder as the file manager shows it.
    if (choice.checkOut) dialogs::CheckOutFolder(App.ExtractTarget);
    if (!StartExtraction(choice.selectedOnly)) {
        look::ShowError(App.ClientWindow, choice.selectedOnly ? "\nExtract selected thread!\n "
                                                              : "\nExtract all thread!");
    }
}

void StopJob() {
    if (JobRunning()) g_runs->Stop();
}

void RelistInNewMode() {
    if (JobRunning()) {
        g_relistPending = true;
        // A listing in the old mode is of no use any more.
        if (g_runs->ListingRuns()) g_runs->Stop();
        return;
    }
    if (App.EntryCount != 0 && !App.ArchivePath.empty()) StartOpenJob(App.ArchivePath, false);
}

}  // namespace mainwin
