#include "engine/extract_job.h"

#include <set>

#include "engine/messages.h"
#include "engine/password_answers.h"
#include "platform/files.h"
#include "platform/staging.h"
#include "unzip/archive_link.h"
#include "unzip/args.h"
#include "unzip/extract_guard.h"
#include "unzip/extract_lines.h"
#include "unzip/member_failures.h"
#include "unzip/runner.h"
#include "util/code_pages.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/text.h"

namespace engine {

std::string ExtractedCountText(int count, const std::string& target) {
    const std::string countText = util::FormatCount(static_cast<uint32_t>(count < 0 ? 0 : count));
    return util::Format(
        count > 1 ? "  %s files extracted to => \"%s\"" : "  %s file extracted to => \"%s\"",
        countText.c_str(), target.c_str());
}

std::string StoppedText(const std::string& statusText) {
    return "  Stopped:" + statusText.substr(1);
}

std::string ExtractingText(const std::string& member) {
    return util::Format("  Extracting - \"%s\"", member.c_str());
}

std::vector<std::vector<std::string>> SplitIntoRuns(const std::vector<std::string>& members,
                                                    size_t budget) {
    std::vector<std::vector<std::string>> runs;
    size_t used = 0;
    for (const std::string& m : members) {
        const size_t size = unzip::EscapeMember(m).size() + 1;
        if (runs.empty() || (used + size > budget && !runs.back().empty())) {
            runs.emplace_back();
            used = 0;
        }
        runs.back().push_back(m);
        used += size;
    }
    return runs;
}

ExtractJob::~ExtractJob() {
    unzip::Wipe(in_.password);
}

std::string EndlessPasswordText(const std::string& member) {
    return util::Format("\nUnZip kept asking for the password of\n \"%s\"\n and was stopped.\n ",
                        member.c_str());
}

JobResult ExtractJob::Run(JobContext& ctx) {
    JobResult result;
    if (!in_.viewCopy.empty()) platform::DeleteFile(in_.viewCopy);
    std::string destination = in_.destination;
    util::StripTrailingSeparators(destination);
    const std::string& target = in_.destination;
    int count = 0;

    // The member list can be long: it goes on this thread, not on the one that joins it.
    struct Release {
        unzip::MemberList& list;
        ~Release() { list = {}; }
    } release{in_.members};

    // The guard first, member by member: refusals are shown one by one, in order.
    std::vector<std::string_view> accepted;
    accepted.reserve(in_.members.size());
    bool anyRefused = false;
    std::string member;
    for (const std::string_view path : in_.members.paths) {
        if (ctx.Stopping()) break;
        member.assign(path);
        if (unzip::MemberLeavesDestination(member, destination, in_.folderNames)) {
            anyRefused = true;
            ctx.Show(ErrorMessage(unzip::ExtractRefusalText(member, destination)));
            ctx.Status(ExtractedCountText(count, target));
            continue;
        }
        accepted.push_back(path);
    }

    platform::StagedDestination staged;
    if (int rc = staged.Open(destination); rc != 0) {
        ctx.Show(ErrorMessage(util::Format("Error accessing: \n\"%s\"\n ", destination.c_str())));
        return result;
    }
    std::vector<std::vector<std::string>> runs;
    if (in_.all && !anyRefused)
        runs.push_back({});  // one run, no member names: every member passed the guard
    else
        runs = SplitIntoRuns({accepted.begin(), accepted.end()}, in_.argBudget);

    const std::string archiveArg = unzip::ArchiveArgument(in_.archivePath);
    PasswordAnswers answers(ctx, in_.archivePath, in_.password);
    bool failed = false;  // a run that could not start, could not stage or that UnZip failed
    // Names reach the destination in UTF-8, read in the archive's code page.
    const platform::Renaming rename = [page = in_.codePage](const std::string& staged) {
        const util::DiskName name = util::DiskNameOf(staged, page);
        return platform::TargetName{name.name, name.refused};
    };
    // Runs go without a terminal, like every run that needs no password. A member UnZip
    // skips there for want of a password is extracted again in a run with a terminal of its
    // own, where UnZip asks; an archive whose password is known starts with the terminal.
    std::vector<std::string> needPassword;
    auto extractRun = [&](const std::vector<std::string>& run, bool terminal) {
        if (int rc = staged.BeginRun(); rc != 0) {
            // UnZip writes into a new folder made inside the destination.
            ctx.Show(ErrorMessage(unzip::FailedText(
                util::Format("Cannot write into \"%s\"", destination.c_str()), "2", rc)));
            failed = true;
            return false;
        }
        // UnZip extracts into its working folder, the staging folder; option -o because
        // nothing there is the user's: overwriting is decided when the files move.
        unzip::Args args = {in_.folderNames ? "-o" : "-oj", archiveArg};
        for (const std::string& m : run) args.push_back(unzip::EscapeMember(m));
        std::string current;  // the member UnZip is writing
        bool currentCounted = false;
        // Members UnZip wrote but whose data were damaged: they never reach the destination.
        std::set<std::string> skip;
        int named = 0;  // members whose failure this run's boxes explain
        unzip::FailureReader failures;
        auto fail = [&](unzip::MemberFailure failure) {
            answers.Explain(failure);
            ++named;
            ctx.Show(ErrorMessage(unzip::FailureText(failure)));
            ctx.Status(ExtractedCountText(count, target));
        };
        auto damaged = [&](const std::string& written, unzip::FailureKind kind) {
            skip.insert(written);
            if (currentCounted && written == current) {
                --count;
                currentCounted = false;
            }
            fail({written, kind, {}});
        };
        int deferred = 0;  // members left for a run with a terminal
        answers.NewRun();
        platform::StartOptions options;
        options.workDirFd = staged.StagingFd();
        const auto onLine = [&](std::string_view line) {
            if (const auto member = unzip::ParseExtractLine(line)) {
                current = member->name;
                currentCounted = !member->folder;
                ctx.Status(ExtractingText(member->name));
                if (member->folder) return;
                ++count;
                ctx.Status(ExtractedCountText(count, target));
                if (member->badCrc) damaged(member->name, unzip::FailureKind::BadCrc);
                return;
            }
            if (auto failure = failures.Line(line, current)) {
                if (failure->kind == unzip::FailureKind::BadData) {
                    damaged(failure->member, failure->kind);
                } else if (failure->kind == unzip::FailureKind::NeedsPassword && !terminal) {
                    needPassword.push_back(std::move(failure->member));
                    ++deferred;
                } else {
                    fail(std::move(*failure));
                }
            }
        };
        const unzip::TerminalRun t = unzip::RunMemberLines(
            ctx.Children(), args, archiveArg, {"2", "2"},
            [&](const std::string& text) { ctx.Show(ErrorMessage(text)); }, onLine,
            terminal ? unzip::PasswordFn([&](const unzip::PasswordPrompt& prompt) {
                return answers.Answer(prompt);
            })
                     : unzip::PasswordFn(),
            options);
        const unzip::RunResult& r = t.result;
        const bool stopped = ctx.Stopping();
        if (!t.endlessMember.empty() && !stopped) {
            ++named;
            ctx.Show(ErrorMessage(EndlessPasswordText(t.endlessMember)));
        }
        // UnZip's explanation of its exit only when no member's box explains it (a member
        // left for the terminal's run is explained by that run).
        if (r.waited && r.exitCode != 0 && !stopped && named == 0 && deferred == 0)
            ctx.Show(ExitMessage(in_.archivePath, r.exitCode));
        if (!stopped && !r.Clean() && deferred == 0) failed = true;
        // A stopped run's last member may be half written: it never reaches the destination.
        if (stopped && !current.empty()) skip.insert(current);
        for (const platform::Refusal& refusal : staged.EndRun(in_.overwrite, skip, rename))
            ctx.Show(ErrorMessage(refusal.badName
                                      ? util::DiskNameRefusalText(refusal.path, in_.codePage)
                                      : unzip::ExtractRefusalText(refusal.path, destination)));
        if (stopped && currentCounted) --count;
        return true;
    };
    const bool known = !in_.password.empty();
    for (const std::vector<std::string>& run : runs)
        if (ctx.Stopping() || !extractRun(run, known)) break;
    if (!needPassword.empty())
        for (const std::vector<std::string>& run : SplitIntoRuns(needPassword, in_.argBudget))
            if (ctx.Stopping() || !extractRun(run, true)) break;
    result.extracted = count;
    result.stopped = ctx.Stopping();
    result.ok = !result.stopped && !failed;
    ctx.Status(result.stopped ? StoppedText(ExtractedCountText(count, target))
                              : ExtractedCountText(count, target));
    return result;
}

}  // namespace engine
