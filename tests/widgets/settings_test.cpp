#include "shell/settings.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "mainwin/client_window.h"
#include "mainwin/columns.h"
#include "mainwin/file_container.h"
#include "mainwin/recall.h"
#include "platform/screen.h"
#include "shell/app_state.h"
#include "shell/profile_blocks.h"
#include "shell/profile_file.h"
#include "app/startup.h"
#include "support/test_support.h"

using shell::App;

namespace {

const QStringList kAllColumns = {"Name",  "Length", "EAs",  "ACLs",   "Method", "Size",
                                 "Ratio", "Date",   "Time", "CRC-32", "Folder"};
const QStringList kMode1Columns = {"Name", "Length", "EAs", "ACLs", "Date", "Time", "Folder"};

QStringList Columns() {
    return static_cast<mainwin::FileContainer*>(App.FileContainer)->VisibleColumnTitles();
}

// One run of the program in this process: `during` runs once the loop has turned, then
// the window is closed and the run ends in order.
int RunProgram(const std::function<void()>& during) {
    static std::string exe = "/usr/bin/corvane";
    char* argv[] = {exe.data()};
    QTimer::singleShot(300, [during] {
        during();
        if (App.FrameWindow) App.FrameWindow->close();
    });
    return app::StartCorvane(1, argv);
}

// A fresh program state with the frame and client, as start-up makes them before the
// settings are read.
class Settings : public ts::AppTest {
  protected:
    void TearDown() override {
        DropWindow();
        ts::AppTest::TearDown();
    }
    void NewRun() {
        DropWindow();
        shell::ResetAppState();
        App.MenuHeight = platform::MenuBarHeight();
        QWidget* frame = mainwin::CreateMainWindow();
        platform::SetWindowPlace(frame, {75, 75, 32 * App.MenuHeight, 12 * App.MenuHeight});
        App.ProfilePath = shell::ProfilePathForUser();
    }
    void DropWindow() {
        delete App.FrameWindow;
        App.FrameWindow = nullptr;
        App.ClientWindow = nullptr;
        App.FileContainer = nullptr;
        App.StatusLine = nullptr;
        App.PopupMenu = nullptr;
    }
    std::string Profile() const { return tmp / "config/corvane/corvane.ini"; }
    // A profile of the given keys (stored values) in the group "Corvane".
    void WriteProfile(const std::vector<std::pair<std::string, std::string>>& bytes) {
        shell::ProfileFile f;
        for (const auto& [k, v] : bytes) f.SetBytes("Corvane", k, v);
        ts::MakeDirs(tmp / "config/corvane");
        ts::WriteFile(Profile(), f.Serialize());
    }
    void ExpectDefaults() {
        const shell::AppState d;
        EXPECT_EQ(App.EditorPath, d.EditorPath);
        EXPECT_EQ(App.LastFolder, d.LastFolder);
        EXPECT_EQ(App.ExtractHistory, d.ExtractHistory);
        EXPECT_EQ(App.ExtractOptions, d.ExtractOptions);
        EXPECT_EQ(App.ColumnVisible, d.ColumnVisible);
        EXPECT_EQ(App.ListingMode, d.ListingMode);
        EXPECT_TRUE(App.RecallList.empty() || App.RecallList == std::vector<std::string>{""});
    }
};

}  // namespace

TEST_F(Settings, ASecondRunGetsBackWhatTheFirstLeft) {
    const platform::Place place{40, 60, 500, 300};
    ASSERT_EQ(RunProgram([&] {
                  mainwin::AddRecall("/zips/old one.zip");
                  mainwin::AddRecall("/zips/mid\\dle.zip");
                  mainwin::AddRecall("/zips/new.zip");
                  App.EditorPath = "/usr/bin/my editor";
                  App.LastFolder = "/zips/";
                  App.ExtractFolder = "/out/here";
                  App.ExtractHistory[0] = "/out/here";
                  App.ExtractHistory[8] = "/out/ninth";
                  App.ExtractOptions = {1, 0, 1, 0, 1};
                  App.ColumnVisible = {1, 1, 0, 1, 0, 1, 1, 1};
                  App.ListingMode = 0;
                  mainwin::ApplyColumnSettings();
                  platform::SetWindowPlace(App.FrameWindow, place);
              }),
              0);
    // The first end wrote every key, the empty recall slots as empty texts.
    const auto written = shell::ProfileFile::Parse(ts::ReadFile(Profile()));
    for (int i = 3; i < 9; ++i) EXPECT_EQ(written.Text("Corvane", std::to_string(i)), "");
    EXPECT_EQ(written.Bytes("Corvane", "Options")->size(), 3140u);
    EXPECT_EQ(written.Bytes("Corvane", "ColVis")->size(), 36u);
    EXPECT_EQ(written.Bytes("Corvane", "Swp")->size(), 36u);
    EXPECT_EQ(written.Bytes("Corvane", "Corvswp")->size(), 12u);

    QStringList columns;
    platform::Place placeBack;
    ASSERT_EQ(RunProgram([&] {
                  columns = Columns();
                  placeBack = platform::WindowPlace(App.FrameWindow);
              }),
              0);
    EXPECT_EQ(App.RecallList, (std::vector<std::string>{"/zips/new.zip", "/zips/mid\\dle.zip",
                                                        "/zips/old one.zip", ""}));
    EXPECT_EQ(App.EditorPath, "/usr/bin/my editor");
    EXPECT_EQ(App.LastFolder, "/zips/");
    EXPECT_EQ(App.ExtractFolder, "/out/here");
    EXPECT_EQ(App.ExtractHistory[0], "/out/here");
    EXPECT_EQ(App.ExtractHistory[8], "/out/ninth");
    EXPECT_EQ(App.ExtractHistory[1], "");
    EXPECT_EQ(App.ExtractOptions, (std::array<int32_t, 5>{1, 0, 1, 0, 1}));
    EXPECT_EQ(App.ColumnVisible, (std::array<int32_t, 8>{1, 1, 0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(App.ListingMode, 0);
    EXPECT_EQ(columns,
              (QStringList{"Name", "Length", "Method", "Size", "Date", "CRC-32", "Folder"}));
    EXPECT_EQ(placeBack.x, place.x);
    EXPECT_EQ(placeBack.y, place.y);
    EXPECT_EQ(placeBack.cx, place.cx);
    EXPECT_EQ(placeBack.cy, place.cy);
}

TEST_F(Settings, NoProfileKeepsDefaultsAndTheFirstModesColumns) {
    NewRun();
    const platform::Place before = platform::WindowPlace(App.FrameWindow);
    app::LoadAndApplySettings();
    ExpectDefaults();
    // A first run, not an unreadable profile.
    EXPECT_EQ(Columns(), kMode1Columns);
    EXPECT_EQ(platform::WindowPlace(App.FrameWindow).cx, before.cx);
    EXPECT_FALSE(ts::Shell("test -e " + ts::ShellQuote(Profile())) == 0)
        << "nothing is written while the program runs";
}

TEST_F(Settings, AProfileWithoutColumnsShowsTheMode1Columns) {
    shell::AppState saved;
    saved.EditorPath = "/bin/ed";
    WriteProfile({{"Options", shell::EncodeOptions(saved)}});
    NewRun();
    app::LoadAndApplySettings();
    EXPECT_EQ(App.EditorPath, "/bin/ed");
    EXPECT_EQ(Columns(), kMode1Columns);
}

TEST_F(Settings, AShortOptionsValueRestoresOnlyWhatItCovers) {
    shell::AppState saved;
    saved.EditorPath = "/bin/ed";
    saved.LastFolder = "/last/";
    saved.ExtractFolder = "/x";
    saved.ExtractHistory[0] = "/hist";
    saved.ExtractOptions = {1, 1, 1, 1, 1};
    WriteProfile({{"Options", shell::EncodeOptions(saved).substr(0, 600)}});
    NewRun();
    app::LoadAndApplySettings();
    EXPECT_EQ(App.EditorPath, "/bin/ed");
    EXPECT_EQ(App.LastFolder, "/last/");
    EXPECT_EQ(App.ExtractFolder, "/x");
    EXPECT_EQ(App.ExtractHistory[0], "");
    EXPECT_EQ(App.ExtractOptions, (std::array<int32_t, 5>{0, 1, 0, 1, 0}));
}

TEST_F(Settings, BadProfilesGiveDefaultsAndNeverCrash) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> plant;
        bool readable;
    } cases[] = {
        {"binary garbage",
         [](const std::string& p) {
             std::string junk;
             for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 7919) & 0xff);
             ts::WriteFile(p, junk);
         },
         true},
        {"values of the wrong type and size",
         [](const std::string& p) {
             ts::WriteFile(p,
                           "[Corvane]\nOptions=just text\nColVis=hex:01\nSwp=hex:"
                           "ffffffffffffffffffffffffffffffffffffffff\nCorvswp=hex:zz\n"
                           "0=bad\\q\n1=\\x41\n");
         },
         true},
        {"a folder in the profile's place", [](const std::string& p) { ts::MakeDirs(p); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ts::Shell("rm -rf " + ts::ShellQuote(tmp / "config/corvane"));
        ts::MakeDirs(tmp / "config/corvane");
        c.plant(Profile());
        NewRun();
        const platform::Place before = platform::WindowPlace(App.FrameWindow);
        app::LoadAndApplySettings();
        EXPECT_EQ(App.EditorPath, shell::AppState{}.EditorPath);
        EXPECT_EQ(App.ExtractOptions, shell::AppState{}.ExtractOptions);
        EXPECT_EQ(App.ListingMode, 1);
        EXPECT_EQ(Columns(), c.readable ? kMode1Columns : kAllColumns);
        const platform::Place after = platform::WindowPlace(App.FrameWindow);
        EXPECT_EQ(after.cx, before.cx);
        EXPECT_EQ(after.cy, before.cy);
        App.FrameWindow->show();
        ts::ProcessEvents(20);
        shell::SaveSettings();
    }
}

TEST_F(Settings, AReadOnlyConfigFolderLosesOnlyThisRun) {
    ts::WriteFile(tmp / "not-a-folder", "x");
    setenv("XDG_CONFIG_HOME", (tmp / "not-a-folder/config").c_str(), 1);
    NewRun();
    app::LoadAndApplySettings();
    App.EditorPath = "/bin/vi";
    shell::SaveSettings();
    EXPECT_EQ(ts::ReadFile(tmp / "not-a-folder"), "x");
    NewRun();
    app::LoadAndApplySettings();
    ExpectDefaults();
}

TEST_F(Settings, ARunThatDoesNotEndInOrderLeavesTheOldProfileWhole) {
    NewRun();
    App.EditorPath = "/bin/first";
    mainwin::AddRecall("/first.zip");
    shell::SaveSettings();
    const std::string before = ts::ReadFile(Profile());
    ASSERT_FALSE(before.empty());

    NewRun();
    app::LoadAndApplySettings();
    App.EditorPath = "/bin/second";
    mainwin::AddRecall("/second.zip");
    App.ListingMode = 0;
    mainwin::ApplyColumnSettings();
    platform::SetWindowPlace(App.FrameWindow, {1, 2, 300, 200});
    ts::ProcessEvents(50);
    DropWindow();  // gone without the orderly end
    EXPECT_EQ(ts::ReadFile(Profile()), before);
    EXPECT_EQ(
        ts::Shell("ls -A " + ts::ShellQuote(tmp / "config/corvane") + " | grep -vx corvane.ini"), 1)
        << "no temporary file is left beside the profile";

    NewRun();
    app::LoadAndApplySettings();
    EXPECT_EQ(App.EditorPath, "/bin/first");
    EXPECT_EQ(App.RecallList.front(), "/first.zip");
}

TEST_F(Settings, AMaximizedFrameComesBackMaximizedAndRestoresToTheSavedRectangle) {
    const platform::Place restore{50, 80, 420, 260};
    // Maximized, and drawn so: the frame fills the screen.
    auto maximized = [&] {
        return App.FrameWindow->isMaximized() && App.FrameWindow->width() > restore.cx;
    };
    NewRun();
    platform::SetWindowPlace(App.FrameWindow, restore);
    App.FrameWindow->showMaximized();
    ASSERT_TRUE(ts::WaitUntil(maximized, 5000));
    shell::SaveSettings();
    const auto written = shell::ProfileFile::Parse(ts::ReadFile(Profile()));
    const shell::SavedPlace swp = shell::DecodeSwp(*written.Bytes("Corvane", "Swp"), {});
    EXPECT_EQ(swp.flags & shell::kSwpMaximize, shell::kSwpMaximize);
    EXPECT_GT(swp.place.cx, restore.cx);
    EXPECT_EQ(shell::DecodeFrameWords(*written.Bytes("Corvane", "Corvswp"), {}),
              (std::array<uint16_t, 6>{50, 80, 420, 260, 0, 0}));

    NewRun();
    app::LoadAndApplySettings();
    App.FrameWindow->show();
    ASSERT_TRUE(ts::WaitUntil(maximized, 5000));
    App.FrameWindow->showNormal();
    ASSERT_TRUE(ts::WaitUntil([&] { return App.FrameWindow->width() == restore.cx; }, 5000));
    const platform::Place back = platform::WindowPlace(App.FrameWindow);
    EXPECT_EQ(back.x, restore.x);
    EXPECT_EQ(back.y, restore.y);
    EXPECT_EQ(back.cx, restore.cx);
    EXPECT_EQ(back.cy, restore.cy);
}
