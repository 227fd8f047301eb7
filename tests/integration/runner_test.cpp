/*
 * Runs real child processes through RunToFile, RunLines and OpenJob and compares what comes back:
 * the bytes of a list file, the lines handed to a callback, the exit and signal codes, and the
 * texts sent to a report callback. The fixture holds the child set and the collected reports, and
 * can put a scripted `unzip` first on PATH where a test needs behaviour a real one would not show.
 * Several tests change state of the whole process, such as PATH, TZ or signal dispositions, and
 * put it back, because later tests and their children would otherwise inherit it.
 */
#include "unzip/runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

#include "desktop/box_style.h"
#include "engine/open_job.h"
#include "mainwin/window_sink.h"
#include "platform/files.h"
#include "state/program.h"
#include "support/engine_support.h"
#include "support/test_support.h"
#include "unzip/args.h"

using platform::EventKind;

namespace {

// Waited for, not ended by a signal, exit code 0.
bool EndedWell(const unzip::RunResult& r) {
    return r.waited && r.termCode == 0 && r.exitCode == 0;
}

// Sets PATH for one test and puts the old value back.
class PathGuard {
  public:
    // The old value is copied into a string before the body calls setenv, which may invalidate the
    // pointer getenv returned.
    explicit PathGuard(const std::string& value)
        : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", value.c_str(), 1);
    }
    ~PathGuard() { setenv("PATH", old_.c_str(), 1); }

  private:
    std::string old_;
};

class Runner : public ts::AppTest {
  protected:
    std::string ListFile() const { return paths.WorkDir + "unzip.lst"; }
    // Tests that look only at the result pass an empty listFile.
    unzip::RunResult Run(const unzip::Args& args, const std::string& listFile,
                         unzip::RunTags tags) {
        return unzip::RunToFile(children, args, listFile, tags, Report());
    }
    // The callback captures the fixture, so texts from several runs in one test gather in the same
    // vector, and comparing the whole vector also proves that nothing else was reported.
    unzip::Report Report() {
        return [this](const std::string& text) { reports.push_back(text); };
    }
    // An `unzip` first on PATH running `script` (sh).
    void FakeUnzip(const std::string& script) {
        // Destroys the previous fake before the next is built; assignment alone would do it the
        // other way round, with both alive at once.
        fake_.reset();
        fake_ = std::make_unique<ts::FakeUnzip>(tmp, script);
    }

    // Shared by all runs of a test. Stopping it is final, so a test that calls Stop can start
    // nothing afterwards.
    platform::ChildSet children;
    std::vector<std::string> reports;
    std::unique_ptr<ts::FakeUnzip> fake_;
};

// Bytes that no line splitting or text handling leaves alone: every byte value, no pattern.
std::string BinaryContent(size_t size) {
    std::string s(size, '\0');
    // A fixed seed makes the content the same on every run. The unsigned arithmetic wraps by
    // definition, and the byte comes from bits 16 to 23 because the low bits of such a generator
    // repeat quickly: the lowest eight have a period of only 256.
    uint32_t x = 12345;
    for (auto& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

}  // namespace

TEST_F(Runner, CaptureLargerThanOneReadBlockIsByteForByte) {
    // That is 307217 bytes; the odd 17 keeps the size from being a multiple of a power-of-two
    // block, so the last read is a partial one.
    const std::string content = BinaryContent(300 * 1024 + 17);
    const std::string archive = tmp / "big.zip";
    ts::MakeZip(archive, tmp / "src", {{"big.bin", content}});
    const unzip::RunResult r = Run({"-p", archive, "big.bin"}, ListFile(), {"2", "2"});
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.waited);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.termCode, 0u);
    const std::string got = ts::ReadFile(ListFile());
    EXPECT_EQ(got.size(), content.size());
    EXPECT_TRUE(got == content);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Runner, ChildWritingNothingLeavesAnEmptyListFile) {
    const std::string archive = tmp / "plain.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    // Old content makes the check meaningful: a run that skipped creating the file because no
    // output came would leave this line behind.
    ts::WriteFile(ListFile(), "left from an earlier run\n");
    const unzip::RunResult r = Run({"-zqq", archive}, ListFile(), {"1", "1"});
    EXPECT_TRUE(r.waited);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_TRUE(platform::IsRegularFile(ListFile()));
    EXPECT_EQ(ts::ReadFile(ListFile()), "");
}

TEST_F(Runner, UnzipThatCannotStartIsReportedAndLeavesAnEmptyListFile) {
    ts::MakeDirs(tmp / "empty-bin");
    ts::WriteFile(ListFile(), "old");
    unzip::RunResult r;
    {
        // PATH names an empty directory only inside this block, so the lookup fails for the run
        // and the checks below see the usual PATH again.
        PathGuard path(tmp / "empty-bin");
        r = Run({"-lqq", tmp / "x.zip"}, ListFile(), {"5", "2"});
    }
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.waited);
    // The 5 is the first run tag, while the rc is the errno: ENOENT is 2. It only happens to equal
    // the second tag.
    EXPECT_EQ(reports, std::vector<std::string>{
                           "\nCannot start unzip 5: No such file or directory (rc = 2)\n "});
    EXPECT_TRUE(platform::IsRegularFile(ListFile()));
    EXPECT_EQ(ts::ReadFile(ListFile()), "");
}

TEST_F(Runner, ProbeOfANonZipGivesTheFallbackWithToneAndAlarm) {
    const std::string archive = tmp / "not a zip.zip";
    ts::WriteFile(archive, "this is plain text, no archive at all\n");
    engine::OpenInput in;
    in.archivePath = archive;
    in.readComment = false;
    in.totalsFile = paths.WorkDir + "header.lst";
    engine::OpenJob job(in);
    ts::SinkLog log;
    EXPECT_FALSE(ts::RunJob(job, log).ok);
    // Ends the test here if the count is wrong, since the checks below index the first message.
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_TRUE(log.messages[0].alarm);
    EXPECT_EQ(log.messages[0].caption, "Corvane");
    EXPECT_EQ(mainwin::BoxStyleOf(log.messages[0].severity), desktop::kNoticeBox);
    EXPECT_EQ(log.messages[0].text,
              "UnZip Error: \nUnknown error: Error code = 9\n\nZip File:\n\"" + archive + "\"\n\n");
}

TEST_F(Runner, PathsWithBlanksArriveAsOneArgument) {
    // The slash operator binds tighter than the plus, so the file name is appended to the finished
    // directory path. The doubled blanks would be collapsed if a shell ever split the command.
    const std::string archive = tmp / "two  blanks dir" + "/a  b c.zip";
    ts::MakeDirs(tmp / "two  blanks dir");
    ts::MakeZip(archive, tmp / "src", {{"m e.txt", "x"}});
    EXPECT_TRUE(EndedWell(Run(unzip::ListingArgs(1, archive), "", {"1", "1"})));
    EXPECT_TRUE(reports.empty());
    // The member argument with blanks, too: exactly its bytes come back.
    const unzip::RunResult r = Run({"-p", archive, "m e.txt"}, ListFile(), {"2", "2"});
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ts::ReadFile(ListFile()), "x");
}

TEST_F(Runner, ListFileIsNeverWrittenThroughASymlink) {
    const std::string archive = tmp / "plain.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "secret-overwrite"}});
    const std::string victim = tmp / "victim.txt";
    ts::WriteFile(victim, "precious");
    ASSERT_EQ(platform::MakeSymlink(victim, ListFile()), 0);
    Run({"-p", archive, "a.txt"}, ListFile(), {"2", "2"});
    // Had the open followed the link, the victim would now hold the member's text.
    EXPECT_EQ(ts::ReadFile(victim), "precious");
    EXPECT_TRUE(platform::IsSymlink(ListFile()));
    // The rc is ELOOP, 40 on Linux, which an open that refuses to follow links gives. The link
    // itself stays in place instead of being replaced by a fresh file.
    EXPECT_EQ(reports, std::vector<std::string>{"\nCannot create \"" + ListFile() +
                                                "\" 2: Too many levels of symbolic links "
                                                "(rc = 40)\n "});
}

TEST_F(Runner, DialectRewritesWholeLinesCutByReadsAndALastLineWithoutLineFeed) {
    // The child prints listing lines (long ones, so read ends fall inside lines), the
    // last one without a line feed; they arrive byte for byte.
    std::string printed;
    for (int i = 0; i < 1200; ++i) {
        // The run of n's varies from 150 to 186 characters, so line ends drift against any fixed
        // block size instead of falling at the same offset.
        const std::string path = "dir " + std::to_string(i) + "/" + std::string(150 + i % 37, 'n') +
                                 ":" + std::to_string(i) + ".txt";
        const std::string line =
            "     " + std::to_string(1000 + i) + "  2026-12-22 10:30   " + path;
        printed += line + (i < 1199 ? "\n" : "");
    }
    const std::string& want = printed;
    // Guards the premise of the test: each line has at least 192 characters, so 1200 of them
    // exceed 230000 bytes, well over three blocks of 64 KiB (196608).
    ASSERT_GT(printed.size(), 3u * 65536u);
    const std::string archive = tmp / "lines.zip";
    ts::MakeZip(archive, tmp / "src", {{"lines.txt", printed}});
    Run({"-p", archive, "lines.txt"}, ListFile(), {"5", "2"});
    // What the listing reader hands on, line by line.
    std::string got;
    size_t lines = 0;
    unzip::RunLines(children, {"-p", archive, "lines.txt"}, {"5", "2"}, Report(),
                    [&](std::string_view line) {
                        // The line feed goes before every line but the first, so the joined text
                        // has none at the end, just like the printed text. An extra empty line
                        // from the reader would show up both here and in the count.
                        got += lines++ ? "\n" : "";
                        got += line;
                    });
    EXPECT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want);
    EXPECT_EQ(lines, 1200u);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Runner, ChildrenGetNoTerminalNoDescriptorsOfOursAndDefaultSignals) {
    // A descriptor of ours without close-on-exec, an ignored and a blocked signal: none of
    // them may reach the child.
    const int opened = open("/dev/null", O_RDONLY);
    ASSERT_GE(opened, 0);
    // dup2 leaves close-on-exec off on the new descriptor, and the fixed number 50 can be searched
    // for in the child's own list.
    const int leaked = dup2(opened, 50);
    close(opened);
    ASSERT_EQ(leaked, 50);
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGUSR2, &ignore, &old);
    sigset_t block, oldMask;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    // The child inherits the mask of the thread that starts it. Blocked and ignored signals both
    // survive an exec, unlike handlers, so they stay in force unless they are reset on the way.
    pthread_sigmask(SIG_BLOCK, &block, &oldMask);
    // At end of input `read` returns 1 and leaves the variable empty. The descriptors are joined
    // by blanks so that each can be matched as a whole word, and field 6 of the stat file is the
    // session id, printed next to the shell's own process id.
    FakeUnzip(
        "read line; echo \"read=$? $line\"\n"
        "echo \"fd0=$(readlink /proc/$$/fd/0)\"\n"
        "echo \"fds= $(ls /proc/self/fd | tr '\\n' ' ')\"\n"
        "echo \"leader=$(cut -d' ' -f6 /proc/$$/stat)/$$\"\n");
    std::vector<std::string> lines;
    const unzip::RunResult r =
        unzip::RunLines(children, {}, {"1", "1"}, Report(),
                        [&](std::string_view l) { lines.push_back(std::string(l)); });
    // The masks as the child got them: read by the child itself, before it starts any
    // command (a shell blocks every signal for a moment while it forks one).
    FakeUnzip("exec grep -E '^Sig(Blk|Ign)' /proc/self/status\n");
    // Appends to the same vector: four lines from the first script and two from this one make the
    // six checked below.
    unzip::RunLines(children, {}, {"1", "1"}, Report(),
                    [&](std::string_view l) { lines.push_back(std::string(l)); });
    // Everything is put back before the first check that can leave the test early.
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    sigaction(SIGUSR2, &old, nullptr);
    close(leaked);
    EXPECT_TRUE(EndedWell(r));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "read=1 ");  // standard input is empty: /dev/null
    EXPECT_EQ(lines[1], "fd0=/dev/null");
    EXPECT_EQ(lines[2].find(" 50 "), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find(" 0 1 2 "), std::string::npos) << lines[2];
    // Skips the seven characters of "leader="; from "leader=4321/4321" both halves come out as
    // 4321, which is true only of a session leader.
    const std::string leader = lines[3].substr(7);
    EXPECT_EQ(leader.substr(0, leader.find('/')), leader.substr(leader.find('/') + 1))
        << "the child leads a session of its own";
    // The masks of signals 1 to 31 (the C library keeps a few above for itself).
    for (const auto& [line, name] :
         {std::pair{lines[4], "SigBlk"}, std::pair{lines[5], "SigIgn"}}) {
        SCOPED_TRACE(line);
        ASSERT_EQ(line.rfind(std::string(name) + ":\t", 0), 0u);
        // The hexadecimal mask starts after the name, colon and tab, eight characters in. Signal n
        // is bit n-1, so the constant keeps signals 1 to 31.
        EXPECT_EQ(std::stoull(line.substr(8), nullptr, 16) & 0x7FFFFFFFull, 0u);
    }
}

TEST_F(Runner, UnzipGetsATimeZoneOnceUnlessOursIsSet) {
    // The zone's file named once: UnZip then does not look it up again for every member.
    FakeUnzip("echo \"TZ=${TZ-unset}\"\n");
    const char* old = std::getenv("TZ");
    // Copied because the loop changes TZ, after which the pointer may be stale; from then on it is
    // only tested for null.
    const std::string saved = old ? old : "";
    for (const auto& [ours, child] : std::vector<std::pair<const char*, std::string>>{
             {nullptr, "TZ=:/etc/localtime"}, {"Europe/Paris", "TZ=Europe/Paris"}}) {
        if (ours)
            setenv("TZ", ours, 1);
        else
            unsetenv("TZ");
        std::vector<std::string> lines;
        unzip::RunLines(children, {}, {"5", "2"}, Report(),
                        [&](std::string_view l) { lines.push_back(std::string(l)); });
        EXPECT_EQ(lines, std::vector<std::string>{child});
        // The same zone must arrive on both ways of running; here the file keeps the line feed
        // that the line callback does not get.
        unzip::RunToFile(children, {}, ListFile(), {"5", "2"}, Report());
        EXPECT_EQ(ts::ReadFile(ListFile()), child + "\n");
    }
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST_F(Runner, AChildEndedByASignalOrStoppedIsNotACleanEnd) {
    FakeUnzip("kill -SEGV $$\n");
    const unzip::RunResult killed = Run({}, "", {"1", "1"});
    EXPECT_TRUE(killed.waited);
    EXPECT_EQ(killed.termCode, static_cast<unsigned>(SIGSEGV));
    EXPECT_FALSE(EndedWell(killed));

    // A child writing without end, stopped from another thread: the run ends at once.
    FakeUnzip("exec yes 'a line of output'\n");
    // Atomic because the stopper thread reads it while the run is still counting.
    std::atomic<size_t> lines{0};
    // Waiting for 1000 lines makes sure the child is running and writing when the stop comes.
    // Without the stop the run below would never return.
    std::thread stopper([&] {
        while (lines < 1000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        children.Stop();
    });
    const unzip::RunResult stopped =
        unzip::RunLines(children, {}, {"5", "2"}, Report(), [&](std::string_view) { ++lines; });
    stopper.join();
    EXPECT_TRUE(stopped.waited);
    EXPECT_EQ(stopped.termCode, static_cast<unsigned>(SIGTERM));
    EXPECT_FALSE(children.AnyAlive());
    // Once stopped, nothing more starts.
    EXPECT_FALSE(Run({}, "", {"1", "1"}).started);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Runner, WaitsWorkEvenWhenTheParentInheritedAnIgnoredChildSignal) {
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &ignore, &old);
    // While SIGCHLD is ignored the kernel reaps ended children itself and a wait finds no exit
    // code. The reset therefore has to come before the first child starts.
    platform::RestoreChildSignal();
    const std::string archive = tmp / "plain.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    const unzip::RunResult r = Run(unzip::ListingArgs(1, archive), ListFile(), {"1", "1"});
    sigaction(SIGCHLD, &old, nullptr);
    EXPECT_TRUE(r.waited);
    EXPECT_TRUE(EndedWell(r));
    EXPECT_TRUE(reports.empty());
}
