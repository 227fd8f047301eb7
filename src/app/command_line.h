// The command line: at most one archive for the window, the two options that need no
// window, and the extractions that need no main window (extract here, to, or to a folder
// chosen in a dialog).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/landing.h"

namespace app {

enum class CommandAction { Run, Help, Version, Usage, Extract };

// Where an extraction without the main window goes.
enum class ExtractPlace {
    Here,  // the folder that holds each archive
    To,    // the folder given after --extract-to
    Ask,   // a folder chosen in the desktop's folder dialog
};

struct CommandLine {
    CommandAction action = CommandAction::Run;
    // Run: the archive argument when one was given (further arguments are ignored).
    std::optional<std::string> archive;
    // Usage: what was wrong, one line without the program name.
    std::string error;
    // Extract: where, the folder of --extract-to, the subfolder rule and every archive in
    // the order given.
    ExtractPlace place = ExtractPlace::Here;
    std::string folder;
    engine::Subfolder subfolder = engine::Subfolder::Auto;
    std::vector<std::string> archives;
};

// `args` are the arguments after the program's name. "--help" and "--version" may stand
// anywhere before "--"; so may one of "--extract-here", "--extract-to DIR" (or
// "--extract-to=DIR") and "--extract-ask", with "--subfolder=auto|always|never"; every
// other argument there that starts with '-' is an error; after "--" every argument is a
// path. An extraction takes every path as an archive and needs at least one.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The arguments after the program's name.
std::vector<std::string> ArgumentsOf(int argc, char** argv);

// The texts printed for --help, --version and after a usage error; each ends in a newline.
std::string HelpText();
std::string VersionLine();
std::string UsageLine();

// Why the window system named by these variables cannot be reached; empty when it may be
// (an unreachable server is only found out by trying).
std::string DisplayProblem(const std::string& qpaPlatform, const std::string& x11Display,
                           const std::string& waylandDisplay);

// What the start does before any window: prints the help, the version or a usage error,
// or why no display can be used (from the environment). The exit status when the program
// ends here, else none.
std::optional<int> AnswerWithoutWindow(const CommandLine& command);
// Whether AnswerWithoutWindow ends the program (with a text) for `command`.
bool AnswersWithoutWindow(const CommandLine& command);

}  // namespace app
