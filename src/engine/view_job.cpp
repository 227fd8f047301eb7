#include "engine/view_job.h"

#include "engine/extract_job.h"
#include "engine/messages.h"
#include "engine/password_answers.h"
#include "engine/progress_feed.h"
#include "platform/files.h"
#include "unzip/archive_link.h"
#include "unzip/args.h"
#include "unzip/member_failures.h"
#include "unzip/methods.h"
#include "unzip/runner.h"
#include "util/paths.h"
#include "util/translation.h"

namespace engine {

void RemoveViewFolder(const std::string& viewFolder) {
    std::string dir = viewFolder;
    util::StripTrailingSeparators(dir);
    if (!dir.empty()) platform::RemoveTree(dir);
}

ViewJob::~ViewJob() {
    unzip::Wipe(in_.password);
}

namespace {
// The member's box when its method is one UnZip cannot unpack: true when shown.
bool NameUnpackable(JobContext& ctx, const std::string& archivePath, const std::string& member) {
    const std::string method = unzip::LookUpMethod(ctx.Children(), archivePath, member);
    if (method.empty()) return false;
    const bool aes = method == "AES";
    ctx.Show(ErrorMessage(unzip::FailureText(
        {member, aes ? unzip::FailureKind::Aes : unzip::FailureKind::Unsupported, {}, method})));
    return true;
}
}  // namespace

JobResult ViewJob::Run(JobContext& ctx) {
    JobResult result;
    // At most one view copy exists; a file still held by the editor is simply unlinked.
    RemoveViewFolder(in_.viewFolder);
    std::string dir = in_.viewFolder;
    util::StripTrailingSeparators(dir);
    if (int rc = platform::MakeDirectory(dir, 0700); rc != 0) {
        //: What failed, in a box that goes on with the system's reason; %1 is the folder the
        //: copy of a member to view was to go in.
        ctx.Show(ErrorMessage(unzip::FailedText(
            util::Fill(
                QCoreApplication::translate("engine::View", "Cannot create the folder \"%1\""),
                {dir}),
            "4", rc)));
        return result;
    }
    // UnZip prints nothing here (-qq) but its questions and what it refuses.
    const std::string archiveArg = unzip::ArchiveArgument(in_.archivePath);
    PasswordAnswers answers(ctx, in_.archivePath, in_.password);
    unzip::FailureReader failures;
    std::vector<unzip::MemberFailure> failed;
    ProgressFeed progress(ctx, in_.archivePath, ArchiveProgress(in_.layout),
                          ProgressReading::Work::View, in_.progressEvery);
    const size_t counted = progress.Progress().AddRun({in_.memberIndex});
    const unzip::TerminalRun t = unzip::RunWithTerminal(
        ctx.Children(), unzip::ViewArgs(in_.archivePath, in_.memberPath, dir), archiveArg,
        {"4", "4"}, [&](const std::string& text) { ctx.Show(ErrorMessage(text)); },
        [&](std::string_view line) {
            if (auto f = failures.Line(line, in_.memberPath)) failed.push_back(std::move(*f));
        },
        [&](const unzip::PasswordPrompt& prompt) { return answers.Answer(prompt); }, {},
        [&] { progress.Idle(); }, [&](pid_t pid) { progress.Started(counted, pid); });
    if (!ctx.Stopping()) progress.Ended(counted);
    progress.End();
    const unzip::RunResult& run = t.result;
    if (ctx.Stopping()) {
        result.stopped = true;
        return result;
    }
    // The copy is the one file UnZip wrote, whatever became of the member's name (DOS
    // separators, control characters).
    const std::vector<std::string> files = platform::RegularFilesBelow(dir);
    const bool written = files.size() == 1;
    for (unzip::MemberFailure& f : failed) {
        answers.Explain(f);
        unzip::LearnMethod(ctx.Children(), in_.archivePath, f);
        ctx.Show(ErrorMessage(unzip::FailureText(f)));
    }
    if (!t.endlessMember.empty()) ctx.Show(ErrorMessage(EndlessPasswordText(t.endlessMember)));
    bool explained = !failed.empty() || !t.endlessMember.empty();
    // Quiet, UnZip names no member it cannot unpack: its exit code says one was skipped.
    if (run.waited && run.exitCode == 81 && !explained)
        explained = NameUnpackable(ctx, in_.archivePath, in_.memberPath);
    // A warning (exit 1) about a copy that was written is about its name only, such as
    // DOS separators: the view itself succeeded.
    if (run.waited && run.exitCode != 0 && !(run.exitCode == 1 && written) && !explained)
        ctx.Show(ExitMessage(in_.archivePath, run.exitCode));
    result.ok = true;
    if (written) {
        // The copy's name in UTF-8, as the member's letters read in the archive's code page.
        const std::string& copy = files.front();
        const size_t slash = copy.rfind('/');
        const std::string folder = copy.substr(0, slash + 1);
        const util::DiskName name = util::DiskNameOf(copy.substr(slash + 1), in_.codePage);
        if (name.refused) {
            platform::DeleteFile(copy);
            ctx.Show(ErrorMessage(util::DiskNameRefusalText(name.name, in_.codePage)));
            return result;
        }
        result.viewCopy = copy;
        if (folder + name.name != copy && platform::RenamePath(copy, folder + name.name) == 0)
            result.viewCopy = folder + name.name;
        return result;
    }
    // The editor is started in every case, also after an UnZip error: it then shows a
    // missing file.
    result.viewCopy = in_.viewFolder + unzip::CopyFileName(in_.memberPath);
    return result;
}

}  // namespace engine
