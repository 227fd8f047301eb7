// The command line: at most one archive, and the two options that need no window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class CommandAction { Run, Help, Version, Usage };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    // Run: the archive argument when one was given (further arguments are ignored).
    std::optional<std::string> archive;
    // Usage: what was wrong, one line without the program name.
    std::string error;
};

// `args` are the arguments after the program's name. "--help" and "--version" may stand
// anywhere before "--"; every other argument there that starts with '-' is an error;
// after "--" every argument is a path.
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

}  // namespace app
