// The real program's command line, started without a display: the options answer, a typo
// is a usage error, and a start that needs a window fails with one line, not an abort.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "state/program.h"
#include "support/test_support.h"

namespace {

// A display number nobody serves here.
std::string FreeDisplay() {
    for (int n = 150; n < 250; ++n) {
        struct stat st;
        const std::string num = std::to_string(n);
        if (stat(("/tmp/.X11-unix/X" + num).c_str(), &st) != 0 &&
            stat(("/tmp/.X" + num + "-lock").c_str(), &st) != 0)
            return ":" + num;
    }
    return ":249";
}

}  // namespace

TEST(CommandLineBinary, AnswersWithoutADisplay) {
    ts::TempDir tmp;
    ts::MakeDirs(tmp / "tmp");
    const std::string version = std::string(state::VersionText).substr(4);  // "Ver 1.0"
    const std::string usage = "Usage: corvane [OPTION]... [[--] ARCHIVE...]\n";
    const struct {
        std::string env, args;
        int status;
        std::string out, err;  // "*" stands for the first line only, checked by prefix
    } cases[] = {
        {"", "--help", 0, usage + "*", ""},
        {"", "--version", 0, "corvane " + version + "\n", ""},
        {"", "--hepl", 2, "", "corvane: unrecognized option '--hepl'\n" + usage},
        {"", "archive.zip -x", 2, "", "corvane: unrecognized option '-x'\n" + usage},
        {"", "", 1, "",
         "corvane: cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set\n"},
        {"", "-- -archive.zip", 1, "",
         "corvane: cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set\n"},
        {"QT_QPA_PLATFORM=xcb", "a.zip", 1, "",
         "corvane: cannot open a window: DISPLAY is not set (QT_QPA_PLATFORM=xcb)\n"},
        {"DISPLAY=" + FreeDisplay(), "a.zip", 1, "",
         "corvane: cannot open a window on the display \"" + FreeDisplay() + "\"\n"},
        // In the user's language, also before any window could be made.
        {"LC_ALL=de_DE.UTF-8", "--hepl", 2, "",
         "corvane: unbekannte Option '--hepl'\nAufruf: corvane [OPTION]... [[--] ARCHIV...]\n"},
        {"LC_ALL=ru_RU.UTF-8", "--help", 0,
         "Использование: corvane [ПАРАМЕТР]... [[--] АРХИВ...]\nПоказывает*", ""},
        {"LC_ALL=fr_FR.UTF-8", "", 1, "",
         "corvane: impossible d'ouvrir une fenêtre : ni DISPLAY ni WAYLAND_DISPLAY n'est "
         "défini\n"},
        {"LC_ALL=es_ES.UTF-8", "--extract-here --subfolder=sometimes a.zip", 2, "",
         "corvane: valor 'sometimes' no válido para '--subfolder' (auto, always o never)\nUso: "
         "corvane [OPCIÓN]... [[--] ARCHIVO...]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env + " corvane " + c.args);
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME=" +
            ts::ShellQuote(tmp.path()) + " TMP=" + ts::ShellQuote(tmp / "tmp") + " " + c.env + " " +
            CORVANE_BINARY + " " + c.args + " > " + ts::ShellQuote(tmp / "out") + " 2> " +
            ts::ShellQuote(tmp / "err");
        EXPECT_EQ(ts::Shell(command), c.status);
        const std::string out = ts::ReadFile(tmp / "out"), err = ts::ReadFile(tmp / "err");
        if (!c.out.empty() && c.out.back() == '*') {
            const std::string head = c.out.substr(0, c.out.size() - 1);
            EXPECT_EQ(out.substr(0, head.size()), head) << out;
            EXPECT_GT(out.size(), head.size()) << "a help follows the usage";
        } else {
            EXPECT_EQ(out, c.out);
        }
        EXPECT_EQ(err, c.err);
    }
    // Nothing was made: no working folder, no settings.
    EXPECT_EQ(ts::Shell("test -z \"$(ls -A " + ts::ShellQuote(tmp / "tmp") + ")\""), 0);
    EXPECT_EQ(ts::Shell("test -e " + ts::ShellQuote(tmp / ".config")), 1);
}
