#include "engine/extract_job.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <set>

#include "engine/kept_files.h"
#include "engine/kept_lines.h"
#include "engine/messages.h"
#include "engine/password_answers.h"
#include "engine/progress_feed.h"
#include "engine/runs_at_once.h"
#include "engine/space_check.h"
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
        // The last members UnZip named before it: files changed in the same step of the
        // clock as one it had not named yet are told apart from that one by their names.
        std::deque<std::string> recent;
        bool currentCounted = false;
        // Members UnZip wrote but whose data were damaged: they never reach the destination.
        std::set<std::string> skip;
        int files = 0;     // files UnZip named as written
        int named = 0;     // members whose failure this run's boxes explain
        int deferred = 0;  // members left for a run with a terminal
        unzip::FailureReader failures;
    };

    // A run's member arguments (escaped; none: every member) and, for the progress bar,
    // its members' places in the layout.
    struct PlannedRun {
        std::vector<std::string> args;
        std::vector<uint32_t> members;
        bool whole = false;  // every member of the archive
    };

    // The guard first, member by member: refusals are shown one by one, in order. False when
    // any member was refused.
    bool CheckGuard();
    // The runs, and how many of them go at once (runsAtOnce_).
    std::vector<PlannedRun> PlanRuns(bool anyRefused);
    // Every member of the archive split into sets of even work; empty when the layout does
    // not tell every member's place.
    std::vector<PlannedRun> SplitWhole(unsigned runs) const;
    // What member `index` of the layout costs to write.
    uint64_t Work(uint32_t index) const {
        return in_.work.size() == in_.layout->Members() ? in_.work[index]
                                                        : in_.layout->Compressed(index);
    }
    // Runs without a terminal first, like every run that needs no password; the members UnZip
    // skipped there for want of a password then go again in runs with a terminal of their
    // own, where UnZip asks. An archive whose password is known starts with the terminal.
    void ExtractAll(const std::vector<PlannedRun>& runs);
    // The runs' members for the progress bar: each run's number there.
    std::vector<size_t> ProgressRuns(const std::vector<PlannedRun>& runs);
    // One UnZip run into a fresh staging folder; false when none could be made.
    bool ExtractRun(const std::vector<std::string>& args, bool terminal,
                    size_t progressRun = kNoProgressRun);
    // Runs `runs[first, first + count)` at once, each into a staging folder of its own, then
    // takes their lines, explains their ends and moves their files out one run after the
    // other; false when the staging folders could not be made.
    bool ExtractAtOnce(const std::vector<PlannedRun>& runs, const std::vector<size_t>& counted,
                       size_t first, size_t count);
    // No staging folder could be made (errno `rc`): the box, and the extraction failed.
    bool StagingFailed(int rc);
    void TakeLine(RunState& state, std::string_view line);
    void Fail(RunState& state, unzip::MemberFailure failure);
    void Damaged(RunState& state, const std::string& written, unzip::FailureKind kind);
    // How the run ended: the box that explains it, and whether the extraction failed.
    void ExplainEnd(RunState& state, const unzip::TerminalRun& t, bool stopped);
    // Moves what the run wrote into the destination; what stays behind is shown.
    void MoveOutOfStaging(const std::set<std::string>& skip);
    void ShowRefusals(const std::vector<platform::Refusal>& refusals);
    // A stopped run's last member may be half written, and a file UnZip made just before
    // it was stopped may not be named yet: neither reaches the destination.
    static void SkipUnfinished(RunState& state, const platform::StagedDestination::StagedFiles& f);
    void ShowStatus(const std::string& text) {
        if (!replaying_) ctx_.Status(text);
    }
    std::string CountText() const { return ExtractedCountText(count_, in_.destination); }

    static constexpr size_t kNoProgressRun = static_cast<size_t>(-1);
    static constexpr size_t kRecentNames = 64;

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
    unsigned runsAtOnce_ = 1;
    bool replaying_ = false;  // a run's kept lines are taken after it ended: no status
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
    // Nothing is written when the members cannot fit.
    if (const std::optional<std::string> refusal = SpaceRefusal(in_.bytes, destination_)) {
        ctx_.Show(ErrorMessage(*refusal));
        return result;
    }
    const bool anyRefused = !CheckGuard();
    if (int rc = staged_.Open(destination_); rc != 0) {
        ctx_.Show(ErrorMessage(AccessErrorText(destination_)));
        return result;
    }
    archiveArg_ = unzip::ArchiveArgument(in_.archivePath);
    ExtractAll(PlanRuns(anyRefused));
    // One question for the files every run kept, once the last run has ended; the copies
    // it drops were not extracted, as UnZip does not count a file it leaves as it was.
    count_ -= static_cast<int>(SettleKeptFiles(ctx_, staged_, destination_));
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

std::vector<Extraction::PlannedRun> Extraction::PlanRuns(bool anyRefused) {
    const bool placed = in_.layout && acceptedIndex_.size() == accepted_.size();
    uint64_t bytes = 0;
    if (placed)
        for (uint32_t i : acceptedIndex_)
            if (i < in_.layout->Members()) bytes += Work(i);
    // A known password is read at each run's terminal, one run at a time.
    const unsigned runs =
        in_.password.empty()
            ? RunCount(accepted_.size(), bytes, in_.cpus != 0 ? in_.cpus : UsableCpus(), in_.split)
            : 1;
    // One run without member names when every member of the archive passed the guard.
    if (in_.all && !anyRefused) {
        if (runs > 1)
            if (std::vector<PlannedRun> sets = SplitWhole(runs); !sets.empty()) {
                runsAtOnce_ = static_cast<unsigned>(sets.size());
                return sets;
            }
        PlannedRun whole;
        whole.whole = true;
        return {whole};
    }
    // Named members: runs of about an equal share of the names, at most the budget each.
    size_t budget = in_.argBudget;
    if (runs > 1) {
        size_t names = 0;
        for (const std::string_view m : accepted_) names += m.size() + 1;
        budget = std::min(budget, std::max<size_t>(names / runs + 1, 1));
        runsAtOnce_ = runs;
    }
    std::vector<PlannedRun> planned;
    size_t at = 0;
    for (std::vector<std::string>& names :
         SplitIntoRuns({accepted_.begin(), accepted_.end()}, budget)) {
        PlannedRun run;
        for (const std::string& m : names) run.args.push_back(unzip::EscapeMember(m));
        if (placed)
            run.members.assign(
                acceptedIndex_.begin() + static_cast<std::ptrdiff_t>(at),
                acceptedIndex_.begin() + static_cast<std::ptrdiff_t>(at + names.size()));
        at += names.size();
        planned.push_back(std::move(run));
    }
    return planned;
}

std::vector<Extraction::PlannedRun> Extraction::SplitWhole(unsigned runs) const {
    if (!in_.layout || acceptedIndex_.size() != accepted_.size()) return {};
    const size_t members = in_.layout->Members();
    std::vector<std::string_view> paths(members);
    std::vector<char> seen(members, 0);
    for (size_t i = 0; i < accepted_.size(); ++i) {
        const uint32_t at = acceptedIndex_[i];
        if (at >= members || seen[at]) return {};
        paths[at] = accepted_[i];
        seen[at] = 1;
    }
    if (std::find(seen.begin(), seen.end(), 0) != seen.end()) return {};
    std::vector<uint64_t> bytes(members);
    for (size_t i = 0; i < members; ++i) bytes[i] = Work(static_cast<uint32_t>(i));
    std::vector<PlannedRun> planned;
    for (MemberSet& set : SplitMembers(paths, bytes, runs)) {
        PlannedRun run;
        run.args = std::move(set.args);
        run.members = std::move(set.members);
        run.whole = run.args.empty();
        planned.push_back(std::move(run));
    }
    return planned;
}

void Extraction::ExtractAll(const std::vector<PlannedRun>& runs) {
    const bool known = !in_.password.empty();
    const std::vector<size_t> counted = ProgressRuns(runs);
    if (!known && runsAtOnce_ > 1) {
        for (size_t at = 0; at < runs.size(); at += runsAtOnce_)
            if (ctx_.Stopping() ||
                !ExtractAtOnce(runs, counted, at, std::min<size_t>(runsAtOnce_, runs.size() - at)))
                break;
    } else {
        for (size_t i = 0; i < runs.size(); ++i)
            if (ctx_.Stopping() || !ExtractRun(runs[i].args, known, counted[i])) break;
    }
    // Their bytes were counted with the run that left them.
    if (!needPassword_.empty())
        for (const std::vector<std::string>& run : SplitIntoRuns(needPassword_, in_.argBudget)) {
            std::vector<std::string> args;
            for (const std::string& m : run) args.push_back(unzip::EscapeMember(m));
            if (ctx_.Stopping() || !ExtractRun(args, true)) break;
        }
    progress_.End();
}

std::vector<size_t> Extraction::ProgressRuns(const std::vector<PlannedRun>& runs) {
    std::vector<size_t> counted(runs.size(), kNoProgressRun);
    if (progress_.Progress().Empty()) return counted;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].whole)
            counted[i] = progress_.Progress().AddRunOfAll();
        else if (!runs[i].members.empty())
            counted[i] = progress_.Progress().AddRun(runs[i].members);
    }
    return counted;
}

bool Extraction::StagingFailed(int rc) {
    //: What failed, in a box that goes on with the system's reason; %1 is the folder.
    ctx_.Show(ErrorMessage(unzip::FailedText(
        util::Fill(QCoreApplication::translate("engine::Extraction", "Cannot write into \"%1\""),
                   {destination_}),
        "2", rc)));
    failed_ = true;
    return false;
}

bool Extraction::ExtractAtOnce(const std::vector<PlannedRun>& runs,
                               const std::vector<size_t>& counted, size_t first, size_t count) {
    if (int rc = staged_.BeginRuns(count); rc != 0) return StagingFailed(rc);
    std::vector<std::unique_ptr<KeptLines>> lines;
    std::vector<RunAtOnce> atOnce;
    for (size_t i = 0; i < count; ++i) {
        lines.push_back(std::make_unique<KeptLines>());
        RunAtOnce run;
        run.args = {in_.folderNames ? "-o" : "-oj", archiveArg_};
        run.args.insert(run.args.end(), runs[first + i].args.begin(), runs[first + i].args.end());
        run.options.workDirFd = staged_.StagingFdOf(i);
        // Standard error in the same pipe, so UnZip's words on members keep their order.
        run.options.stderrToStdout = true;
        run.line = [kept = lines.back().get()](std::string_view line) { kept->Line(line); };
        atOnce.push_back(std::move(run));
    }
    int shown = -1;
    RunEvents events;
    events.started = [&](size_t run, pid_t pid) {
        if (counted[first + run] != kNoProgressRun) progress_.Started(counted[first + run], pid);
    };
    events.ended = [&](size_t run) {
        if (counted[first + run] != kNoProgressRun) progress_.Ended(counted[first + run]);
    };
    events.idle = [&] {
        int written = count_;
        for (const auto& l : lines) written += l->Written();
        if (written != shown) ctx_.Status(ExtractedCountText(shown = written, in_.destination));
        progress_.Idle();
    };
    std::vector<RunOutcome> outcomes = RunAllAtOnce(ctx_.Children(), atOnce, {"2", "2"}, events);
    const bool stopped = ctx_.Stopping();
    // First every run's boxes, in the runs' order, as one run would show them; then UnZip's
    // explanation of an exit that no member's box explains; then the moves.
    std::vector<RunState> states(count);
    int named = 0, deferred = 0;
    unsigned worstExit = 0;
    bool clean = true;
    for (size_t i = 0; i < count; ++i) {
        for (const std::string& text : outcomes[i].reports) ctx_.Show(ErrorMessage(text));
        RunState& state = states[i];
        replaying_ = true;
        for (KeptLines::Kept& kept : lines[i]->Take()) {
            count_ += kept.filesBefore;
            state.files += kept.filesBefore;
            if (kept.hasLine) TakeLine(state, kept.line);
        }
        replaying_ = false;
        const unzip::RunResult& r = outcomes[i].result;
        named += state.named;
        deferred += state.deferred;
        if (r.waited) worstExit = std::max(worstExit, r.exitCode);
        clean = clean && r.Clean();
    }
    if (!stopped && worstExit != 0 && named == 0 && deferred == 0)
        ctx_.Show(ExitMessage(in_.archivePath, worstExit));
    if (!stopped && !clean && deferred == 0) failed_ = true;
    for (size_t i = 0; i < count; ++i) {
        RunState& state = states[i];
        if (stopped) SkipUnfinished(state, staged_.FilesOfRun(i));
        ShowRefusals(staged_.EndRunOf(i, in_.overwrite, state.skip, rename_));
        if (stopped && state.currentCounted) --count_;
    }
    ctx_.Status(CountText());
    return true;
}

bool Extraction::ExtractRun(const std::vector<std::string>& memberArgs, bool terminal,
                            size_t progressRun) {
    // UnZip writes into a new folder made inside the destination.
    if (int rc = staged_.BeginRun(); rc != 0) return StagingFailed(rc);
    // UnZip extracts into its working folder, the staging folder; option -o because
    // nothing there is the user's: overwriting is decided when the files move.
    unzip::Args args = {in_.folderNames ? "-o" : "-oj", archiveArg_};
    args.insert(args.end(), memberArgs.begin(), memberArgs.end());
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
    if (stopped) SkipUnfinished(state, staged_.FilesOfRun());
    MoveOutOfStaging(state.skip);
    if (stopped && state.currentCounted) --count_;
    return true;
}

void Extraction::TakeLine(RunState& state, std::string_view line) {
    if (const auto member = unzip::ParseExtractLine(line)) {
        if (!state.current.empty()) {
            state.recent.push_back(std::move(state.current));
            if (state.recent.size() > kRecentNames) state.recent.pop_front();
        }
        state.current = member->name;
        state.currentCounted = !member->folder;
        ShowStatus(ExtractingText(member->name));
        if (member->folder) return;
        ++state.files;
        ++count_;
        ShowStatus(CountText());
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
    unzip::LearnMethod(ctx_.Children(), in_.archivePath, failure);
    ++state.named;
    ctx_.Show(ErrorMessage(unzip::FailureText(failure)));
    ShowStatus(CountText());
}

void Extraction::Damaged(RunState& state, const std::string& written, unzip::FailureKind kind) {
    state.skip.insert(written);
    if (state.currentCounted && written == state.current) {
        --count_;
        state.currentCounted = false;
    }
    Fail(state, {written, kind, {}, {}});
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
    ShowRefusals(staged_.EndRun(in_.overwrite, skip, rename_));
}

void Extraction::SkipUnfinished(RunState& state,
                                const platform::StagedDestination::StagedFiles& staged) {
    if (!state.current.empty()) state.skip.insert(state.current);
    if (staged.count <= static_cast<size_t>(state.files)) return;
    for (const std::string& path : staged.newest)
        if (path != state.current &&
            std::find(state.recent.begin(), state.recent.end(), path) == state.recent.end())
            state.skip.insert(path);
}

void Extraction::ShowRefusals(const std::vector<platform::Refusal>& refusals) {
    for (const platform::Refusal& refusal : refusals)
        ctx_.Show(ErrorMessage(refusal.badName
                                   ? util::DiskNameRefusalText(refusal.path, in_.codePage)
                                   : PlacementRefusalText(refusal, destination_)));
}

}  // namespace

JobResult ExtractJob::Run(JobContext& ctx) {
    if (!in_.viewCopy.empty()) platform::DeleteFile(in_.viewCopy);
    return Extraction(in_, ctx).Run();
}

}  // namespace engine
