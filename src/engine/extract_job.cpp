#include "engine/extract_job.h"

#include <algorithm>
#include <set>

#include "engine/messages.h"
#include "engine/password_answers.h"
#include "engine/progress_feed.h"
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
#include "util/translation.h"

namespace engine {

std::string ExtractedCountText(int count, const std::string& target) {
    const std::string countText = util::FormatCount(static_cast<uint32_t>(count < 0 ? 0 : count));
    if (count > 1)
        //: The status line after an extraction; %1 is the number of files, %2 the folder.
        //: The two leading blanks keep the text off the status line's edge.
        return util::Fill(
            QCoreApplication::translate("engine::Extraction", "  %1 files extracted to => \"%2\""),
            {countText, target});
    //: The status line after an extraction of one file or none; %1 is that number, %2 the
    //: folder. The two leading blanks keep the text off the status line's edge.
    return util::Fill(
        QCoreApplication::translate("engine::Extraction", "  %1 file extracted to => \"%2\""),
        {countText, target});
}

std::string StoppedText(const std::string& statusText) {
    //: The status line of work the user stopped; %1 is what it showed before, such as
    //: "12 files extracted to => ...".
    return util::Fill(QCoreApplication::translate("engine::Extraction", "  Stopped: %1"),
                      {util::TrimBlanks(statusText, true)});
}

std::string ExtractingText(const std::string& member) {
    //: The status line while UnZip writes a member; %1 is the member's name.
    return util::Fill(QCoreApplication::translate("engine::Extraction", "  Extracting - \"%1\""),
                      {member});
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
    //: A box's text; %1 is the member's name.
    return util::Fill(QCoreApplication::translate(
                          "engine::Extraction",
                          "\nUnZip kept asking for the password of\n \"%1\"\n and was stopped.\n "),
                      {member});
}

namespace {

// One extraction: the guard over every member, the staging folder, the runs of UnZip, the
// moves out of staging and the count in the status line.
class Extraction {
  public:
    Extraction(ExtractInput& in, JobContext& ctx);
    // The member list can be long: it goes on this thread, not on the one that joins it.
    ~Extraction() { in_.members = {}; }
    JobResult Run();

  private:
    // What one run met: the member UnZip is writing, and what must not reach the destination.
    struct RunState {
        bool terminal = false;
        std::string current;  // the member UnZip is writing
        bool currentCounted = false;
        // Members UnZip wrote but whose data were damaged: they never reach the destination.
        std::set<std::string> skip;
        int named = 0;     // members whose failure this run's boxes explain
        int deferred = 0;  // members left for a run with a terminal
        unzip::FailureReader failures;
    };

    // The guard first, member by member: refusals are shown one by one, in order. False when
    // any member was refused.
    bool CheckGuard();
    // The runs' member lists.
    std::vector<std::vector<std::string>> PlanRuns(bool anyRefused) const;
    // Runs without a terminal first, like every run that needs no password; the members UnZip
    // skipped there for want of a password then go again in runs with a terminal of their
    // own, where UnZip asks. An archive whose password is known starts with the terminal.
    void ExtractAll(const std::vector<std::vector<std::string>>& runs);
    // The runs' members for the progress bar: each run's number there.
    std::vector<size_t> ProgressRuns(const std::vector<std::vector<std::string>>& runs);
    // One UnZip run into a fresh staging folder; false when none could be made.
    bool ExtractRun(const std::vector<std::string>& run, bool terminal,
                    size_t progressRun = kNoProgressRun);
    void TakeLine(RunState& state, std::string_view line);
    void Fail(RunState& state, unzip::MemberFailure failure);
    void Damaged(RunState& state, const std::string& written, unzip::FailureKind kind);
    // How the run ended: the box that explains it, and whether the extraction failed.
    void ExplainEnd(RunState& state, const unzip::TerminalRun& t, bool stopped);
    // Moves what the run wrote into the destination; what stays behind is shown.
    void MoveOutOfStaging(const std::set<std::string>& skip);
    std::string CountText() const { return ExtractedCountText(count_, in_.destination); }

    static constexpr size_t kNoProgressRun = static_cast<size_t>(-1);

    ExtractInput& in_;
    JobContext& ctx_;
    std::string destination_;  // without its trailing separators
    std::string archiveArg_;   // made once the destination is open
    int count_ = 0;
    std::vector<std::string_view> accepted_;
    std::vector<uint32_t> acceptedIndex_;  // their places in the layout, when it is known
    ProgressFeed progress_;
    platform::StagedDestination staged_;
    PasswordAnswers answers_;
    bool failed_ = false;  // a run that could not start, could not stage or that UnZip failed
    std::vector<std::string> needPassword_;
    // Names reach the destination in UTF-8, read in the archive's code page.
    const platform::Renaming rename_;
};

Extraction::Extraction(ExtractInput& in, JobContext& ctx)
    : in_(in),
      ctx_(ctx),
      destination_(in.destination),
      progress_(ctx, in.archivePath, ArchiveProgress(in.layout), ProgressReading::Work::Extraction,
                in.progressEvery),
      answers_(ctx, in.archivePath, in.password),
      rename_([page = in.codePage](const std::string& staged) {
          const util::DiskName name = util::DiskNameOf(staged, page);
          return platform::TargetName{name.name, name.refused};
      }) {
    util::StripTrailingSeparators(destination_);
}

JobResult Extraction::Run() {
    JobResult result;
    const bool anyRefused = !CheckGuard();
    if (int rc = staged_.Open(destination_); rc != 0) {
        ctx_.Show(ErrorMessage(AccessErrorText(destination_)));
        return result;
    }
    archiveArg_ = unzip::ArchiveArgument(in_.archivePath);
    ExtractAll(PlanRuns(anyRefused));
    result.extracted = count_;
    result.stopped = ctx_.Stopping();
    result.ok = !result.stopped && !failed_;
    ctx_.Status(result.stopped ? StoppedText(CountText()) : CountText());
    return result;
}

bool Extraction::CheckGuard() {
    accepted_.reserve(in_.members.size());
    const bool placed = in_.layout && in_.memberIndex.size() == in_.members.size();
    if (placed) acceptedIndex_.reserve(in_.members.size());
    bool anyRefused = false;
    std::string member;
    for (size_t i = 0; i < in_.members.size(); ++i) {
        const std::string_view path = in_.members.paths[i];
        if (ctx_.Stopping()) break;
        member.assign(path);
        if (unzip::MemberLeavesDestination(member, destination_, in_.folderNames)) {
            anyRefused = true;
            ctx_.Show(ErrorMessage(unzip::ExtractRefusalText(member, destination_)));
            ctx_.Status(CountText());
            continue;
        }
        accepted_.push_back(path);
        if (placed) acceptedIndex_.push_back(in_.memberIndex[i]);
    }
    return !anyRefused;
}

std::vector<std::vector<std::string>> Extraction::PlanRuns(bool anyRefused) const {
    // One run without member names when every member of the archive passed the guard.
    if (in_.all && !anyRefused) return {{}};
    return SplitIntoRuns({accepted_.begin(), accepted_.end()}, in_.argBudget);
}

void Extraction::ExtractAll(const std::vector<std::vector<std::string>>& runs) {
    const bool known = !in_.password.empty();
    const std::vector<size_t> counted = ProgressRuns(runs);
    for (size_t i = 0; i < runs.size(); ++i)
        if (ctx_.Stopping() || !ExtractRun(runs[i], known, counted[i])) break;
    // Their bytes were counted with the run that left them.
    if (!needPassword_.empty())
        for (const std::vector<std::string>& run : SplitIntoRuns(needPassword_, in_.argBudget))
            if (ctx_.Stopping() || !ExtractRun(run, true)) break;
    progress_.End();
}

std::vector<size_t> Extraction::ProgressRuns(const std::vector<std::vector<std::string>>& runs) {
    std::vector<size_t> counted(runs.size(), kNoProgressRun);
    if (progress_.Progress().Empty()) return counted;
    if (runs.size() == 1 && runs.front().empty()) {
        counted.front() = progress_.Progress().AddRunOfAll();
        return counted;
    }
    if (acceptedIndex_.size() != accepted_.size()) return counted;
    // The runs take the accepted members in their order, each a slice of them.
    size_t at = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const size_t end = std::min(acceptedIndex_.size(), at + runs[i].size());
        counted[i] = progress_.Progress().AddRun(
            {acceptedIndex_.begin() + static_cast<std::ptrdiff_t>(at),
             acceptedIndex_.begin() + static_cast<std::ptrdiff_t>(end)});
        at = end;
    }
    return counted;
}

bool Extraction::ExtractRun(const std::vector<std::string>& run, bool terminal,
                            size_t progressRun) {
    if (int rc = staged_.BeginRun(); rc != 0) {
        // UnZip writes into a new folder made inside the destination.
        //: What failed, in a box that goes on with the system's reason; %1 is the folder.
        ctx_.Show(ErrorMessage(unzip::FailedText(
            util::Fill(
                QCoreApplication::translate("engine::Extraction", "Cannot write into \"%1\""),
                {destination_}),
            "2", rc)));
        failed_ = true;
        return false;
    }
    // UnZip extracts into its working folder, the staging folder; option -o because
    // nothing there is the user's: overwriting is decided when the files move.
    unzip::Args args = {in_.folderNames ? "-o" : "-oj", archiveArg_};
    for (const std::string& m : run) args.push_back(unzip::EscapeMember(m));
    RunState state;
    state.terminal = terminal;
    answers_.NewRun();
    platform::StartOptions options;
    options.workDirFd = staged_.StagingFd();
    const unzip::TerminalRun t = unzip::RunMemberLines(
        ctx_.Children(), args, archiveArg_, {"2", "2"},
        [&](const std::string& text) { ctx_.Show(ErrorMessage(text)); },
        [&](std::string_view line) { TakeLine(state, line); },
        terminal ? unzip::PasswordFn(
                       [&](const unzip::PasswordPrompt& prompt) { return answers_.Answer(prompt); })
                 : unzip::PasswordFn(),
        options, [&] { progress_.Idle(); },
        [&](pid_t pid) {
            if (progressRun != kNoProgressRun) progress_.Started(progressRun, pid);
        });
    // A stopped run's members are not done: the bar goes as it stands.
    if (progressRun != kNoProgressRun && !ctx_.Stopping()) progress_.Ended(progressRun);
    const bool stopped = ctx_.Stopping();
    ExplainEnd(state, t, stopped);
    // A stopped run's last member may be half written: it never reaches the destination.
    if (stopped && !state.current.empty()) state.skip.insert(state.current);
    MoveOutOfStaging(state.skip);
    if (stopped && state.currentCounted) --count_;
    return true;
}

void Extraction::TakeLine(RunState& state, std::string_view line) {
    if (const auto member = unzip::ParseExtractLine(line)) {
        state.current = member->name;
        state.currentCounted = !member->folder;
        ctx_.Status(ExtractingText(member->name));
        if (member->folder) return;
        ++count_;
        ctx_.Status(CountText());
        if (member->badCrc) Damaged(state, member->name, unzip::FailureKind::BadCrc);
        return;
    }
    if (auto failure = state.failures.Line(line, state.current)) {
        if (failure->kind == unzip::FailureKind::BadData) {
            Damaged(state, failure->member, failure->kind);
        } else if (failure->kind == unzip::FailureKind::NeedsPassword && !state.terminal) {
            needPassword_.push_back(std::move(failure->member));
            ++state.deferred;
        } else {
            Fail(state, std::move(*failure));
        }
    }
}

void Extraction::Fail(RunState& state, unzip::MemberFailure failure) {
    answers_.Explain(failure);
    ++state.named;
    ctx_.Show(ErrorMessage(unzip::FailureText(failure)));
    ctx_.Status(CountText());
}

void Extraction::Damaged(RunState& state, const std::string& written, unzip::FailureKind kind) {
    state.skip.insert(written);
    if (state.currentCounted && written == state.current) {
        --count_;
        state.currentCounted = false;
    }
    Fail(state, {written, kind, {}});
}

void Extraction::ExplainEnd(RunState& state, const unzip::TerminalRun& t, bool stopped) {
    const unzip::RunResult& r = t.result;
    if (!t.endlessMember.empty() && !stopped) {
        ++state.named;
        ctx_.Show(ErrorMessage(EndlessPasswordText(t.endlessMember)));
    }
    // UnZip's explanation of its exit only when no member's box explains it (a member
    // left for the terminal's run is explained by that run).
    if (r.waited && r.exitCode != 0 && !stopped && state.named == 0 && state.deferred == 0)
        ctx_.Show(ExitMessage(in_.archivePath, r.exitCode));
    if (!stopped && !r.Clean() && state.deferred == 0) failed_ = true;
}

void Extraction::MoveOutOfStaging(const std::set<std::string>& skip) {
    for (const platform::Refusal& refusal : staged_.EndRun(in_.overwrite, skip, rename_))
        ctx_.Show(ErrorMessage(refusal.badName
                                   ? util::DiskNameRefusalText(refusal.path, in_.codePage)
                                   : unzip::ExtractRefusalText(refusal.path, destination_)));
}

}  // namespace

JobResult ExtractJob::Run(JobContext& ctx) {
    if (!in_.viewCopy.empty()) platform::DeleteFile(in_.viewCopy);
    return Extraction(in_, ctx).Run();
}

}  // namespace engine
