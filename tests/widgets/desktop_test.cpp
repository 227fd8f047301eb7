#include "platform/desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <memory>

#include "options/association.h"
#include "options/editor_page.h"
#include "options/options_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/recorder.h"
#include "resources/maindef.h"
#include "shell/app_state.h"
#include "support/test_support.h"

using platform::EventKind;
using shell::App;

namespace {

constexpr unsigned kErrorBox = 0x4040;
const char kNotFound[] = "Desktop object \"<CORVANE>\" not found.\n ";

// The desktop folders of a user whose home is in the test's temporary folder.
class Desktop : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        savedHome_ = platform::GetEnv("HOME");
        setenv("HOME", (tmp / "home").c_str(), 1);
        App.ExePath = "/opt/My Apps/corvane";
    }
    void TearDown() override {
        dialog_.reset();
        setenv("HOME", savedHome_.c_str(), 1);
        ts::WindowTest::TearDown();
    }
    QWidget* EditorPage() {
        dialog_.reset(options::OpenOptionsDialog(App.ClientWindow));
        return dialog_->findChild<QWidget*>(QStringLiteral("id%1").arg(id::EditorPage));
    }
    // The button of the Editor page, with the check box as given.
    void CreateIcon(int answer, bool setDefault = true) {
        QWidget* page = EditorPage();
        page->findChild<QCheckBox*>(QStringLiteral("id%1").arg(id::SetDefaultCheck))
            ->setChecked(setDefault);
        rec.QueueAnswer(answer);
        page->findChild<QPushButton*>(QStringLiteral("id%1").arg(id::DesktopIconButton))->click();
        dialog_->close();
        dialog_.reset();
    }
    std::string Entry() const { return tmp / "data/applications/corvane.desktop"; }
    std::string MimeApps() const { return tmp / "config/mimeapps.list"; }
    // What xdg-mime answers in this test's environment.
    std::string QueryDefault() {
        const std::string out = tmp / "xdg-mime.out";
        EXPECT_EQ(ts::Shell("xdg-mime query default application/zip > " + ts::ShellQuote(out)), 0);
        std::string s = ts::ReadFile(out);
        while (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    std::vector<std::string> Boxes() const { return BoxTexts(); }

    std::unique_ptr<QDialog> dialog_;
    std::string savedHome_;
};

}  // namespace

TEST_F(Desktop, TheIconAndTheDefaultProgram) {
    ASSERT_EQ(ts::Shell("command -v desktop-file-validate xdg-mime > /dev/null"), 0)
        << "desktop-file-validate and xdg-mime are needed (desktop-file-utils, xdg-utils)";
    CreateIcon(platform::MbidYes);
    const auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Corvane");
    EXPECT_EQ(boxes[0].text, "Create Desktop Icon ?");
    EXPECT_EQ(boxes[0].style, 0x4014u);
    EXPECT_TRUE(rec.OfKind(EventKind::Beep).empty());

    const std::string entry = ts::ReadFile(Entry());
    EXPECT_NE(entry.find("\nExec=env \"/opt/My Apps/corvane\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/zip;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nX-Corvane-ObjectId=<CORVANE>\n"), std::string::npos) << entry;
    EXPECT_EQ(ts::Shell("desktop-file-validate " + ts::ShellQuote(Entry()) + " > " +
                        ts::ShellQuote(tmp / "validate.out") + " 2>&1"),
              0)
        << ts::ReadFile(tmp / "validate.out");
    const std::string copy = tmp / "home/Desktop/corvane.desktop";
    EXPECT_EQ(ts::ReadFile(copy), entry);
    EXPECT_EQ(access(copy.c_str(), X_OK), 0) << "the desktop's copy is executable";

    EXPECT_EQ(platform::MimeAppsValue(ts::ReadFile(MimeApps()), "Default Applications",
                                      "application/zip"),
              "corvane.desktop;");
    EXPECT_EQ(QueryDefault(), "corvane.desktop");

    // Twice: the handle is already first, nothing changes.
    const std::string before = ts::ReadFile(MimeApps());
    CreateIcon(platform::MbidYes);
    EXPECT_EQ(ts::ReadFile(MimeApps()), before);
    EXPECT_EQ(ts::ReadFile(Entry()), entry);
}

TEST_F(Desktop, PutFirstKeepsOtherProgramsLinesAndSections) {
    const struct {
        std::string value, want;
    } cases[] = {
        {"ark.desktop;xarchiver.desktop;", "corvane.desktop;ark.desktop;xarchiver.desktop;"},
        {"ark.desktop;corvane.desktop;xarchiver.desktop",
         "corvane.desktop;ark.desktop;xarchiver.desktop"},
        {"corvane.desktop;ark.desktop;", "corvane.desktop;ark.desktop;"},
    };
    CreateIcon(platform::MbidYes, false);  // the object, no default yet
    EXPECT_EQ(ts::Shell("test -e " + ts::ShellQuote(MimeApps())), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string before =
            "# my associations\n[Added Associations]\napplication/zip=x.desktop;\n"
            "\n[Default Applications]\ntext/plain=gedit.desktop;\n"
            "application/zip=" +
            c.value + "\nimage/png=eog.desktop;";
        ts::WriteFile(MimeApps(), before);
        rec.Clear();
        CreateIcon(platform::MbidNo);  // No: the object from before is still there
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Create Desktop Icon ?"}));
        const std::string after = ts::ReadFile(MimeApps());
        std::string want = before;
        want.replace(want.find("application/zip=" + c.value), c.value.size() + 16,
                     "application/zip=" + c.want);
        EXPECT_EQ(after, want);
        EXPECT_EQ(QueryDefault(), "corvane.desktop");
    }
}

TEST_F(Desktop, WithoutTheObjectEveryPatternIsReportedAndNothingWritten) {
    ts::WriteFile(MimeApps(), "[Default Applications]\napplication/zip=ark.desktop;\n");
    CreateIcon(platform::MbidNo);
    std::vector<std::string> want = {"Create Desktop Icon ?"};
    for (int i = 0; i < 5; ++i) want.push_back(kNotFound);
    EXPECT_EQ(Boxes(), want);
    // Each complaint after its tone, in the error style.
    const auto events = rec.Events();
    size_t beeps = 0;
    for (size_t i = 1; i < events.size(); ++i)
        if (events[i].kind == EventKind::Box && events[i].text == kNotFound) {
            EXPECT_EQ(events[i - 1].kind, EventKind::Beep);
            EXPECT_EQ(events[i].style, kErrorBox);
            ++beeps;
        }
    EXPECT_EQ(beeps, 5u);
    EXPECT_EQ(ts::ReadFile(MimeApps()), "[Default Applications]\napplication/zip=ark.desktop;\n");
    EXPECT_EQ(ts::Shell("test -e " + ts::ShellQuote(Entry())), 1);
}

TEST_F(Desktop, AssociationsThatCannotBeReadOrWrittenAreNeverLost) {
    CreateIcon(platform::MbidYes, false);
    const std::string other = "[Default Applications]\napplication/zip=ark.desktop;\n";
    const struct {
        const char* what;
        std::function<void()> plant;
        std::function<void()> check;
        const char* text;
    } cases[] = {
        {"unreadable list (a folder in its place)",
         [&] {
             ts::MakeDirs(MimeApps());
             ts::WriteFile(MimeApps() + "/keep", other);
         },
         [&] { EXPECT_EQ(ts::ReadFile(MimeApps() + "/keep"), other); }, "\nQuery profile data.\n"},
        {"config folder that cannot take a file",
         [&] {
             ts::WriteFile(tmp / "plain-file", other);
             setenv("XDG_CONFIG_HOME", (tmp / "plain-file/config").c_str(), 1);
         },
         [&] { EXPECT_EQ(ts::ReadFile(tmp / "plain-file"), other); },
         "\nError writing zip association data.\n "},
        {"read-only config folder",
         [&] {
             ts::MakeDirs(tmp / "ro");
             ts::WriteFile(tmp / "ro/mimeapps.list", other);
             setenv("XDG_CONFIG_HOME", (tmp / "ro").c_str(), 1);
             chmod((tmp / "ro").c_str(), 0500);
             // (root writes anyway; then only the list's survival is checked)
         },
         [&] {
             // Root may write anyway; then the other program stays second.
             EXPECT_EQ(ts::ReadFile(tmp / "ro/mimeapps.list"),
                       geteuid() == 0 ? "[Default Applications]\n"
                                        "application/zip=corvane.desktop;ark.desktop;\n"
                                      : other);
             chmod((tmp / "ro").c_str(), 0700);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ts::Shell("rm -rf " + ts::ShellQuote(MimeApps()));
        setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
        c.plant();
        rec.Clear();
        CreateIcon(platform::MbidNo);
        const std::vector<std::string> boxes = Boxes();
        if (c.text != nullptr) {
            std::vector<std::string> want = {"Create Desktop Icon ?"};
            for (int i = 0; i < 5; ++i) want.push_back(c.text);
            EXPECT_EQ(boxes, want);
            EXPECT_EQ(rec.OfKind(EventKind::Beep).size(), 5u);
        } else if (geteuid() != 0) {
            EXPECT_EQ(boxes.size(), 6u);
        }
        c.check();
    }
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
}
