/*
 * Settings are put through save and load here, and the tests check what survives between one run
 * and the next. A test plants a profile file or lets a first run write one, then starts afresh and
 * reads the shared `session`. NewRun builds the window without reading the profile, so
 * LoadAndApplySettings has to follow it, and SaveSettings writes the result back; RunProgram
 * covers start, loop and orderly end in one call. What was written is checked by parsing the file
 * again, and its surroundings by shell commands and stat calls.
 */
#include "state/settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <functional>

#include "app/startup.h"
#include "desktop/screen.h"
#include "mainwin/client_window.h"
#include "mainwin/columns.h"
#include "mainwin/file_container.h"
#include "mainwin/recall.h"
#include "platform/files.h"
#include "state/profile_blocks.h"
#include "state/profile_file.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

// Titles in display order, compared as a whole list. This full set is what an unreadable profile
// leaves on screen.
const QStringList kAllColumns = {"Name",  "Length", "EAs",  "ACLs",   "Method", "Size",
                                 "Ratio", "Date",   "Time", "CRC-32", "Folder"};
// The full set without Method, Size, Ratio and CRC-32, expected when the profile is missing, lacks
// its column value or holds a bad one.
const QStringList kMode1Columns = {"Name", "Length", "EAs", "ACLs", "Date", "Time", "Folder"};

// The date as a profile set aside is named with it.
std::string Today() {
    // Local time rather than UTC decides the day. The text takes ten characters and a terminator,
    // so 16 bytes are enough.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// A fresh program state with the frame and client, as start-up makes them before the
// settings are read; or one whole run of the program in this process.
class Settings : public ts::AppTest {
  protected:
    // The window goes first, while what the base fixture set up is still there for its destructor.
    void TearDown() override {
        DropWindow();
        ts::AppTest::TearDown();
    }
    // Asks the live container, so it needs a window: call it after NewRun or from inside `during`,
    // not after DropWindow.
    QStringList Columns() const { return session.Client()->Container()->VisibleColumnTitles(); }
    // One run of the program: `during` runs once the loop has turned, then the window is
    // closed and the run ends in order. The session stays to be read.
    int RunProgram(const std::function<void()>& during) {
        // Static, so the pointer placed in argv stays valid after this function has returned.
        static std::string exe = "/usr/bin/corvane";
        char* argv[] = {exe.data()};
        // Drops the window and settings of an earlier run, so whatever the next run knows must
        // have come from the profile.
        session = app::Session{};
        // Queued before the start and fired from the event loop. `during` is captured by value,
        // and the frame is tested because a start that failed leaves none to close.
        QTimer::singleShot(300, [this, during] {
            during();
            if (session.frame) session.frame->close();
        });
        // Blocks until the run has ended; the tests take 0 as an orderly end.
        return app::StartCorvane(session, 1, argv);
    }
    // Stops just short of loading: the frame exists at its default place and the profile path is
    // known, but the settings are still untouched. The old frame is dropped before the settings
    // and paths it was created with are replaced.
    void NewRun() {
        DropWindow();
        session = app::Session{};
        session.frame = mainwin::CreateMainWindow(session.settings, session.paths);
        const int mh = session.Client()->MenuHeight();
        // The default size is measured in menu heights: a menu height of 20 gives a frame of 640
        // by 240 at 75, 75.
        desktop::SetWindowPlace(session.frame.get(), {75, 75, 32 * mh, 12 * mh});
        // Worked out anew for each run, so a test that changes XDG_CONFIG_HOME has to do it before
        // calling NewRun.
        session.paths.ProfilePath = state::ProfilePathForUser();
    }
    void DropWindow() { session.frame.reset(); }
    std::string Profile() const { return tmp / "config/corvane/corvane.ini"; }
    app::Session session;
    // A profile of the given keys (stored values) in the group "Corvane".
    void WriteProfile(const std::vector<std::pair<std::string, std::string>>& bytes) {
        // Building the file through ProfileFile gives it the program's own format. Keys that are
        // not passed are absent from the file, which is how tests plant a partial profile.
        state::ProfileFile f;
        for (const auto& [k, v] : bytes) f.SetBytes("Corvane", k, v);
        ts::MakeDirs(tmp / "config/corvane");
        ts::WriteFile(Profile(), f.Serialize());
    }
    // Compares against DefaultSettings() rather than literals, so a changed default needs no edit
    // here.
    void ExpectDefaults() {
        const state::Settings d = state::DefaultSettings();
        EXPECT_EQ(session.settings.EditorPath, d.EditorPath);
        EXPECT_EQ(session.settings.LastFolder, d.LastFolder);
        EXPECT_EQ(session.settings.ExtractHistory, d.ExtractHistory);
        EXPECT_EQ(session.settings.ExtractOptions, d.ExtractOptions);
        EXPECT_EQ(session.settings.ColumnVisible, d.ColumnVisible);
        EXPECT_EQ(session.settings.ListingMode, d.ListingMode);
        // No recalled archives may show as an empty list or as a single empty entry; both are
        // accepted.
        EXPECT_TRUE(session.settings.RecallList.empty() ||
                    session.settings.RecallList == std::vector<std::string>{""});
    }
};

}  // namespace

// Two complete runs share nothing but the profile. The values are chosen to strain the format:
// blanks and a backslash in paths, a gap in the history and a mix of column flags.
TEST_F(Settings, ASecondRunGetsBackWhatTheFirstLeft) {
    const desktop::Place place{40, 60, 500, 300};
    ASSERT_EQ(RunProgram([&] {
                  // Added oldest first; the second run must list them newest first.
                  session.Client()->Recall().Add("/zips/old one.zip");
                  session.Client()->Recall().Add("/zips/mid\\dle.zip");
                  session.Client()->Recall().Add("/zips/new.zip");
                  session.settings.EditorPath = "/usr/bin/my editor";
                  session.settings.LastFolder = "/zips/";
                  session.settings.ExtractFolder = "/out/here";
                  session.settings.ExtractHistory[0] = "/out/here";
                  session.settings.ExtractHistory[8] = "/out/ninth";
                  session.settings.ExtractOptions = {1, 0, 1, 0, 1};
                  session.settings.ColumnVisible = {1, 1, 0, 1, 0, 1, 1, 1};
                  session.settings.ListingMode = 0;
                  // Brings the visible columns in line with the flags and mode assigned just
                  // above.
                  mainwin::ApplyColumnSettings(session.Client()->Container(),
                                               session.settings.ColumnVisible,
                                               session.settings.ListingMode);
                  desktop::SetWindowPlace(session.frame.get(), place);
              }),
              0);
    // The first end wrote every key, the empty recall slots as empty texts.
    const auto written = state::ProfileFile::Parse(ts::ReadFile(Profile()));
    // The three archives take keys "0" to "2", which leaves "3" to "8" blank.
    for (int i = 3; i < 9; ++i) EXPECT_EQ(written.Text("Corvane", std::to_string(i)), "");
    // Exact sizes, so a change in the stored layout shows up here. Corvswp, for one, is the six
    // 16-bit words that DecodeFrameWords returns: 6 * 2 = 12 bytes.
    EXPECT_EQ(written.Bytes("Corvane", "Options")->size(), 3140u);
    EXPECT_EQ(written.Bytes("Corvane", "ColVis")->size(), 36u);
    EXPECT_EQ(written.Bytes("Corvane", "Swp")->size(), 36u);
    EXPECT_EQ(written.Bytes("Corvane", "Corvswp")->size(), 12u);

    // Columns and place have to be taken while the window is open; the settings can be read from
    // the session after the run.
    QStringList columns;
    desktop::Place placeBack;
    ASSERT_EQ(RunProgram([&] {
                  columns = Columns();
                  placeBack = desktop::WindowPlace(session.frame.get());
              }),
              0);
    // The six blank slots come back as one empty entry at the end, not as six.
    EXPECT_EQ(
        session.settings.RecallList,
        (std::vector<std::string>{"/zips/new.zip", "/zips/mid\\dle.zip", "/zips/old one.zip", ""}));
    EXPECT_EQ(session.settings.EditorPath, "/usr/bin/my editor");
    EXPECT_EQ(session.settings.LastFolder, "/zips/");
    EXPECT_EQ(session.settings.ExtractFolder, "/out/here");
    EXPECT_EQ(session.settings.ExtractHistory[0], "/out/here");
    EXPECT_EQ(session.settings.ExtractHistory[8], "/out/ninth");
    // Slot 1 was never filled and stays empty between slots 0 and 8: history entries keep their
    // positions and are not moved together.
    EXPECT_EQ(session.settings.ExtractHistory[1], "");
    EXPECT_EQ(session.settings.ExtractOptions, (std::array<int32_t, 5>{1, 0, 1, 0, 1}));
    EXPECT_EQ(session.settings.ColumnVisible, (std::array<int32_t, 8>{1, 1, 0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(session.settings.ListingMode, 0);
    EXPECT_EQ(columns,
              (QStringList{"Name", "Length", "Method", "Size", "Date", "CRC-32", "Folder"}));
    EXPECT_EQ(placeBack.x, place.x);
    EXPECT_EQ(placeBack.y, place.y);
    EXPECT_EQ(placeBack.cx, place.cx);
    EXPECT_EQ(placeBack.cy, place.cy);
}

TEST_F(Settings, NoProfileIsAFirstRunWithTheMode1Columns) {
    NewRun();
    // Taken before loading, because with no saved place the load must leave the frame's width as
    // it was.
    const desktop::Place before = desktop::WindowPlace(session.frame.get());
    app::LoadAndApplySettings(session);
    ExpectDefaults();
    // A missing profile is not an unreadable one: the columns of the default mode show.
    EXPECT_EQ(Columns(), kMode1Columns);
    EXPECT_EQ(desktop::WindowPlace(session.frame.get()).cx, before.cx);
    // `test -e` exits with 0 when the path exists, so any other status means loading created no
    // file.
    EXPECT_FALSE(ts::Shell("test -e " + ts::ShellQuote(Profile())) == 0)
        << "nothing is written while the program runs";
    // The first save creates the profile, and it includes the column value although the user
    // changed no column.
    app::SaveSettings(session);
    EXPECT_TRUE(state::ProfileFile::Parse(ts::ReadFile(Profile())).Bytes("Corvane", "ColVis"));
}

TEST_F(Settings, AProfileWithoutColumnsShowsTheMode1Columns) {
    state::Settings saved;
    saved.EditorPath = "/bin/ed";
    // Options is the sole key, so the editor must be restored while the columns fall back to the
    // default mode.
    WriteProfile({{"Options", state::EncodeOptions(saved)}});
    NewRun();
    app::LoadAndApplySettings(session);
    EXPECT_EQ(session.settings.EditorPath, "/bin/ed");
    EXPECT_EQ(Columns(), kMode1Columns);
}

TEST_F(Settings, AShortOptionsValueRestoresOnlyWhatItCovers) {
    state::Settings saved;
    saved.EditorPath = "/bin/ed";
    saved.LastFolder = "/last/";
    saved.ExtractFolder = "/x";
    saved.ExtractHistory[0] = "/hist";
    saved.ExtractOptions = {1, 1, 1, 1, 1};
    // Cuts the 3140-byte value to its first 600 bytes. The editor, last folder and extract folder
    // lie inside that part; the history and the five option flags do not. Those flags therefore
    // come out as 0, 1, 0, 1, 0 and not as the saved 1, 1, 1, 1, 1.
    WriteProfile({{"Options", state::EncodeOptions(saved).substr(0, 600)}});
    NewRun();
    app::LoadAndApplySettings(session);
    EXPECT_EQ(session.settings.EditorPath, "/bin/ed");
    EXPECT_EQ(session.settings.LastFolder, "/last/");
    EXPECT_EQ(session.settings.ExtractFolder, "/x");
    EXPECT_EQ(session.settings.ExtractHistory[0], "");
    EXPECT_EQ(session.settings.ExtractOptions, (std::array<int32_t, 5>{0, 1, 0, 1, 0}));
}

// Each case plants something bad at the profile's path, loads it, then saves over it. `readable`
// tells whether the content gets as far as the parser; it decides which columns are expected and
// whether the checks after the save apply.
TEST_F(Settings, BadProfilesGiveDefaultsAndNeverCrash) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> plant;
        bool readable;
    } cases[] = {
        {"binary garbage",
         [](const std::string& p) {
             std::string junk;
             // Repeatable junk: the multiplier is odd, so the low byte runs through all 256 values
             // before repeating. It starts 0x00, 0xef, 0xde and includes zero bytes and line
             // breaks.
             for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 7919) & 0xff);
             ts::WriteFile(p, junk);
         },
         true},
        {"values of the wrong type and size",
         [](const std::string& p) {
             // The file itself parses, but its values do not fit: text where bytes belong, lengths
             // other than the saved 36 bytes, digits that are not hex and an unknown escape. Such
             // values must give way to defaults without making the profile count as unreadable.
             ts::WriteFile(p,
                           "[Corvane]\nOptions=just text\nColVis=hex:01\nSwp=hex:"
                           "ffffffffffffffffffffffffffffffffffffffff\nCorvswp=hex:zz\n"
                           "0=bad\\q\n1=\\x41\n");
         },
         true},
        {"a folder in the profile's place", [](const std::string& p) { ts::MakeDirs(p); }, false},
        {"10 MB of keys",
         [](const std::string& p) {
             // Stops once the text has reached 10,000,000 bytes, more than nine times the 1 MiB
             // limit.
             std::string big = "[Corvane]\n";
             for (int i = 0; big.size() < 10'000'000; ++i)
                 big += "k" + std::to_string(i) + "=hex:00\n";
             ts::WriteFile(p, big);
         },
         false},
        {"a named pipe (never opened to wait for a writer)",
         [](const std::string& p) { ts::Shell("mkfifo " + ts::ShellQuote(p)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also clears away a file set aside by an earlier case, so the plain name without a number
        // is free again.
        ts::Shell("rm -rf " + ts::ShellQuote(tmp / "config/corvane"));
        ts::MakeDirs(tmp / "config/corvane");
        c.plant(Profile());
        struct stat was {
        }, is{};
        // lstat describes the entry itself and opens nothing, so it works for the pipe too.
        lstat(Profile().c_str(), &was);
        const bool regular = S_ISREG(was.st_mode);
        // Content is kept for comparison from a regular file alone; reading the pipe would wait
        // for a writer.
        const std::string kept = regular ? ts::ReadFile(Profile()) : std::string();
        NewRun();
        const desktop::Place before = desktop::WindowPlace(session.frame.get());
        app::LoadAndApplySettings(session);
        EXPECT_EQ(session.settings.EditorPath, state::Settings{}.EditorPath);
        EXPECT_EQ(session.settings.ExtractOptions, state::Settings{}.ExtractOptions);
        EXPECT_EQ(session.settings.ListingMode, 1);
        // Both outcomes report listing mode 1, yet the columns differ: an unreadable profile shows
        // the full set, a readable one with bad values the mode 1 set.
        EXPECT_EQ(Columns(), c.readable ? kMode1Columns : kAllColumns);
        const desktop::Place after = desktop::WindowPlace(session.frame.get());
        // A bad saved place must not resize the frame.
        EXPECT_EQ(after.cx, before.cx);
        EXPECT_EQ(after.cy, before.cy);
        session.frame.get()->show();
        ts::ProcessEvents(20);
        app::SaveSettings(session);
        // The remaining checks concern profiles that were refused; a readable one is not set
        // aside.
        if (c.readable) continue;
        // A regular file that cannot be read is kept whole beside a fresh profile; anything
        // else in the profile's place is left as it was, never replaced.
        ASSERT_EQ(lstat(Profile().c_str(), &is), 0);
        // The 10 MB file must have given way to another regular file, while the folder stays a
        // folder and the pipe a pipe.
        EXPECT_EQ(is.st_mode & S_IFMT, regular ? S_IFREG : was.st_mode & S_IFMT);
        const std::string aside = Profile() + ".unreadable-" + Today();
        // The set-aside file must exist for a regular profile and must be absent otherwise.
        EXPECT_EQ(access(aside.c_str(), F_OK) == 0, regular);
        if (regular) {
            EXPECT_EQ(ts::ReadFile(aside), kept);
            // The fresh profile has to fit the limit that the old one broke, or the next start
            // would refuse it as well.
            EXPECT_TRUE(platform::ReadFileUpTo(Profile(), 1 << 20).state ==
                        platform::ReadState::Ok);
        }
    }
}

// Follows an unreadable profile through whole runs: the first sets it aside and says so once, the
// second starts quietly with the new settings. An oversized profile planted after that must not
// displace the one already kept.
TEST_F(Settings, AnUnreadableProfileIsKeptAsideAndTheNextStartReadsTheNewSettings) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> plant;
    } cases[] = {
        {"over 1 MiB",
         [](const std::string& p) { ts::WriteFile(p, std::string((1 << 20) + 1, 'x')); }},
        {"no read permission",
         [](const std::string& p) {
             ts::WriteFile(p, "[Corvane]\n");
             // Mode 0200 lets the owner write but not read, so opening the file for reading fails
             // although it is a small regular file. The text has to be written before the mode is
             // changed.
             chmod(p.c_str(), 0200);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ts::Shell("rm -rf " + ts::ShellQuote(tmp / "config/corvane"));
        ts::MakeDirs(tmp / "config/corvane");
        c.plant(Profile());
        // Root reads whatever the mode says.
        if (geteuid() == 0 && std::string(c.what) == "no read permission") continue;
        struct stat was {};
        // Inode and size are noted now, to recognise the same file later under its new name.
        ASSERT_EQ(stat(Profile().c_str(), &was), 0);

        // Each capture has to be ended by GetCapturedStderr before the next one begins.
        testing::internal::CaptureStderr();
        ASSERT_EQ(RunProgram([this] { session.settings.EditorPath = "/usr/bin/chosen editor"; }),
                  0);
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string aside = Profile() + ".unreadable-" + Today();
        EXPECT_EQ(said, "Corvane: the settings file " + Profile() +
                            " could not be read; it is kept as " + aside +
                            ", and a new one is written at the end.\n");
        struct stat kept {};
        ASSERT_EQ(stat(aside.c_str(), &kept), 0) << "the old profile is kept beside the new one";
        // An equal inode shows that the file was renamed, not copied. A rename also works where
        // the content cannot be read.
        EXPECT_EQ(kept.st_ino, was.st_ino);
        EXPECT_EQ(kept.st_size, was.st_size);

        std::string editor;
        testing::internal::CaptureStderr();
        // This run reads the profile that the first run wrote in place of the old one.
        ASSERT_EQ(RunProgram([&] { editor = session.settings.EditorPath; }), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing more to say";
        EXPECT_EQ(editor, "/usr/bin/chosen editor");
        // A second unreadable profile the same day gets a name of its own.
        c.plant(Profile());
        // The first letter tells the cases apart: "no read permission" stops here, and the
        // oversized case goes on to the numbered name.
        if (c.what[0] == 'n') continue;
        testing::internal::CaptureStderr();
        ASSERT_EQ(RunProgram([] {}), 0);
        // Ends the capture; the text was checked on the first run and is dropped here.
        testing::internal::GetCapturedStderr();
        // Both files must exist: the new one under "-2" with all 1,048,577 characters, the first
        // still under the plain name.
        EXPECT_EQ(ts::ReadFile(aside + "-2"), std::string((1 << 20) + 1, 'x'));
        EXPECT_EQ(ts::ReadFile(aside).size(), (1u << 20) + 1);
    }
}

TEST_F(Settings, AProfileThatIsNoRegularFileIsNeverOpenedForWriting) {
    // A named pipe: opened for writing it would wait for a reader, or feed one.
    ts::MakeDirs(tmp / "config/corvane");
    ASSERT_EQ(ts::Shell("mkfifo " + ts::ShellQuote(Profile())), 0);
    testing::internal::CaptureStderr();
    // The changed editor gives the save something to store, and an open of the pipe for writing
    // would hang the run here.
    ASSERT_EQ(RunProgram([this] { session.settings.EditorPath = "/bin/ed"; }), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    struct stat st {};
    ASSERT_EQ(lstat(Profile().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // `grep -qv` exits with 1 when no line is left over, so the pipe must be the folder's one
    // entry.
    EXPECT_EQ(ts::Shell("ls -A " + ts::ShellQuote(tmp / "config/corvane") +
                        " | grep -qv '^corvane.ini$'"),
              1)
        << "nothing set aside, no temporary file";
}

TEST_F(Settings, AProfileOfManyKeysIsReadAndKeptWhole) {
    // Just under the size limit: other groups' keys and a full set of ours.
    state::Settings saved;
    saved.EditorPath = "/bin/many";
    state::ProfileFile f;
    f.SetBytes("Corvane", "Options", state::EncodeOptions(saved));
    int keys = 0;
    // The size is tested once per batch of 5000 keys, so the loop can pass 970,000 by one batch.
    // At about 11 characters a line that is some 55,000 more, still below 1,048,576; the assertion
    // after writing confirms it.
    while (f.Serialize().size() < 1'000'000 - 30'000) {
        for (int i = 0; i < 5000; ++i, ++keys)
            f.SetText("Other" + std::to_string(keys % 7), "key" + std::to_string(keys), "v");
    }
    ts::MakeDirs(tmp / "config/corvane");
    ts::WriteFile(Profile(), f.Serialize());
    ASSERT_LT(ts::ReadFile(Profile()).size(), 1u << 20);

    NewRun();
    app::LoadAndApplySettings(session);
    EXPECT_EQ(session.settings.EditorPath, "/bin/many");
    session.settings.EditorPath = "/bin/changed";
    app::SaveSettings(session);
    const auto written = state::ProfileFile::Parse(ts::ReadFile(Profile()));
    // The first and last foreign keys stand for the rest. `keys` ends one past the last number
    // used, hence `keys - 1` for both its group and its name.
    EXPECT_EQ(written.Text("Other0", "key0"), "v");
    EXPECT_EQ(
        written.Text("Other" + std::to_string((keys - 1) % 7), "key" + std::to_string(keys - 1)),
        "v");
    state::Settings back;
    state::DecodeOptions(*written.Bytes("Corvane", "Options"), back);
    EXPECT_EQ(back.EditorPath, "/bin/changed");
}

// The link must survive a save while the file at the end of the chain gets the new settings,
// whether the link is absolute, relative, double or dangling.
TEST_F(Settings, ALinkedProfileIsReadThroughTheLinkAndItsTargetReplaced) {
    struct Case {
        const char* what;
        std::string target;  // where the link points, as written into it
        std::string file;    // the file at the end of the chain
        bool exists;
    };
    const std::string dots = tmp / "dotfiles";
    // The relative target is resolved from the link's own folder, config/corvane, so two steps up
    // lead to `tmp` and from there into dotfiles.
    const Case cases[] = {
        {"absolute link", dots + "/corvane.ini", dots + "/corvane.ini", true},
        {"relative link", "../../dotfiles/corvane.ini", dots + "/corvane.ini", true},
        {"link to a link", dots + "/second-link", dots + "/corvane.ini", true},
        {"dangling link (first run)", dots + "/not-yet.ini", dots + "/not-yet.ini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ts::Shell("rm -rf " + ts::ShellQuote(dots) + " " + ts::ShellQuote(tmp / "config/corvane"));
        ts::MakeDirs(dots);
        ts::MakeDirs(tmp / "config/corvane");
        // Made for every case but followed in one, where the profile points to second-link and
        // that points to corvane.ini beside it.
        ts::Shell("ln -s corvane.ini " + ts::ShellQuote(dots + "/second-link"));
        ts::Shell("ln -s " + ts::ShellQuote(c.target) + " " + ts::ShellQuote(Profile()));
        // Without this block the link dangles: loading gives defaults, and saving has to create
        // the target.
        if (c.exists) {
            state::Settings saved;
            saved.EditorPath = "/bin/linked";
            state::ProfileFile f;
            f.SetBytes("Corvane", "Options", state::EncodeOptions(saved));
            f.SetText("Mine", "kept", "yes");
            ts::WriteFile(c.file, f.Serialize());
            // Set explicitly, so that a replacement created with some other mode is noticed.
            chmod(c.file.c_str(), 0640);
        }

        NewRun();
        app::LoadAndApplySettings(session);
        EXPECT_EQ(session.settings.EditorPath,
                  c.exists ? "/bin/linked" : state::Settings{}.EditorPath);
        EXPECT_EQ(Columns(), kMode1Columns);
        session.settings.EditorPath = "/bin/after";
        app::SaveSettings(session);

        EXPECT_TRUE(platform::IsSymlink(Profile())) << "the link stays a link";
        // readlink adds no terminator. The zeroed buffer and the length of one less leave a zero
        // at the end.
        char link[512] = {};
        ASSERT_GT(readlink(Profile().c_str(), link, sizeof link - 1), 0);
        EXPECT_EQ(std::string(link), c.target);
        EXPECT_FALSE(platform::IsSymlink(c.file));
        const auto written = state::ProfileFile::Parse(ts::ReadFile(c.file));
        state::Settings back;
        // If the key is missing, value_or lets the comparison below fail instead of dereferencing
        // an empty optional.
        state::DecodeOptions(written.Bytes("Corvane", "Options").value_or(""), back);
        EXPECT_EQ(back.EditorPath, "/bin/after");
        if (c.exists) {
            EXPECT_EQ(written.Text("Mine", "kept"), "yes");
            struct stat st {};
            ASSERT_EQ(stat(c.file.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0640u) << "the target keeps its mode";
        }
        // Both folders are searched, the link's and the target's. grep exits with 1 when no name
        // contains ".tmp-".
        EXPECT_EQ(ts::Shell("ls -A " + ts::ShellQuote(dots) + " " +
                            ts::ShellQuote(tmp / "config/corvane") + " | grep -q '[.]tmp-'"),
                  1)
            << "no temporary file is left";
    }
}

TEST_F(Settings, AReadOnlyConfigFolderLosesOnlyThisRun) {
    // A regular file stands where a parent folder is needed, so the config folder cannot be
    // created. Unlike a permission bit, this stops root as well.
    ts::WriteFile(tmp / "not-a-folder", "x");
    setenv("XDG_CONFIG_HOME", (tmp / "not-a-folder/config").c_str(), 1);
    NewRun();
    app::LoadAndApplySettings(session);
    session.settings.EditorPath = "/bin/vi";
    app::SaveSettings(session);
    EXPECT_EQ(ts::ReadFile(tmp / "not-a-folder"), "x");
    // A new start finds nothing saved: the chosen editor is gone and the defaults are back.
    NewRun();
    app::LoadAndApplySettings(session);
    ExpectDefaults();
}

TEST_F(Settings, ARunThatDoesNotEndInOrderLeavesTheOldProfileWhole) {
    NewRun();
    session.settings.EditorPath = "/bin/first";
    session.Client()->Recall().Add("/first.zip");
    app::SaveSettings(session);
    // Kept byte for byte, to show later that the unfinished run did not touch the file.
    const std::string before = ts::ReadFile(Profile());
    ASSERT_FALSE(before.empty());

    NewRun();
    app::LoadAndApplySettings(session);
    session.settings.EditorPath = "/bin/second";
    session.Client()->Recall().Add("/second.zip");
    session.settings.ListingMode = 0;
    mainwin::ApplyColumnSettings(session.Client()->Container(), session.settings.ColumnVisible,
                                 session.settings.ListingMode);
    desktop::SetWindowPlace(session.frame.get(), {1, 2, 300, 200});
    // Gives anything the changes might have queued a chance to run before the window is dropped.
    ts::ProcessEvents(50);
    DropWindow();  // gone without the orderly end
    EXPECT_EQ(ts::ReadFile(Profile()), before);
    EXPECT_EQ(
        ts::Shell("ls -A " + ts::ShellQuote(tmp / "config/corvane") + " | grep -vx corvane.ini"), 1)
        << "no temporary file is left beside the profile";

    NewRun();
    app::LoadAndApplySettings(session);
    // The next start sees the first run's values, with nothing of the second mixed in.
    EXPECT_EQ(session.settings.EditorPath, "/bin/first");
    EXPECT_EQ(session.settings.RecallList.front(), "/first.zip");
}

TEST_F(Settings, AMaximizedFrameComesBackMaximizedAndRestoresToTheSavedRectangle) {
    const desktop::Place restore{50, 80, 420, 260};
    // Maximized, and drawn so: the frame fills the screen.
    auto maximized = [&] {
        return session.frame.get()->isMaximized() && session.frame.get()->width() > restore.cx;
    };
    NewRun();
    desktop::SetWindowPlace(session.frame.get(), restore);
    session.frame.get()->showMaximized();
    // Maximizing happens asynchronously, hence the wait of up to five seconds before saving.
    ASSERT_TRUE(ts::WaitUntil(maximized, 5000));
    app::SaveSettings(session);
    const auto written = state::ProfileFile::Parse(ts::ReadFile(Profile()));
    const state::SavedPlace swp = state::DecodeSwp(*written.Bytes("Corvane", "Swp"), {});
    EXPECT_EQ(swp.flags & state::kSwpMaximize, state::kSwpMaximize);
    // Swp holds the maximized size, so the rectangle to restore to has to come from Corvswp,
    // checked next.
    EXPECT_GT(swp.place.cx, restore.cx);
    // The profile keeps the rectangle from the screen's lower edge.
    const auto lowerLeftY = static_cast<uint16_t>(desktop::ScreenHeight() - 80 - 260);
    EXPECT_EQ(state::DecodeFrameWords(*written.Bytes("Corvane", "Corvswp"), {}),
              (std::array<uint16_t, 6>{50, lowerLeftY, 420, 260, 0, 0}));

    NewRun();
    app::LoadAndApplySettings(session);
    session.frame.get()->show();
    ASSERT_TRUE(ts::WaitUntil(maximized, 5000));
    // Leaving the maximized state must bring back the rectangle saved by the earlier run, since
    // this frame was given no other.
    session.frame.get()->showNormal();
    ASSERT_TRUE(ts::WaitUntil([&] { return session.frame.get()->width() == restore.cx; }, 5000));
    const desktop::Place back = desktop::WindowPlace(session.frame.get());
    EXPECT_EQ(back.x, restore.x);
    EXPECT_EQ(back.y, restore.y);
    EXPECT_EQ(back.cx, restore.cx);
    EXPECT_EQ(back.cy, restore.cy);
}
