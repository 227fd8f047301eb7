// The real program's extraction without a display: no Qt platform plugin is loaded, the
// failures go to standard error and the exit status says how it went.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"
#include "util/paths.h"

namespace {

struct Ran {
    int status = -1;
    std::string err;
};

// Runs corvane with `args` in `dir`, without a display and with no way to load a Qt
// platform plugin.
Ran RunWithoutDisplay(const ts::TempDir& tmp, const std::string& dir, const std::string& args) {
    ts::MakeDirs(tmp / "tmp");
    const std::string command =
        "cd " + ts::ShellQuote(dir) +
        " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "
        "QT_QPA_PLATFORM_PLUGIN_PATH=/nonexistent HOME=" +
        ts::ShellQuote(tmp.path()) + " TMP=" + ts::ShellQuote(tmp / "tmp") + " " + CORVANE_BINARY +
        " " + args + " </dev/null > /dev/null 2> " + ts::ShellQuote(tmp / "err");
    Ran ran;
    ran.status = ts::Shell(command);
    ran.err = ts::ReadFile(tmp / "err");
    return ran;
}

}  // namespace

TEST(ExtractBinary, ExitStatusesWithoutADisplay) {
    ts::TempDir tmp;
    const std::string work = tmp / "work";
    ts::MakeDirs(work);
    ts::MakeZip(work + "/good.zip", tmp / "g", {{"g1.txt", "one"}, {"g2.txt", "two"}});
    // A stored member whose data no longer match its CRC.
    ts::MakeZip(work + "/mixed.zip", tmp / "m", {{"fine.txt", "fine"}, {"bad.txt", "BAD-DATA"}},
                "-0");
    std::string bytes = ts::ReadFile(work + "/mixed.zip");
    bytes[bytes.find("BAD-DATA")] = 'b';
    ts::WriteFile(work + "/mixed.zip", bytes);
    ts::WriteFile(work + "/text.zip", "no archive at all");

    const struct {
        std::string args;
        int status;
        std::vector<std::string> said;  // on standard error
        std::string made;               // `ls -R` of the new folder ("" when none may exist)
    } cases[] = {
        {"--extract-to out good.zip", 0, {}, "out:\ngood\n\nout/good:\ng1.txt\ng2.txt\n"},
        {"--extract-to out mixed.zip",
         1,
         {"corvane: mixed.zip: Not extracted: \"bad.txt\" Its data are damaged"},
         "out:\nmixed\n\nout/mixed:\nfine.txt\n"},
        {"--extract-to out text.zip", 2, {"corvane: text.zip: File: \"text.zip\" is arc type"}, ""},
        {"--extract-to out missing.zip",
         2,
         {"corvane: missing.zip: Cannot locate: \"missing.zip\"\n"},
         ""},
        // The worst of several counts, and each archive is done.
        {"--extract-to out text.zip good.zip mixed.zip",
         2,
         {"text.zip: File:", "mixed.zip: Not extracted: \"bad.txt\""},
         "out:\ngood\nmixed\n\nout/good:\ng1.txt\ng2.txt\n\nout/mixed:\nfine.txt\n"},
        {"--extract-here --subfolder=never good.zip mixed.zip", 1, {"bad.txt"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        ts::Shell("rm -rf " + ts::ShellQuote(work + "/out"));
        const Ran ran = RunWithoutDisplay(tmp, work, c.args);
        EXPECT_EQ(ran.status, c.status) << ran.err;
        for (const std::string& text : c.said)
            EXPECT_NE(ran.err.find(text), std::string::npos) << ran.err;
        if (c.said.empty()) {
            EXPECT_EQ(ran.err, "");
        }
        if (c.made.empty()) {
            EXPECT_NE(ts::Shell("test -e " + ts::ShellQuote(work + "/out")), 0);
        } else {
            ts::Shell("cd " + ts::ShellQuote(work) + " && ls -R out > " +
                      ts::ShellQuote(tmp / "ls"));
            EXPECT_EQ(ts::ReadFile(tmp / "ls"), c.made);
        }
    }
    // Extract here, never in a subfolder: the members beside the archives.
    for (const char* name : {"g1.txt", "g2.txt", "fine.txt"})
        EXPECT_TRUE(util::FileExists(work + "/" + name)) << name;
    EXPECT_FALSE(util::FileExists(work + "/bad.txt"));
    // Nothing of the run is left in the working folder.
    EXPECT_EQ(ts::Shell("test -z \"$(ls -A " + ts::ShellQuote(tmp / "tmp") + ")\""), 0);

    // A display named but not there: one line, and nothing was done.
    if (!util::FileExists("/tmp/.X11-unix/X249") && !util::FileExists("/tmp/.X249-lock")) {
        const std::string unreachable =
            "cd " + ts::ShellQuote(work) +
            " && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:249 HOME=" +
            ts::ShellQuote(tmp.path()) + " TMP=" + ts::ShellQuote(tmp / "tmp") + " " +
            CORVANE_BINARY + " --extract-to out good.zip </dev/null >/dev/null 2> " +
            ts::ShellQuote(tmp / "err");
        EXPECT_EQ(ts::Shell(unreachable), 2);
        EXPECT_EQ(ts::ReadFile(tmp / "err"),
                  "corvane: cannot open a window on the display \":249\"\n");
        EXPECT_NE(ts::Shell("test -e " + ts::ShellQuote(work + "/out")), 0);
    }
}

TEST(ExtractBinary, APasswordIsAskedAtTheTerminalWithoutItsEcho) {
    ts::TempDir tmp;
    ASSERT_EQ(ts::Shell("command -v script >/dev/null"), 0) << "script (bsdutils) is needed";
    ts::MakeDirs(tmp / "src");
    ts::WriteFile(tmp / "src/s.txt", "secret text");
    ASSERT_EQ(
        ts::Shell("cd " + ts::ShellQuote(tmp / "src") + " && zip -q -P pw4711 ../enc.zip s.txt"),
        0);
    ts::MakeDirs(tmp / "tmp");
    // script gives the program a terminal of its own; the password is typed once the prompt
    // shows there.
    const std::string shown = tmp / "shown";
    const std::string command =
        "cd " + ts::ShellQuote(tmp.path()) + " && touch " + ts::ShellQuote(shown) +
        " && (for i in $(seq 600); do grep -q 'Password for' " + ts::ShellQuote(shown) +
        " && break; sleep 0.1; done; printf 'pw4711\\n') | env -u DISPLAY -u WAYLAND_DISPLAY "
        "-u QT_QPA_PLATFORM HOME=" +
        ts::ShellQuote(tmp.path()) + " TMP=" + ts::ShellQuote(tmp / "tmp") +
        " timeout 60 script -qefc " +
        ts::ShellQuote(std::string(CORVANE_BINARY) + " --extract-to out enc.zip") +
        " /dev/null > " + ts::ShellQuote(shown);
    EXPECT_EQ(ts::Shell(command), 0);
    const std::string screen = ts::ReadFile(shown);
    EXPECT_NE(screen.find("Password for \"s.txt\" in " + tmp.path() + "/enc.zip: "),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("pw4711"), std::string::npos) << "the echo is off: " << screen;
    EXPECT_EQ(ts::ReadFile(tmp / "out/s.txt"), "secret text");

    // Ctrl-C at the question cancels the run at once: nothing is made, and the status says
    // nothing was done.
    const std::string pid = tmp / "pid", shown2 = tmp / "shown2";
    const std::string interrupted =
        "cd " + ts::ShellQuote(tmp.path()) + " && touch " + ts::ShellQuote(shown2) +
        " && (for i in $(seq 600); do grep -q 'Password for' " + ts::ShellQuote(shown2) +
        " && break; sleep 0.1; done; p=$(cat " + ts::ShellQuote(pid) +
        "); kill -INT $p; for i in $(seq 300); do kill -0 $p 2>/dev/null || break; sleep 0.1; "
        "done; echo $i > " +
        ts::ShellQuote(tmp / "waited") +
        ") | env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME=" +
        ts::ShellQuote(tmp.path()) + " TMP=" + ts::ShellQuote(tmp / "tmp") +
        " timeout 40 script -qefc " +
        ts::ShellQuote("echo $$ > " + ts::ShellQuote(pid) + "; exec " +
                       std::string(CORVANE_BINARY) + " --extract-to out2 enc.zip") +
        " /dev/null > " + ts::ShellQuote(shown2);
    EXPECT_EQ(ts::Shell(interrupted), 2) << ts::ReadFile(shown2);
    // Tenths of a second from the interrupt to the program's end (300: it did not end, as
    // when the question waited for its line). A loaded machine takes a few seconds.
    EXPECT_LT(std::stoi("0" + ts::ReadFile(tmp / "waited")), 150);
    EXPECT_FALSE(std::filesystem::exists(tmp / "out2"));
}
