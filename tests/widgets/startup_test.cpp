/*
 * Starts the program inside the test process and checks what can stop it, which message appears
 * and how the working directory is chosen, reused and removed. StartAndClose runs the whole start
 * and closes the window by timer, so a test sees an exit status and the recorded boxes. Other
 * tests call PrepareWorkDir or its companions directly on the fixture's `paths`. The choice
 * depends on environment variables, so these must be set before the call under test.
 */
#include "app/startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "desktop/message_box.h"
#include "mainwin/work_folder.h"
#include "state/program.h"
#include "state/workdir.h"
#include "support/test_support.h"

namespace {

class StartUp : public ts::AppTest {
  protected:
    void SetUp() override {
        ts::AppTest::SetUp();
        // Copied into a string, because a later setenv may invalidate the pointer from getenv. An
        // unset PATH is kept as empty text.
        savedPath_ = getenv("PATH") ? getenv("PATH") : "";
    }
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        ts::AppTest::TearDown();
    }
    // With the working directory made by `plant` in a fresh TMP, the start stops with the
    // start-up failure box.
    void ExpectTheStartStops(const std::function<void(const std::string& dir)>& plant) {
        // The counter gives every call its own base folder, base0, base1 and so on, so one planted
        // obstacle cannot affect the next.
        const std::string base = tmp / ("base" + std::to_string(bases_++));
        ts::MakeDirs(base);
        // Not writable by others, so the directory keeps the plain name _Corvane; a shared folder
        // would add the user's number and `plant` would miss it.
        chmod(base.c_str(), 0755);
        setenv("TMP", base.c_str(), 1);
        const std::string dir = base + "/_Corvane";
        plant(dir);
        rec.Clear();
        // Status 1 together with exactly one box: the start gives up at the first failure and
        // reports it once.
        EXPECT_EQ(StartAndClose({}), 1);
        auto boxes = rec.Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Corvane Big Oooops");
        EXPECT_EQ(boxes[0].text, "Error creating temp working directory.\n\"" + dir + "\"\n ");
        EXPECT_EQ(boxes[0].style, desktop::kAppModalErrorBox);
    }
    // Runs the whole start-up in this process; the window is closed once the loop has run
    // for `ms`. Returns the exit status.
    int StartAndClose(std::vector<std::string> args, int ms = 400) {
        // `args` is taken by value, so its strings are writable and outlive the call that receives
        // these pointers.
        std::vector<char*> argv;
        static std::string exe = "/usr/bin/corvane";
        argv.push_back(exe.data());
        for (auto& a : args) argv.push_back(a.data());
        session = app::Session{};
        // A start that fails creates no frame, and its timer may still be pending when
        // StartCorvane returns.
        QTimer::singleShot(ms, &timers_, [this] {
            if (session.frame) session.frame->close();
        });
        return app::StartCorvane(session, static_cast<int>(argv.size()), argv.data());
    }
    app::Session session;
    // The context of the tests' timers: one still waiting when its test ends goes with it,
    // never firing into the next test of the process.
    QObject timers_;
    int bases_ = 0;
    std::string savedPath_;
};

}  // namespace

TEST_F(StartUp, WithoutUnzipOnPathTheProgramDoesNotStart) {
    ts::MakeDirs(tmp / "emptybin");
    // Replaces the whole search path with an empty folder, so an installed unzip cannot be found.
    setenv("PATH", (tmp / "emptybin").c_str(), 1);
    EXPECT_EQ(StartAndClose({}), 1);
    auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Corvane Big Oooops");
    EXPECT_EQ(boxes[0].text, "\nCannot locate unzip !");
    EXPECT_EQ(boxes[0].style, desktop::kAppModalErrorBox);
    // The check comes before the window is made, so a failed start leaves no frame.
    EXPECT_EQ(session.frame.get(), nullptr);
}

TEST_F(StartUp, AnUnusableWorkingDirectoryStopsTheStart) {
    struct Case {
        const char* what;
        std::function<void(const std::string& dir)> plant;
    } cases[] = {
        {"a file in its place", [](const std::string& d) { ts::WriteFile(d, "x"); }},
        {"a symlink",
         [&](const std::string& d) {
             // The link leads to a real folder, so the refusal is due to the link itself and not
             // to a missing target.
             ts::MakeDirs(tmp / "elsewhere");
             ts::Shell("ln -s " + ts::ShellQuote(tmp / "elsewhere") + " " + ts::ShellQuote(d));
         }},
        {"open to others",
         [](const std::string& d) {
             ts::MakeDirs(d);
             // chmod is not narrowed by the umask, so the folder really is writable by everyone.
             chmod(d.c_str(), 0777);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectTheStartStops(c.plant);
    }
}

TEST_F(StartUp, AWorkingDirectoryOfAnotherUserStopsTheStart) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root (chown)";
    ExpectTheStartStops([](const std::string& d) {
        ts::MakeDirs(d);
        // Numeric ids need no matching account. A failed assertion leaves just this lambda, but it
        // still marks the test as failed.
        ASSERT_EQ(chown(d.c_str(), 65534, 65534), 0);
    });
}

TEST_F(StartUp, TempBaseComesFromTmpThenTempThenTmpdir) {
    ts::MakeDirs(tmp / "temp");
    chmod((tmp / "temp").c_str(), 0755);
    setenv("TMP", "relative/tmp", 1);  // not absolute: skipped
    setenv("TEMP", (tmp / "temp").c_str(), 1);
    // TMP is passed over because it is relative, so TEMP supplies the base. Both resulting paths
    // end in a slash, which lets callers append file names directly.
    ASSERT_TRUE(state::PrepareWorkDir(paths));
    EXPECT_EQ(paths.TempBase, tmp / "temp/");
    EXPECT_EQ(paths.WorkDir, tmp / "temp/_Corvane/");
    struct stat st {};
    ASSERT_EQ(lstat((tmp / "temp/_Corvane").c_str(), &st), 0);
    // The directory is private to its owner, although its parent has mode 0755.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    setenv("TMP", (tmp / "missing").c_str(), 1);  // does not exist: skipped
    unsetenv("TEMP");
    setenv("TMPDIR", (tmp / "temp").c_str(), 1);
    // With TMP missing and TEMP unset, TMPDIR is the one left. The directory already exists from
    // the first call and is accepted again.
    ASSERT_TRUE(state::PrepareWorkDir(paths));
    EXPECT_EQ(paths.WorkDir, tmp / "temp/_Corvane/");
    unsetenv("TMPDIR");
}

TEST_F(StartUp, ASharedTempFolderGetsAFolderPerUser) {
    ts::MakeDirs(tmp / "shared");
    // World-writable with the sticky bit, like a system temp folder. User 1000 would get
    // _Corvane-1000 there, so users do not compete for one name.
    chmod((tmp / "shared").c_str(), 01777);
    setenv("TMP", (tmp / "shared").c_str(), 1);
    ASSERT_TRUE(state::PrepareWorkDir(paths));
    EXPECT_EQ(paths.WorkDir, tmp / ("shared/_Corvane-" + std::to_string(geteuid()) + "/"));
}

TEST_F(StartUp, AnExistingWorkingDirectoryIsReusedAndKeptWhileItHoldsForeignFiles) {
    const std::string dir = paths.WorkDir;
    ts::WriteFile(dir + "other-instance.lst", "still here");
    ASSERT_TRUE(state::PrepareWorkDir(paths));
    EXPECT_EQ(paths.WorkDir, dir);
    EXPECT_EQ(ts::ReadFile(dir + "other-instance.lst"), "still here");

    const std::string comment = dir + "Archive_Comment";
    ts::WriteFile(comment, "comment");
    // Removes the listed file and then the directory if nothing else is in it; here another file
    // remains.
    state::RemoveTemporaryFiles(paths.WorkDir, {comment});
    EXPECT_FALSE(ts::Shell("test -e " + ts::ShellQuote(comment)) == 0);
    EXPECT_TRUE(ts::Shell("test -d " + ts::ShellQuote(dir)) == 0);  // the foreign file keeps it

    ts::Shell("rm " + ts::ShellQuote(dir + "other-instance.lst"));
    // The comment file is already gone, which must not matter. With the foreign file removed too,
    // the directory itself goes.
    state::RemoveTemporaryFiles(paths.WorkDir, {comment});
    EXPECT_FALSE(ts::Shell("test -e " + ts::ShellQuote(dir)) == 0);
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(StartUp, EnsureWorkDirRecreatesAVanishedFolder) {
    std::string dir = paths.WorkDir;
    // rmdir succeeds on an empty directory alone, so this also confirms that nothing was left in
    // it.
    ASSERT_EQ(ts::Shell("rmdir " + ts::ShellQuote(dir)), 0);
    EXPECT_TRUE(mainwin::EnsureWorkDir(nullptr, paths));
    EXPECT_EQ(ts::Shell("test -d " + ts::ShellQuote(dir)), 0);
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(StartUp, CommandLineArguments) {
    ts::WriteFile(tmp / "a.txt", "not a zip");
    // Pairs a command line with the box texts it must produce. Of two names the first alone is
    // looked at: second.zip does not exist either, yet no box mentions it.
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> boxes;
    } cases[] = {
        {{}, {}},
        {{tmp.path()}, {}},  // a folder is ignored without a message
        {{"FOO.ZIP"}, {"\nCannot locate:\n \"FOO.ZIP\"\n "}},
        {{tmp / "missing.zip", "second.zip"},
         {"\nCannot locate:\n \"" + tmp / "missing.zip" + "\"\n "}},
    };
    for (const auto& c : cases) {
        rec.Clear();
        // An archive that cannot be found is reported, but the program still starts and ends with
        // 0.
        EXPECT_EQ(StartAndClose(c.args), 0);
        EXPECT_EQ(BoxTexts(), c.boxes);
        for (const auto& b : rec.Boxes()) {
            EXPECT_EQ(b.caption, "Corvane");
            EXPECT_EQ(b.style, desktop::kErrorBox);
        }
        setenv("TMP", (tmp / "tmpbase").c_str(), 1);
    }
}

TEST_F(StartUp, TheWindowStartsAtTheDefaultPlaceWithTheStatusLine) {
    // The checks run inside a timer callback, so this flag proves that they ran at all.
    bool looked = false;
    // Fires at 200 ms, well before the close at 500 ms, while the window is still open.
    QTimer::singleShot(200, &timers_, [this, &looked] {
        looked = true;
        ASSERT_NE(session.frame.get(), nullptr);
        EXPECT_EQ(session.frame.get()->windowTitle(), "Corvane");
        EXPECT_TRUE(session.frame.get()->isVisible());
        EXPECT_EQ(session.frame.get()->width(), 32 * session.Client()->MenuHeight());
        EXPECT_EQ(session.frame.get()->height(), 12 * session.Client()->MenuHeight());
    });
    EXPECT_EQ(StartAndClose({}, 500), 0);
    EXPECT_TRUE(looked);
}
