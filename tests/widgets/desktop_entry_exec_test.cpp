// The desktop entry that "Create a DeskTop Icon" writes, for programs whose paths hold
// blanks, quotes and other characters a shell or a desktop would read: the validator
// accepts it, xdg-mime finds it as the default program, and a desktop starts exactly that
// program with the archive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/desktop.h"
#include "options/association.h"
#include "options/desktop_object.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace {

// A user and a system of the test's own: no default program or entry of the host counts.
class DesktopEntryExec : public ts::AppTest {
  protected:
    void SetUp() override {
        ts::AppTest::SetUp();
        for (const char* name : kVariables) saved_.emplace_back(name, platform::GetEnv(name));
        ts::MakeDirs(tmp / "home");
        ts::MakeDirs(tmp / "system/applications");
        setenv("HOME", (tmp / "home").c_str(), 1);
        unsetenv("XDG_CURRENT_DESKTOP");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // Another program for ZIP files that a desktop would rather choose by itself.
        ts::MakeDirs(tmp / "data/applications");
        ts::WriteFile(tmp / "data/applications/other.desktop",
                      "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/true %f\n"
                      "MimeType=application/zip;\nInitialPreference=50\n");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        ts::AppTest::TearDown();
    }
    std::string Entry() const { return tmp / "data/applications/corvane.desktop"; }
    // What a shell command prints, without the last newline; its status in `status`.
    std::string Output(const std::string& command, int* status = nullptr) {
        const int rc = ts::Shell(command + " > " + ts::ShellQuote(tmp / "cmd.out") + " 2>&1");
        if (status) *status = rc;
        std::string s = ts::ReadFile(tmp / "cmd.out");
        while (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }

    // The desktop tools see no system folders (Qt keeps them, for its MIME types).
    std::string Private(const std::string& command) const {
        return "XDG_DATA_DIRS=" + ts::ShellQuote(tmp / "system") +
               " XDG_CONFIG_DIRS=" + ts::ShellQuote(tmp / "sysconfig") + " " + command;
    }

    static constexpr const char* kVariables[] = {"HOME", "XDG_CURRENT_DESKTOP", "DISPLAY",
                                                 "WAYLAND_DISPLAY"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace

TEST_F(DesktopEntryExec, PathsWithBlanksAndQuotesAreParsedBack) {
    ASSERT_EQ(ts::Shell("command -v desktop-file-validate xdg-mime gio > /dev/null"), 0)
        << "desktop-file-validate, xdg-mime and gio are needed "
           "(desktop-file-utils, xdg-utils, libglib2.0-bin)";
    const std::vector<std::string> types = options::ZipPatternTypes();
    const std::string archive = tmp / "my archive's \"copy\".zip";
    ts::WriteFile(archive, "PK\x05\x06");
    const char* folders[] = {
        "My Apps",   "it's \"here\"", "cost $HOME `x`", "back\\slash",
        "100% sure", "semi;colon",    "plain",
    };
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        const std::string dir = tmp / (std::string("progs/") + folder);
        ts::MakeDirs(dir);
        const std::string log = tmp / "started.log";
        ts::Shell("rm -f " + ts::ShellQuote(log));
        const std::string program = ts::MakeRecordingScript(dir, log);

        ASSERT_TRUE(desktop::InstallDesktopEntry(
            options::ProgramEntry(program, "Corvane", options::kObjectId,
                                  options::DistinctTypes(types)),
            desktop::IfExists::Replace));
        options::MakeDefaultForType(nullptr, types[0]);
        EXPECT_TRUE(rec.Boxes().empty());

        int status = 0;
        const std::string complaints =
            Output("desktop-file-validate " + ts::ShellQuote(Entry()), &status);
        EXPECT_EQ(status, 0) << complaints << "\n" << ts::ReadFile(Entry());
        EXPECT_EQ(Output(Private("xdg-mime query default application/zip")), "corvane.desktop")
            << ts::ReadFile(Entry());

        // A desktop (GLib's launcher) starts exactly this program with the archive.
        Output(Private("gio launch " + ts::ShellQuote(Entry()) + " " + ts::ShellQuote(archive)),
               &status);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(ts::WaitUntil(
            [&] { return ts::ReadFile(log).find("---") != std::string::npos; }, 10000))
            << ts::ReadFile(Entry());
        EXPECT_EQ(ts::ReadFile(log), archive + "\n---\n");

        // Each action's Exec starts the same program with its option and every file given:
        // the launcher reads it as the Exec of an entry of its own.
        const std::string text = ts::ReadFile(Entry());
        const std::pair<const char*, const char*> actions[] = {
            {"[Desktop Action extract-here]", "--extract-here"},
            {"[Desktop Action extract-to]", "--extract-ask"}};
        for (const auto& [group, option] : actions) {
            SCOPED_TRACE(group);
            const size_t at = text.find(std::string("\n") + group + "\n");
            ASSERT_NE(at, std::string::npos) << text;
            const size_t exec = text.find("\nExec=", at);
            ASSERT_NE(exec, std::string::npos) << text;
            const std::string line = text.substr(exec + 1, text.find('\n', exec + 1) - exec - 1);
            const std::string action = tmp / "data/applications/action.desktop";
            ts::WriteFile(action, "[Desktop Entry]\nType=Application\nName=Action\n" + line + "\n");
            EXPECT_EQ(Output("desktop-file-validate " + ts::ShellQuote(action)), "");
            ts::Shell("rm -f " + ts::ShellQuote(log));
            Output(Private("gio launch " + ts::ShellQuote(action) + " " + ts::ShellQuote(archive) +
                           " " + ts::ShellQuote(tmp / "second.zip")),
                   &status);
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(ts::WaitUntil(
                [&] { return ts::ReadFile(log).find("---") != std::string::npos; }, 10000))
                << line;
            EXPECT_EQ(ts::ReadFile(log), std::string(option) + "\n" + archive + "\n" +
                                             (tmp / "second.zip") + "\n---\n")
                << line;
        }
    }
}
