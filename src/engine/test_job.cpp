#include "engine/test_job.h"

#include <algorithm>
#include <chrono>

#include "engine/extract_job.h"
#include "engine/messages.h"
#include "engine/password_answers.h"
#include "engine/progress_feed.h"
#include "platform/files.h"
#include "platform/read_position.h"
#include "unzip/archive_link.h"
#include "unzip/exit_messages.h"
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

std::string FailureLine(const unzip::TestFailure& f) {
    if (f.member.empty()) return " " + f.reason + "\n";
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

Message TestReport(const std::string& archivePath, const unzip::TestLineReader& reader,
                   const unzip::RunResult& run) {
    const auto& failures = reader.Failures();
    if (failures.empty() && run.Clean()) return SoundTestMessage(reader.Files());
    size_t members = 0;
    for (const auto& f : failures) members += f.member.empty() ? 0 : 1;
    std::string text = ReportHead(archivePath, members, reader.Files());
    std::string details;
    const bool many = failures.size() > kListedFailures;
    for (size_t i = 0; i < failures.size(); ++i) {
        const std::string line = FailureLine(failures[i]);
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

// The bar of one pass over every member of the archive.
std::unique_ptr<ProgressFeed> TestFeed(JobContext& ctx, const TestInput& in) {
    auto feed = std::make_unique<ProgressFeed>(
        ctx, in.archivePath,
        ArchiveProgress(in.layout
                            ? in.layout
                            : std::make_shared<const unzip::MemberLayout>(in.progress.Layout())),
        ProgressReading::Work::Test, in.progressEvery);
    feed->Progress().AddRunOfAll();
    return feed;
}

}  // namespace

TestJob::Quiet TestJob::QuietRun(JobContext& ctx) {
    unzip::TestProgress& progress = in_.progress;
    const std::unique_ptr<ProgressFeed> feed = TestFeed(ctx, in_);
    platform::ReadPosition position(in_.archivePath);
    pid_t child = -1;
    TestedCount count(ctx);
    bool printed = false;  // UnZip said something: a member failed, or a warning
    platform::StartOptions options;
    options.stderrToStdout = true;
    const std::string archiveArg = unzip::ArchiveArgument(in_.archivePath);
    const unzip::RunResult run = unzip::RunLines(
        ctx.Children(), {"-tqq", archiveArg}, {"7", "7"},
        [&](const std::string& text) { ctx.Show(ErrorMessage(text)); },
        [&](std::string_view) { printed = true; },
        [&] {
            if (const auto at = position.Of(child)) count.Show(progress.FilesBefore(*at), false);
            feed->Idle();
        },
        options,
        [&](pid_t pid) {
            child = pid;
            feed->Started(0, pid);
        });
    if (!ctx.Stopping()) feed->Ended(0);
    feed->End();
    if (ctx.Stopping()) {
        count.Stopped();
        return Quiet::Stopped;
    }
    if (!run.started) return Quiet::NotStarted;  // the start's failure has been shown
    if (!run.Clean() || printed) return Quiet::Unsound;
    count.Show(progress.Files(), true);
    ctx.Show(SoundTestMessage(progress.Files()));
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
        switch (QuietRun(ctx)) {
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
                break;  // tested again below, where each failure is named
        }
    }
    PasswordAnswers answers(ctx, in_.archivePath, in_.password);
    unzip::TestLineReader reader;
    TestedCount count(ctx);
    const std::unique_ptr<ProgressFeed> feed = TestFeed(ctx, in_);
    const std::string archiveArg = unzip::ArchiveArgument(in_.archivePath);
    answers.NewRun();
    // With a known password UnZip reads it at the run's own terminal; without one the run
    // has none, and a member that wants one is named with UnZip's reason.
    const unzip::TerminalRun t = unzip::RunMemberLines(
        ctx.Children(), {"-t", archiveArg}, archiveArg, {"7", "7"},
        [&](const std::string& text) { ctx.Show(ErrorMessage(text)); },
        [&](std::string_view line) {
            reader.Line(line);
            count.Show(reader.Files(), false);
        },
        in_.password.empty() ? unzip::PasswordFn()
                             : unzip::PasswordFn([&](const unzip::PasswordPrompt& prompt) {
                                   return answers.Answer(prompt);
                               }),
        {},
        [&] {
            count.Show(reader.Files(), false);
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
    count.Show(reader.Files(), true);
    result.entries = reader.Files();
    if (result.stopped) {
        count.Stopped();
        return result;
    }
    if (!run.started) return result;  // the start's failure has been shown
    ctx.Show(TestReport(in_.archivePath, reader, run));
    result.ok = run.Clean() && reader.Failures().empty();
    return result;
}

}  // namespace engine
