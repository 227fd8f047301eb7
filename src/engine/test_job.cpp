#include "engine/test_job.h"

#include <algorithm>
#include <chrono>

#include "engine/extract_job.h"
#include "engine/messages.h"
#include "engine/password_answers.h"
#include "engine/progress_feed.h"
#include "engine/runs_at_once.h"
#include "platform/files.h"
#include "platform/read_position.h"
#include "unzip/archive_link.h"
#include "unzip/exit_messages.h"
#include "unzip/methods.h"
#include "util/numbers.h"
#include "util/translation.h"

namespace engine {

namespace {

// The count is shown at most this often: a line per member would flood the window.
constexpr auto kStatusEvery = std::chrono::milliseconds(20);

std::string Grouped(int count) {
    return util::FormatCount(static_cast<uint32_t>(count < 0 ? 0 : count));
}

// The English of a count of files: "file" for one, "files" for any other number.
bool OneFile(int count) {
    return count == 1;
}

// The status line's count of the files tested: "0" at once, then each change at most every
// kStatusEvery unless it is asked for now.
class TestedCount {
  public:
    explicit TestedCount(JobContext& ctx) : ctx_(ctx) { ctx_.Status(TestedCountText(0)); }
    void Show(int files, bool now) {
        const auto t = std::chrono::steady_clock::now();
        if (files == shown_ || (!now && t - last_ < kStatusEvery)) return;
        last_ = t;
        shown_ = files;
        ctx_.Status(TestedCountText(files));
    }
    void Stopped() { ctx_.Status(StoppedText(TestedCountText(shown_))); }

  private:
    JobContext& ctx_;
    int shown_ = 0;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

std::string FailureLine(const unzip::TestFailure& f, const std::string& method) {
    if (f.member.empty()) return " " + f.reason + "\n";
    if (method == "AES")
        //: Why a member was not tested, in the list of failures.
        return " " + f.member + ": " +
               util::Fill(QCoreApplication::translate(
                   "engine::Test", "encrypted with AES, which UnZip 6.0 cannot decrypt")) +
               "\n";
    if (!method.empty()) return " " + f.member + ": " + unzip::CannotUnpackWords(method) + "\n";
    //: A member's test that UnZip gave no reason for, in the list of failures.
    const std::string reason =
        f.reason.empty() ? util::Fill(QCoreApplication::translate("engine::Test", "failed"))
                         : f.reason;
    return " " + f.member + ": " + reason + "\n";
}

}  // namespace

std::string TestedCountText(int files) {
    if (OneFile(files))
        //: The status line while an archive is tested; %1 is the number of files tested (one).
        //: The two leading blanks keep the text off the status line's edge.
        return util::Fill(QCoreApplication::translate("engine::Test", "  %1 file tested"),
                          {Grouped(files)});
    //: The status line while an archive is tested; %1 is the number of files tested. The two
    //: leading blanks keep the text off the status line's edge.
    return util::Fill(QCoreApplication::translate("engine::Test", "  %1 files tested"),
                      {Grouped(files)});
}

namespace {

std::string SoundTestText(int files) {
    if (OneFile(files))
        //: A box's text after a clean test of one file; %1 is that number.
        return util::Fill(
            QCoreApplication::translate("engine::Test", "\nNo errors detected in %1 file\n "),
            {Grouped(files)});
    //: A box's text after a clean test; %1 is the number of files tested.
    return util::Fill(
        QCoreApplication::translate("engine::Test", "\nNo errors detected in %1 files\n "),
        {Grouped(files)});
}

// The report's first line: how many members failed, or which archive when none is named.
std::string ReportHead(const std::string& archivePath, size_t members, int files) {
    if (members == 0)
        //: A box's first line over UnZip's reasons; %1 is the archive's path.
        return util::Fill(
            QCoreApplication::translate("engine::Test", "\nErrors detected in\n\"%1\":\n"),
            {archivePath});
    const std::string failed = util::FormatCount(static_cast<uint32_t>(members));
    if (OneFile(files))
        //: A box's first line over the failed member; %1 is the number that failed, %2 the
        //: number of files tested (one).
        return util::Fill(
            QCoreApplication::translate("engine::Test", "\nErrors detected in %1 of %2 file:\n"),
            {failed, Grouped(files)});
    //: A box's first line over the failed members; %1 is the number that failed, %2 the
    //: number of files tested.
    return util::Fill(
        QCoreApplication::translate("engine::Test", "\nErrors detected in %1 of %2 files:\n"),
        {failed, Grouped(files)});
}

}  // namespace

Message SoundTestMessage(int files) {
    Message m = ErrorMessage(SoundTestText(files));
    m.severity = Severity::Notice;
    return m;
}

std::vector<std::string> SkippedMethods(platform::ChildSet& children,
                                        const std::string& archivePath,
                                        const std::vector<unzip::TestFailure>& failures) {
    std::vector<std::string> methods;
    for (const unzip::TestFailure& f : failures) {
        std::string method = unzip::UnpackableMethodOf(f.reason);
        if (method.empty() && !f.member.empty() && unzip::NeedsNewerVersion(f.reason))
            method = unzip::LookUpMethod(children, archivePath, f.member);
        methods.push_back(std::move(method));
    }
    return methods;
}

Message TestReport(const std::string& archivePath, const unzip::TestLineReader& reader,
                   const unzip::RunResult& run, int soundElsewhere,
                   const std::vector<std::string>& methods) {
    const auto& failures = reader.Failures();
    const int files = reader.Files() + soundElsewhere;
    if (failures.empty() && run.Clean()) return SoundTestMessage(files);
    size_t members = 0;
    for (const auto& f : failures) members += f.member.empty() ? 0 : 1;
    std::string text = ReportHead(archivePath, members, files);
    std::string details;
    const bool many = failures.size() > kListedFailures;
    for (size_t i = 0; i < failures.size(); ++i) {
        const std::string line = FailureLine(failures[i], i < methods.size() ? methods[i] : "");
        if (i < kListedFailures) text += line;
        if (many) details += line.substr(1);
    }
    if (many) {
        const int more = static_cast<int>(failures.size() - kListedFailures);
        //: The last line of a long list of failures; %1 is the number not listed, which the
        //: box's "Show Details..." button shows.
        text += util::Fill(
            QCoreApplication::translate("engine::Test", " ... and %1 more (Show Details...)\n"),
            {util::FormatCount(static_cast<uint32_t>(more))});
    }
    // Once, for every member another program could unpack.
    for (const std::string& method : methods)
        if (const std::string hint = unzip::SevenZipHint(method); !hint.empty()) {
            text += hint;
            break;
        }
    text += "\n";
    if (run.waited && run.termCode == 0 && run.exitCode != 0)
        text += unzip::UnzipExitText(archivePath, run.exitCode);
    else if (run.waited && run.termCode != 0)
        //: The end of a test report; %1 is the number of the signal that ended UnZip.
        text +=
            util::Fill(QCoreApplication::translate("engine::Test", "UnZip ended by signal %1\n\n"),
                       {std::to_string(run.termCode)});
    Message m = ErrorMessage(text);
    m.alarm = run.waited && run.exitCode != 0;
    m.details = std::move(details);
    return m;
}

TestJob::~TestJob() {
    unzip::Wipe(in_.password);
}

namespace {

bool IsFile(std::string_view path) {
    return !path.empty() && path.back() != '/';
}

// The bar of runs over the sets (one set without arguments: every member).
std::unique_ptr<ProgressFeed> TestFeed(JobContext& ctx, const TestInput& in,
                                       const std::vector<std::vector<uint32_t>>& runs) {
    auto feed = std::make_unique<ProgressFeed>(
        ctx, in.archivePath,
        ArchiveProgress(in.layout
                            ? in.layout
                            : std::make_shared<const unzip::MemberLayout>(in.progress.Layout())),
        ProgressReading::Work::Test, in.progressEvery);
    for (const std::vector<uint32_t>& members : runs) {
        if (members.empty())
            feed->Progress().AddRunOfAll();
        else
            feed->Progress().AddRun(members);
    }
    return feed;
}

// The files of one quiet run that UnZip has got through, from how far it has read.
class SetCount {
  public:
    SetCount(const unzip::MemberLayout& layout, const MemberSet& set,
             const unzip::MemberList& members)
        : dataEnd_(layout.DataEnd()) {
        for (uint32_t m : set.members)
            if (m < members.size() && IsFile(members.paths[m]) && m < layout.Members())
                ends_.push_back(layout.End(m));
    }
    void Read(uint64_t offset) {
        if (offset > dataEnd_) return;  // its directory, read between members too
        const auto done = static_cast<size_t>(std::upper_bound(ends_.begin(), ends_.end(), offset) -
                                              ends_.begin());
        counted_ = std::max(counted_, done);
    }
    int Counted() const { return static_cast<int>(counted_); }
    int Files() const { return static_cast<int>(ends_.size()); }

  private:
    std::vector<uint64_t> ends_;
    uint64_t dataEnd_;
    size_t counted_ = 0;
};

// The sets of the quiet runs: one without arguments when the work is small or the paths are
// not known.
std::vector<MemberSet> QuietSets(const TestInput& in) {
    const unzip::MemberLayout& layout = in.progress.Layout();
    unsigned runs = 1;
    std::vector<uint64_t> bytes;
    if (in.members.size() == layout.Members() && in.members.size() > 1) {
        bytes.resize(layout.Members());
        uint64_t total = 0;
        for (size_t i = 0; i < bytes.size(); ++i)
            total += bytes[i] = in.work.size() == bytes.size() ? in.work[i] : layout.Compressed(i);
        runs = RunCount(bytes.size(), total, in.cpus != 0 ? in.cpus : UsableCpus(), in.split);
    }
    if (runs <= 1) {
        std::vector<MemberSet> one(1);
        one[0].members.resize(layout.Members());
        for (uint32_t i = 0; i < one[0].members.size(); ++i) one[0].members[i] = i;
        return one;
    }
    return SplitMembers(in.members.paths, bytes, runs);
}

std::vector<uint32_t> RunMembers(const MemberSet& set) {
    return set.args.empty() ? std::vector<uint32_t>() : set.members;
}

}  // namespace

TestJob::Quiet TestJob::QuietRuns(JobContext& ctx, const std::vector<MemberSet>& sets) {
    std::vector<std::vector<uint32_t>> runMembers;
    for (const MemberSet& set : sets) runMembers.push_back(RunMembers(set));
    const std::unique_ptr<ProgressFeed> feed = TestFeed(ctx, in_, runMembers);
    const unzip::MemberLayout& layout = in_.progress.Layout();
    std::vector<SetCount> counts;
    std::vector<platform::ReadPosition> positions;
    std::vector<pid_t> pids(sets.size(), -1);
    // UnZip said something: a member failed, or a warning. Each written by its run's thread.
    std::vector<char> printed(sets.size(), 0);
    std::vector<RunAtOnce> runs;
    const std::string archiveArg = unzip::ArchiveArgument(in_.archivePath);
    for (size_t i = 0; i < sets.size(); ++i) {
        counts.emplace_back(layout, sets[i], in_.members);
        positions.emplace_back(in_.archivePath);
        RunAtOnce run;
        run.args = {"-tqq", archiveArg};
        run.args.insert(run.args.end(), sets[i].args.begin(), sets[i].args.end());
        run.options.stderrToStdout = true;
        run.line = [&printed, i](std::string_view) { printed[i] = 1; };
        runs.push_back(std::move(run));
    }
    // Without the paths the one run's count comes from the layout alone.
    const bool byLayout = in_.members.size() != layout.Members();
    TestedCount count(ctx);
    auto counted = [&] {
        int files = 0;
        for (const SetCount& c : counts) files += c.Counted();
        return files;
    };
    RunEvents events;
    events.started = [&](size_t run, pid_t pid) {
        pids[run] = pid;
        feed->Started(run, pid);
    };
    events.ended = [&](size_t run) {
        pids[run] = -1;
        // A stopped run's members are not done: the bar stays where it stood.
        if (!ctx.Stopping()) feed->Ended(run);
    };
    events.idle = [&] {
        for (size_t i = 0; i < sets.size(); ++i) {
            if (pids[i] < 0) continue;
            if (const auto at = positions[i].Of(pids[i])) {
                if (byLayout)
                    count.Show(in_.progress.FilesBefore(*at), false);
                else
                    counts[i].Read(*at);
            }
        }
        if (!byLayout) count.Show(counted(), false);
        feed->Idle();
    };
    const std::vector<RunOutcome> outcomes = RunAllAtOnce(ctx.Children(), runs, {"7", "7"}, events);
    feed->End();
    for (const RunOutcome& o : outcomes)
        for (const std::string& text : o.reports) ctx.Show(ErrorMessage(text));
    if (ctx.Stopping()) {
        count.Stopped();
        return Quiet::Stopped;
    }
    failing_.assign(sets.size(), false);
    bool any = false;
    for (size_t i = 0; i < sets.size(); ++i) {
        if (!outcomes[i].result.started) return Quiet::NotStarted;  // its failure is shown
        failing_[i] = !outcomes[i].result.Clean() || printed[i] != 0;
        any = any || failing_[i];
    }
    if (any) return Quiet::Unsound;
    count.Show(in_.progress.Files(), true);
    ctx.Show(SoundTestMessage(in_.progress.Files()));
    return Quiet::Sound;
}

JobResult TestJob::Run(JobContext& ctx) {
    JobResult result;
    if (!in_.progress.Empty()) {
        const int64_t size = platform::FileSize(in_.archivePath);
        in_.progress.Finish(size > 0 ? static_cast<uint64_t>(size) : 0);
    }
    // A known password is read at a terminal, which only the run member by member has.
    if (in_.password.empty() && !in_.progress.Empty()) {
        const std::vector<MemberSet> sets = QuietSets(in_);
        switch (QuietRuns(ctx, sets)) {
            case Quiet::Sound:
                result.ok = true;
                result.entries = in_.progress.Files();
                return result;
            case Quiet::Stopped:
                result.stopped = true;
                return result;
            case Quiet::NotStarted:
                return result;
            case Quiet::Unsound:
                // Tested again where each failure is named, only the sets that failed.
                return NamedRun(ctx, sets);
        }
    }
    return NamedRun(ctx, {});
}

JobResult TestJob::NamedRun(JobContext& ctx, const std::vector<MemberSet>& sets) {
    JobResult result;
    const std::string archiveArg = unzip::ArchiveArgument(in_.archivePath);
    unzip::Args args = {"-t", archiveArg};
    std::vector<uint32_t> members;  // empty: every member
    int soundElsewhere = 0;
    const bool allFailed =
        sets.empty() || std::find(failing_.begin(), failing_.end(), false) == failing_.end();
    if (!allFailed) {
        for (size_t i = 0; i < sets.size(); ++i) {
            if (failing_[i]) {
                args.insert(args.end(), sets[i].args.begin(), sets[i].args.end());
                members.insert(members.end(), sets[i].members.begin(), sets[i].members.end());
                continue;
            }
            for (uint32_t m : sets[i].members)
                soundElsewhere += m < in_.members.size() && IsFile(in_.members.paths[m]) ? 1 : 0;
        }
    }
    PasswordAnswers answers(ctx, in_.archivePath, in_.password);
    unzip::TestLineReader reader;
    TestedCount count(ctx);
    const std::unique_ptr<ProgressFeed> feed = TestFeed(ctx, in_, {members});
    answers.NewRun();
    // With a known password UnZip reads it at the run's own terminal; without one the run
    // has none, and a member that wants one is named with UnZip's reason.
    const unzip::TerminalRun t = unzip::RunMemberLines(
        ctx.Children(), args, archiveArg, {"7", "7"},
        [&](const std::string& text) { ctx.Show(ErrorMessage(text)); },
        [&](std::string_view line) {
            reader.Line(line);
            count.Show(soundElsewhere + reader.Files(), false);
        },
        in_.password.empty() ? unzip::PasswordFn()
                             : unzip::PasswordFn([&](const unzip::PasswordPrompt& prompt) {
                                   return answers.Answer(prompt);
                               }),
        {},
        [&] {
            count.Show(soundElsewhere + reader.Files(), false);
            feed->Idle();
        },
        [&](pid_t pid) { feed->Started(0, pid); });
    if (!ctx.Stopping()) feed->Ended(0);
    feed->End();
    const unzip::RunResult& run = t.result;
    if (!t.endlessMember.empty() && !ctx.Stopping())
        ctx.Show(ErrorMessage(EndlessPasswordText(t.endlessMember)));
    result.stopped = ctx.Stopping();
    if (!result.stopped) reader.Finish();
    count.Show(soundElsewhere + reader.Files(), true);
    result.entries = soundElsewhere + reader.Files();
    if (result.stopped) {
        count.Stopped();
        return result;
    }
    if (!run.started) return result;  // the start's failure has been shown
    ctx.Show(TestReport(in_.archivePath, reader, run, soundElsewhere,
                        SkippedMethods(ctx.Children(), in_.archivePath, reader.Failures())));
    result.ok = run.Clean() && reader.Failures().empty();
    return result;
}

}  // namespace engine
