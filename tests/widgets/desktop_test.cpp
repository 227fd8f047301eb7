/*
 * Clicks the desktop icon button of the options dialog in a private home and compares what reaches
 * the disk and the screen. CreateIcon opens the dialog, sets the check box, queues the answer to
 * the question and clicks; the tests then read the entry and mimeapps.list, ask xdg-mime for the
 * default program and look at the recorded boxes and beeps. Yes writes the entry, No leaves it as
 * it is, and the check box decides whether the program is also made the default, which needs an
 * entry to be there. Environment variables belong to the whole process, so the fixture saves and
 * restores those it changes.
 */
#include "desktop/desktop.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>

#include "control_ids/control_ids.h"
#include "desktop/message_box.h"
#include "options/association.h"
#include "options/desktop_object.h"
#include "options/editor_page.h"
#include "options/options_dialog.h"
#include "platform/files.h"
#include "platform/recorder.h"
#include "state/program.h"
#include "support/test_support.h"

using platform::EventKind;

namespace {

// Compared as a whole, so the line break and the blank at its end count.
const char kNotFound[] = "Desktop object \"<CORVANE>\" not found.\n ";

// What tells xdg-mime which desktop it runs on; unset, so it reads the files of the tree.
const char* const kDesktopVariables[] = {"XDG_CURRENT_DESKTOP",      "XDG_SESSION_DESKTOP",
                                         "DESKTOP_SESSION",          "XDG_MENU_PREFIX",
                                         "KDE_FULL_SESSION",         "KDE_SESSION_VERSION",
                                         "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
                                         "LXQT_SESSION_CONFIG",      "DBUS_SESSION_BUS_ADDRESS"};

// How often `name` in `folder` is written while `action` runs: closed after writing, or
// renamed into place.
int WritesOf(const std::string& folder, const std::string& name,
             const std::function<void()>& action) {
    // The kernel queues the events while the action runs, and they are read afterwards. Without
    // IN_NONBLOCK the last read would wait for further events; with it, read fails on an empty
    // queue and ends the loop.
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0);
    // Watches the folder and not the file, as the file may not exist yet or may be replaced by a
    // rename, which a watch on the old file would not follow. The folder itself must exist before
    // the call.
    EXPECT_GE(inotify_add_watch(fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO), 0);
    action();
    int writes = 0;
    // The bytes are read in place as inotify_event, so the buffer needs that type's alignment.
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        for (const char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            // Events without a name have len 0 and no name to compare. A temporary file closed
            // under another name is not counted, its rename to `name` is.
            if (event->len > 0 && name == event->name) ++writes;
            // Records vary in size: len covers the name with its closing zero and padding, so it
            // must be added to reach the next one.
            p += sizeof(inotify_event) + event->len;
        }
    }
    close(fd);
    return writes;
}

// The desktop folders of a user whose home is in the test's temporary folder, and a
// system tree of its own: the host's default programs and desktop entries stay out. Only
// the MIME database is the host's, which names the type of "*.zip".
class Desktop : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        std::vector<std::string> names = {"HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};
        names.insert(names.end(), std::begin(kDesktopVariables), std::end(kDesktopVariables));
        // Unset and empty are kept apart: an unset variable is stored as nullopt, and TearDown
        // removes it again instead of leaving it empty.
        for (const std::string& name : names)
            if (const char* v = getenv(name.c_str()))
                saved_.emplace_back(name, v);
            else
                saved_.emplace_back(name, std::nullopt);
        const std::string systemData = tmp / "system/share";
        ts::MakeDirs(systemData);
        ts::MakeDirs(tmp / "system/xdg");
        // Read before XDG_DATA_DIRS is pointed at the private tree below; afterwards the host's
        // folders could no longer be found.
        std::string hostData = platform::GetEnv("XDG_DATA_DIRS");
        if (hostData.empty()) hostData = "/usr/local/share:/usr/share";
        // Splits at the colons and links the first mime folder found; later ones are passed over
        // once the link is there. With the default of 27 characters the pieces start at 0 and 17,
        // and `at` ends at 28, past the size, which stops the loop.
        for (size_t at = 0; at <= hostData.size();) {
            size_t end = hostData.find(':', at);
            if (end == std::string::npos) end = hostData.size();
            const std::string mime = hostData.substr(at, end - at) + "/mime";
            if (platform::IsDirectory(mime) && !platform::IsDirectory(systemData + "/mime"))
                platform::MakeSymlink(mime, systemData + "/mime");
            at = end + 1;
        }
        setenv("HOME", (tmp / "home").c_str(), 1);
        setenv("XDG_DATA_DIRS", systemData.c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (tmp / "system/xdg").c_str(), 1);
        for (const char* name : kDesktopVariables) unsetenv(name);
        // A program that exists, in a folder whose name holds a blank.
        paths.ExePath = tmp / "My Apps/corvane";
        ts::MakeDirs(tmp / "My Apps");
        ts::WriteFile(paths.ExePath, "#!/bin/sh\n");
        chmod(paths.ExePath.c_str(), 0755);
    }
    void TearDown() override {
        // Goes before the base class's TearDown: a Qt parent deletes its children, and a dialog
        // still held here could then be deleted twice.
        dialog_.reset();
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        ts::WindowTest::TearDown();
    }
    // The page belongs to the dialog in dialog_, so the pointer is valid until dialog_ is reset or
    // this is called again. Controls are found by object name, "id" followed by the number.
    QWidget* EditorPage() {
        dialog_.reset(Client()->OpenOptionsDialog());
        return dialog_->findChild<QWidget*>(QStringLiteral("id%1").arg(id::EditorPage));
    }
    // The button of the Editor page, with the check box as given.
    void CreateIcon(desktop::Answer answer, bool setDefault = true) {
        QWidget* page = EditorPage();
        page->findChild<QCheckBox*>(QStringLiteral("id%1").arg(id::SetDefaultCheck))
            ->setChecked(setDefault);
        // Queued before the click, because click() runs the button's handler before it returns and
        // the question comes up within it.
        rec.QueueAnswer(answer);
        page->findChild<QPushButton*>(QStringLiteral("id%1").arg(id::DesktopIconButton))->click();
        dialog_->close();
        dialog_.reset();
    }
    std::string Entry() const { return tmp / "data/applications/corvane.desktop"; }
    // A fixed path under tmp/config, so a test that points XDG_CONFIG_HOME elsewhere has to set it
    // back before relying on this.
    std::string MimeApps() const { return tmp / "config/mimeapps.list"; }
    // What xdg-mime answers in this test's environment.
    std::string QueryDefault() {
        // The shell helper returns a status and no text, so the output goes through a file.
        const std::string out = tmp / "xdg-mime.out";
        EXPECT_EQ(ts::Shell("xdg-mime query default application/zip > " + ts::ShellQuote(out)), 0);
        std::string s = ts::ReadFile(out);
        while (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    std::vector<std::string> Boxes() const { return BoxTexts(); }

    std::unique_ptr<QDialog> dialog_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST_F(Desktop, TheIconAndTheDefaultProgram) {
    ASSERT_EQ(ts::Shell("command -v desktop-file-validate xdg-mime > /dev/null"), 0)
        << "desktop-file-validate and xdg-mime are needed (desktop-file-utils, xdg-utils)";
    CreateIcon(desktop::Answer::Yes);
    const auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Corvane");
    EXPECT_EQ(boxes[0].text, "Create Desktop Icon ?");
    EXPECT_EQ(boxes[0].style, desktop::kYesNoQuestion);
    EXPECT_TRUE(rec.OfKind(EventKind::Beep).empty());

    const std::string entry = ts::ReadFile(Entry());
    // The line breaks in the pattern tie it to one whole line. The quotes are needed for the blank
    // in "My Apps"; %f passes one file, while the actions below use %F for several.
    EXPECT_NE(entry.find("\nExec=env \"" + paths.ExePath + "\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/zip;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nX-Corvane-ObjectId=<CORVANE>\n"), std::string::npos) << entry;
    // The launcher's menu extracts as the file managers' menus do.
    EXPECT_NE(entry.find("\nActions=extract-here;extract-to;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\n[Desktop Action extract-here]\nName=Extract Here\nExec=env \"" +
                         paths.ExePath + "\" --extract-here %F\n"),
              std::string::npos)
        << entry;
    EXPECT_NE(entry.find("\n[Desktop Action extract-to]\nName=Extract To...\nExec=env \"" +
                         paths.ExePath + "\" --extract-ask %F\n"),
              std::string::npos)
        << entry;
    EXPECT_EQ(ts::Shell("desktop-file-validate " + ts::ShellQuote(Entry()) + " > " +
                        ts::ShellQuote(tmp / "validate.out") + " 2>&1"),
              0)
        << ts::ReadFile(tmp / "validate.out");
    const std::string copy = tmp / "home/Desktop/corvane.desktop";
    EXPECT_EQ(ts::ReadFile(copy), entry);
    EXPECT_EQ(access(copy.c_str(), X_OK), 0) << "the desktop's copy is executable";

    // Two independent readings of the result: the program's own parser sees the raw value, and
    // xdg-mime confirms that another tool resolves it to the entry.
    EXPECT_EQ(
        desktop::MimeAppsValue(ts::ReadFile(MimeApps()), "Default Applications", "application/zip"),
        "corvane.desktop;");
    EXPECT_EQ(QueryDefault(), "corvane.desktop");

    // Twice: the handle is already first, nothing changes.
    const std::string before = ts::ReadFile(MimeApps());
    CreateIcon(desktop::Answer::Yes);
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
    CreateIcon(desktop::Answer::Yes, false);  // the object, no default yet
    // Status 1 from test means the file is absent: with the check box off, the associations are
    // not touched.
    EXPECT_EQ(ts::Shell("test -e " + ts::ShellQuote(MimeApps())), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string before =
            "# my associations\n[Added Associations]\napplication/zip=x.desktop;\n"
            "\n[Default Applications]\ntext/plain=gedit.desktop;\n"
            "application/zip=" +
            c.value + "\nimage/png=eog.desktop;";
        // The list has a comment, a second section with the same type, other types and no line
        // break at its end, and all of that has to come back byte for byte.
        ts::WriteFile(MimeApps(), before);
        rec.Clear();
        CreateIcon(desktop::Answer::No);  // No: the object from before is still there
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Create Desktop Icon ?"}));
        const std::string after = ts::ReadFile(MimeApps());
        std::string want = before;
        // 16 is the length of "application/zip=". Including c.value in the search passes over the
        // x.desktop line under Added Associations. In the second case corvane.desktop moves from
        // second to first place, is not listed twice, and the missing last semicolon stays
        // missing.
        want.replace(want.find("application/zip=" + c.value), c.value.size() + 16,
                     "application/zip=" + c.want);
        EXPECT_EQ(after, want);
        EXPECT_EQ(QueryDefault(), "corvane.desktop");
    }
}

TEST_F(Desktop, WithoutTheObjectEveryPatternIsReportedAndNothingWritten) {
    ts::WriteFile(MimeApps(), "[Default Applications]\napplication/zip=ark.desktop;\n");
    CreateIcon(desktop::Answer::No);
    std::vector<std::string> want = {"Create Desktop Icon ?"};
    // One complaint for each of the five file patterns, though they end in a single type in the
    // list.
    for (int i = 0; i < 5; ++i) want.push_back(kNotFound);
    EXPECT_EQ(Boxes(), want);
    // Each complaint after its tone, in the error style.
    const auto events = rec.Events();
    size_t beeps = 0;
    // Starts at 1 because each box is compared with the event before it. The count checked after
    // the loop keeps it from passing when no box matches.
    for (size_t i = 1; i < events.size(); ++i)
        if (events[i].kind == EventKind::Box && events[i].text == kNotFound) {
            EXPECT_EQ(events[i - 1].kind, EventKind::Beep);
            EXPECT_EQ(events[i].style, desktop::kErrorBox);
            ++beeps;
        }
    EXPECT_EQ(beeps, 5u);
    EXPECT_EQ(ts::ReadFile(MimeApps()), "[Default Applications]\napplication/zip=ark.desktop;\n");
    EXPECT_EQ(ts::Shell("test -e " + ts::ShellQuote(Entry())), 1);
}

TEST_F(Desktop, AssociationsThatCannotBeReadOrWrittenAreNeverLost) {
    // The entry has to exist first; otherwise the complaints would be about the missing object and
    // the list would not be put to the test.
    CreateIcon(desktop::Answer::Yes, false);
    const std::string other = "[Default Applications]\napplication/zip=ark.desktop;\n";
    // `plant` puts the obstacle in place, `check` shows that what was there has survived, and
    // `text` is the complaint expected five times. The first two cases fail on reading, the last
    // on writing.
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
        {"a named pipe in its place (read without waiting for a writer, never written)",
         [&] {
             ts::MakeDirs(tmp / "config");
             ASSERT_EQ(ts::Shell("mkfifo " + ts::ShellQuote(MimeApps())), 0);
         },
         [&] {
             struct stat st {};
             // lstat looks at the path itself, so a pipe replaced by an ordinary file or a link
             // would be noticed.
             ASSERT_EQ(lstat(MimeApps().c_str(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         },
         "\nQuery profile data.\n"},
        {"config folder that cannot take a file",
         [&] {
             ts::WriteFile(tmp / "plain-file", other);
             // A folder cannot be made below a plain file, so this fails for root as well, unlike
             // a folder without write permission.
             setenv("XDG_CONFIG_HOME", (tmp / "plain-file/config").c_str(), 1);
         },
         [&] { EXPECT_EQ(ts::ReadFile(tmp / "plain-file"), other); },
         "\nError writing zip association data.\n "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a folder or a pipe here, hence -rf; the variable is reset
        // too, before plant() possibly changes it again.
        ts::Shell("rm -rf " + ts::ShellQuote(MimeApps()));
        setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
        c.plant();
        rec.Clear();
        CreateIcon(desktop::Answer::No);
        std::vector<std::string> want = {"Create Desktop Icon ?"};
        for (int i = 0; i < 5; ++i) want.push_back(c.text);
        EXPECT_EQ(Boxes(), want);
        EXPECT_EQ(rec.OfKind(EventKind::Beep).size(), 5u);
        c.check();
    }
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
}

TEST_F(Desktop, AListInAReadOnlyFolderIsKeptAndTheFailureShown) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    CreateIcon(desktop::Answer::Yes, false);
    const std::string other = "[Default Applications]\napplication/zip=ark.desktop;\n";
    ts::MakeDirs(tmp / "ro");
    ts::WriteFile(tmp / "ro/mimeapps.list", other);
    setenv("XDG_CONFIG_HOME", (tmp / "ro").c_str(), 1);
    // Mode 0500 still lets the list be read, so the query succeeds and the failure comes from
    // saving. The file's own mode is untouched: the expected error holds because saving needs a
    // new file in the folder, where writing in place would succeed.
    chmod((tmp / "ro").c_str(), 0500);
    rec.Clear();
    CreateIcon(desktop::Answer::No);
    // Restored right after the click, ahead of the checks, so that the folder can be removed even
    // when one of them fails.
    chmod((tmp / "ro").c_str(), 0700);
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
    std::vector<std::string> want = {"Create Desktop Icon ?"};
    for (int i = 0; i < 5; ++i) want.push_back("\nError writing zip association data.\n ");
    EXPECT_EQ(Boxes(), want);
    EXPECT_EQ(ts::ReadFile(tmp / "ro/mimeapps.list"), other);
}

TEST_F(Desktop, TheListIsWrittenOncePerAssociation) {
    CreateIcon(desktop::Answer::Yes, false);
    // WritesOf can only watch a folder that exists, and with no list yet nothing else would have
    // made it by then.
    ts::MakeDirs(tmp / "config");
    const std::string others = "[Default Applications]\napplication/zip=ark.desktop;\n";
    // One click handles five patterns, yet one write is the most allowed. When the program is
    // already first there must be none, and its value keeps the form without a last semicolon.
    const struct {
        const char* what;
        std::optional<std::string> before;
        int writes;
        std::string value;
    } cases[] = {
        {"no list yet", std::nullopt, 1, "corvane.desktop;"},
        {"other programs first", others, 1, "corvane.desktop;ark.desktop;"},
        {"already first", "[Default Applications]\napplication/zip=corvane.desktop;ark.desktop\n",
         0, "corvane.desktop;ark.desktop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ts::Shell("rm -f " + ts::ShellQuote(MimeApps()));
        if (c.before) ts::WriteFile(MimeApps(), *c.before);
        rec.Clear();
        EXPECT_EQ(
            WritesOf(tmp / "config", "mimeapps.list", [&] { CreateIcon(desktop::Answer::No); }),
            c.writes);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Create Desktop Icon ?"}));
        EXPECT_EQ(desktop::MimeAppsValue(ts::ReadFile(MimeApps()), "Default Applications",
                                         "application/zip"),
                  c.value);
        EXPECT_EQ(QueryDefault(), "corvane.desktop");
    }
}

TEST_F(Desktop, AnEntryWrittenBeforeIsFoundKeptOrReplaced) {
    // As an earlier version wrote it, for a program that has moved since.
    const std::string before =
        "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Corvane\n"
        "Exec=/old/place/corvane %f\nPath=/\nTerminal=false\nMimeType=application/zip;\n"
        "Categories=Utility;Archiving;\nX-Corvane-ObjectId=<CORVANE>\nIcon=/old/corvane.png\n";
    // The search goes by the object id and not by the file name or Name: an entry called Corvane
    // without an id is not found, while CRLF line ends do not hide a matching id.
    const struct {
        const char* what;
        std::optional<std::string> text;
        std::string found;
    } cases[] = {
        {"an earlier version's entry", before, "corvane.desktop"},
        {"the same with CRLF lines", "[Desktop Entry]\r\nX-Corvane-ObjectId=<CORVANE>\r\n",
         "corvane.desktop"},
        {"another object's id", "[Desktop Entry]\nX-Corvane-ObjectId=<OTHER>\n", ""},
        {"an entry without an id", "[Desktop Entry]\nType=Application\nName=Corvane\n", ""},
        {"no file", std::nullopt, ""},
    };
    ts::MakeDirs(tmp / "data/applications");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ts::Shell("rm -f " + ts::ShellQuote(Entry()));
        if (c.text) ts::WriteFile(Entry(), *c.text);
        EXPECT_EQ(desktop::FindDesktopEntry(options::kObjectId), c.found);
    }

    // The earlier entry serves as the default program as it is.
    ts::WriteFile(Entry(), before);
    CreateIcon(desktop::Answer::No);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Create Desktop Icon ?"}));
    EXPECT_EQ(QueryDefault(), "corvane.desktop");
    // Kept when asked to keep it; replaced by the program's own when asked.
    const desktop::DesktopEntry entry =
        options::ProgramEntry(paths.ExePath, "Corvane", options::kObjectId, {"application/zip"});
    // False reports that nothing was installed, as a file is already in place; the text must be
    // the old one to the byte.
    EXPECT_FALSE(desktop::InstallDesktopEntry(entry, desktop::IfExists::Keep));
    EXPECT_EQ(ts::ReadFile(Entry()), before);
    CreateIcon(desktop::Answer::Yes, false);
    const std::string now = ts::ReadFile(Entry());
    EXPECT_NE(now.find("\nExec=env \"" + paths.ExePath + "\" %f\n"), std::string::npos) << now;
    // Covers Exec and Icon alike, so the replacement is a whole new entry and not the old one with
    // a changed line.
    EXPECT_EQ(now.find("/old/"), std::string::npos) << now;
    // The new entry carries the same id, so later lookups by id go on finding it.
    EXPECT_EQ(desktop::FindDesktopEntry(options::kObjectId), "corvane.desktop");
}
