#include "batch/extract_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include "engine/extract_job.h"
#include "engine/messages.h"
#include "engine/open_job.h"
#include "engine/run_owner.h"
#include "engine/space_check.h"
#include "filetype/identify.h"
#include "platform/files.h"
#include "platform/folder_entries.h"
#include "platform/landing_folder.h"
#include "unzip/entry_record.h"
#include "unzip/runner.h"
#include "util/display_text.h"
#include "util/paths.h"
#include "util/translation.h"

namespace batch {

namespace {

// The reports of a job, passed to the run until its Done, which ends the local loop.
class ForwardingSink : public engine::JobSink {
  public:
    struct Hooks {
        std::function<void(unzip::RecordBatch)> records;
        std::function<void(const engine::Message&)> show;
        std::function<void(const engine::ProgressReading&)> progress;
        std::function<std::optional<std::string>(const engine::PasswordRequest&)> password;
        std::function<void(const engine::JobResult&)> done;
    };
    explicit ForwardingSink(Hooks hooks) : hooks_(std::move(hooks)) {}
    void Records(unzip::RecordBatch batch) override {
        if (hooks_.records) hooks_.records(std::move(batch));
    }
    void Show(const engine::Message& message) override {
        if (hooks_.show) hooks_.show(message);
    }
    void Progress(const engine::ProgressReading& reading) override {
        if (hooks_.progress) hooks_.progress(reading);
    }
    std::optional<std::string> AskPassword(const engine::PasswordRequest& request) override {
        return hooks_.password ? hooks_.password(request) : std::nullopt;
    }
    void Done(const engine::JobResult& result) override { hooks_.done(result); }

  private:
    Hooks hooks_;
};

// Starts the job and waits for its Done in an event loop of its own; false when it could
// not start.
bool RunToEnd(engine::RunOwner& owner, std::unique_ptr<engine::Job> job,
              ForwardingSink::Hooks hooks, engine::JobResult& result) {
    QEventLoop loop;
    bool ended = false;
    hooks.done = [&](const engine::JobResult& r) {
        result = r;
        ended = true;
        loop.quit();
    };
    if (!owner.Start(std::move(job), std::make_unique<ForwardingSink>(std::move(hooks))))
        return false;
    if (!ended) loop.exec();
    return true;
}

// File-system work of the run (making the folders, the moves, the removal after a cancel)
// as a job of the same owner: a million files never hold up the window.
class FolderWork : public engine::Job {
  public:
    explicit FolderWork(std::function<void(engine::JobContext&)> work) : work_(std::move(work)) {}
    engine::JobResult Run(engine::JobContext& context) override {
        work_(context);
        engine::JobResult result;
        result.ok = true;
        return result;
    }

  private:
    std::function<void(engine::JobContext&)> work_;
};

// Runs `work` off this thread and waits; its messages go to the view.
void RunFolderWork(engine::RunOwner& owner, BatchView& view,
                   const std::function<void(engine::JobContext&)>& work) {
    ForwardingSink::Hooks hooks;
    hooks.show = [&](const engine::Message& m) { view.Failed(m); };
    engine::JobResult ignored;
    if (RunToEnd(owner, std::make_unique<FolderWork>(work), hooks, ignored)) return;
    // Without a thread the work is still done, here.
    hooks.done = [](const engine::JobResult&) {};
    ForwardingSink sink(hooks);
    engine::JobContext here(sink);
    work(here);
}

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    std::string here = platform::CanonicalPath(".");
    util::AppendSeparator(here);
    return here + path;
}

// Whether anything, a dangling link too, has this name in the folder.
bool Taken(const std::string& folder, const std::string& name) {
    return platform::PathTaken(folder + "/" + name);
}

engine::Message NotListableMessage(const std::string& archive, int type) {
    const std::string name = filetype::ArchiveTypeShownName(type);
    // The window's own refusal of a file that is no ZIP archive.
    return engine::ErrorMessage(
        util::Fill(
            QCoreApplication::translate("OpenArchive", "File:\n\"%1\"\n is arc type: \"%2\"\n "),
            {archive, !name.empty() ? name
                                    : util::BytesOf(QCoreApplication::translate(
                                          "OpenArchive", "unreadable file"))}),
        true);
}

engine::Message CannotPlaceMessage(const std::string& path, int rc) {
    //: What failed, in a box that goes on with the system's reason; %1 is the file or
    //: folder an extraction could not move to its place.
    return engine::ErrorMessage(unzip::FailedText(
        util::Fill(
            QCoreApplication::translate("batch::Extraction", "Cannot move \"%1\" into place"),
            {path}),
        "2", rc));
}

}  // namespace

ExtractOutcome ExtractArchive(engine::RunOwner& owner, const ExtractRequest& request,
                              BatchView& view) {
    ExtractOutcome outcome;
    view.Begin(request.archive, request.codePage);
    bool cancelled = false;
    view.onCancel = [&] {
        cancelled = true;
        owner.Stop();
    };
    // The archive's end: a cancel while it shows (its failures' box) stops the archives
    // after this one.
    const auto end = [&](ExitStatus status) {
        outcome.status = status;
        view.onCancel = [&] { cancelled = true; };
        view.End(status);
        view.onCancel = nullptr;
        outcome.cancelled = cancelled;
        return outcome;
    };
    const auto finish = [&](ExitStatus status) {
        return end(cancelled ? ExitStatus::NothingDone : status);
    };

    const std::string archive = AbsolutePath(request.archive);
    if (!platform::PathTaken(archive)) {
        // The window's words for a path that names nothing.
        view.Failed(engine::ErrorMessage(util::Fill(
            QCoreApplication::translate("mainwin::ClientWindow", "\nCannot locate:\n \"%1\"\n "),
            {request.archive})));
        return finish(ExitStatus::NothingDone);
    }
    if (const int type = filetype::IdentifyArchive(archive);
        type != filetype::kZip1 && type != filetype::kZip2) {
        view.Failed(NotListableMessage(request.archive, type));
        return finish(ExitStatus::NothingDone);
    }

    // The window's listing: its records give the landing and the size.
    unzip::MemberList members;
    uint64_t bytes = 0;
    engine::TopLevelScan tops;
    // What each member costs to write, for the runs at once.
    std::vector<uint64_t> work;
    engine::OpenInput open;
    open.archivePath = archive;
    open.readComment = false;
    open.commentFile = request.listFolder + "/comment";
    open.totalsFile = request.listFolder + "/header.lst";
    engine::JobResult listed;
    ForwardingSink::Hooks listing;
    listing.records = [&](unzip::RecordBatch batch) {
        for (const unzip::EntryRecord& r : batch.records) {
            members.paths.push_back(r.Path());
            tops.Add(r.Path());
            bytes += r.length;
            work.push_back(std::max(r.length, r.size));
        }
        members.bytes.push_back(std::move(batch.bytes));
    };
    listing.show = [&](const engine::Message& m) { view.Failed(m); };
    if (!RunToEnd(owner, std::make_unique<engine::OpenJob>(std::move(open)), listing, listed) ||
        !listed.ok || cancelled)
        return finish(ExitStatus::NothingDone);

    std::string target = request.targetFolder.empty() ? util::PathFolder(archive)
                                                      : AbsolutePath(request.targetFolder);
    util::StripTrailingSeparators(target);
    // Where it lands, whether it fits, and the folders: decided and made off this thread.
    engine::Landing landing;
    std::string privateName;
    std::vector<std::string> madeFolders;  // the target and its parents, when they were new
    bool ready = false;
    RunFolderWork(owner, view, [&](engine::JobContext& ctx) {
        landing =
            engine::DecideLanding(tops.Items(), util::PathFileName(archive), request.subfolder,
                                  [&](const std::string& name) { return Taken(target, name); });
        if (const std::optional<std::string> refusal = engine::SpaceRefusal(bytes, target)) {
            ctx.Show(engine::ErrorMessage(*refusal));
            return;
        }
        if (platform::MakeFolderPath(target, &madeFolders) != 0 ||
            platform::MakePrivateFolder(target, privateName) != 0) {
            ctx.Show(engine::ErrorMessage(engine::AccessErrorText(target)));
            platform::RemoveMadeFolders(madeFolders);
            return;
        }
        ready = true;
    });
    const std::string privatePath = target + "/" + privateName;
    // A run that does nothing leaves the target as it was: the folders made for it go too.
    auto undo = [&](engine::JobContext&) {
        platform::RemoveTree(privatePath);
        platform::RemoveMadeFolders(madeFolders);
    };
    if (!ready || cancelled) {
        if (ready) RunFolderWork(owner, view, undo);
        return finish(ExitStatus::NothingDone);
    }

    // The window's extract-all, into the private folder.
    engine::ExtractInput in;
    in.archivePath = archive;
    in.destination = privatePath + "/";
    in.all = true;
    in.members = std::move(members);
    in.codePage = request.codePage;
    in.bytes = bytes;
    // The open's layout of where the members lie: the bar, and the runs at once.
    if (listed.layout && listed.layout->Members() == in.members.size()) {
        in.layout = listed.layout;
        in.memberIndex.resize(in.members.size());
        for (size_t i = 0; i < in.memberIndex.size(); ++i)
            in.memberIndex[i] = static_cast<uint32_t>(i);
    }
    in.work = std::move(work);
    engine::JobResult extracted;
    bool anyFailed = false;
    ForwardingSink::Hooks extraction;
    extraction.show = [&](const engine::Message& m) {
        anyFailed = true;
        view.Failed(m);
    };
    extraction.progress = [&](const engine::ProgressReading& r) { view.Progress(r); };
    extraction.password = [&](const engine::PasswordRequest& r) { return view.AskPassword(r); };
    const bool started =
        RunToEnd(owner, std::make_unique<engine::ExtractJob>(std::move(in)), extraction, extracted);
    if (!started || cancelled || extracted.stopped) {
        RunFolderWork(owner, view, undo);
        return finish(ExitStatus::NothingDone);
    }

    // What came out moves to its free names: the private folder itself as the new folder,
    // or each item it holds. Once here everything is out, and a cancel only stops the
    // archives after this one.
    ExitStatus status = anyFailed || !extracted.ok ? ExitStatus::SomeFailed : ExitStatus::Extracted;
    bool left = false;
    RunFolderWork(owner, view, [&](engine::JobContext& ctx) {
        const std::vector<std::string> made = platform::FolderEntries(privatePath);
        if (made.empty()) {
            platform::RemoveDirectory(privatePath);
            return;
        }
        const int targetFd = platform::OpenFolderHandle(target, true);
        const int openError = errno;
        const int privateFd = targetFd < 0 ? -1 : platform::OpenFolderHandle(privatePath, false);
        if (targetFd < 0 || privateFd < 0) {
            ctx.Show(CannotPlaceMessage(privatePath, targetFd < 0 ? openError : errno));
            left = true;
        } else if (landing.newFolder) {
            platform::SetFileMode(privatePath, platform::NewFolderMode());
            std::string placed;
            if (const int rc = util::MoveToFreeName(targetFd, privateName, targetFd,
                                                    landing.items.front().wanted, true, placed);
                rc != 0) {
                ctx.Show(CannotPlaceMessage(privatePath, rc));
                left = true;
            } else {
                outcome.placed.push_back(target + "/" + placed);
            }
        } else {
            for (const std::string& name : made) {
                const std::string from = privatePath + "/" + name;
                const bool folder = platform::IsDirectory(from) && !platform::IsSymlink(from);
                std::string placed;
                if (const int rc =
                        util::MoveToFreeName(privateFd, name, targetFd, name, folder, placed);
                    rc != 0) {
                    ctx.Show(CannotPlaceMessage(from, rc));
                    left = true;
                    continue;
                }
                outcome.placed.push_back(target + "/" + placed);
            }
            // What could not move stays where the user can find it.
            if (!left) platform::RemoveDirectory(privatePath);
        }
        if (targetFd >= 0) platform::CloseHandle(targetFd);
        if (privateFd >= 0) platform::CloseHandle(privateFd);
    });
    if (left) status = ExitStatus::SomeFailed;
    return end(status);
}

ExitStatus ExtractArchives(engine::RunOwner& owner, const BatchRequest& request, BatchView& view) {
    ExitStatus worst = ExitStatus::Extracted;
    for (const std::string& archive : request.archives) {
        ExtractRequest one;
        one.archive = archive;
        one.targetFolder = request.targetFolder;
        one.subfolder = request.subfolder;
        one.listFolder = request.listFolder;
        const std::string absolute = AbsolutePath(archive);
        for (const std::string& key : {absolute, archive, platform::CanonicalPath(archive)}) {
            const auto it = request.codePages.find(key);
            if (it != request.codePages.end()) {
                one.codePage = it->second;
                break;
            }
        }
        const ExtractOutcome outcome = ExtractArchive(owner, one, view);
        worst = Worse(worst, outcome.status);
        if (outcome.cancelled) {
            // The archives after it were not done.
            if (&archive != &request.archives.back()) worst = Worse(worst, ExitStatus::NothingDone);
            break;
        }
    }
    return worst;
}

}  // namespace batch
