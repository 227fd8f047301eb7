#include "app/command_line.h"

#include <cstdio>

#include "platform/files.h"

#ifndef CORVANE_VERSION
#error "CORVANE_VERSION is set by corvane_program_data() in cmake/program_data.cmake"
#endif

namespace app {

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        if (argv[i] != nullptr) args.emplace_back(argv[i]);
    return args;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && !arg.empty() && arg[0] == '-') {
            if (arg == "--help" || arg == "--version") {
                // The first of the two wins; an error anywhere wins over both.
                if (result.action == CommandAction::Run)
                    result.action = arg == "--help" ? CommandAction::Help : CommandAction::Version;
            } else {
                return {CommandAction::Usage, std::nullopt, "unrecognized option '" + arg + "'"};
            }
        } else if (!result.archive) {
            result.archive = arg;
        }
    }
    if (result.action != CommandAction::Run) result.archive.reset();
    return result;
}

std::string UsageLine() {
    return "Usage: corvane [--help | --version] [[--] ARCHIVE]\n";
}

std::string HelpText() {
    return UsageLine() +
           "Shows the members of a ZIP archive in a window, to view and extract them;\n"
           "Info-ZIP UnZip reads the archive.\n"
           "\n"
           "  ARCHIVE    the path of the ZIP archive to open\n"
           "  --         what follows is the archive, even when it starts with '-'\n"
           "  --help     print this help and exit\n"
           "  --version  print the version and exit\n"
           "\n"
           "See corvane(1) for the files it reads and writes.\n";
}

std::string VersionLine() {
    return "corvane " CORVANE_VERSION "\n";
}

std::string DisplayProblem(const std::string& qpaPlatform, const std::string& x11Display,
                           const std::string& waylandDisplay) {
    if (qpaPlatform.empty()) {
        if (x11Display.empty() && waylandDisplay.empty())
            return "cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return {};
    }
    // A list of platforms, each perhaps with options after ':', is tried in order.
    size_t pos = 0;
    while (pos <= qpaPlatform.size()) {
        size_t end = qpaPlatform.find(';', pos);
        if (end == std::string::npos) end = qpaPlatform.size();
        const std::string entry = qpaPlatform.substr(pos, end - pos);
        const std::string name = entry.substr(0, entry.find(':'));
        // Only the X11 platform is known to fail at once without its variable; any other
        // (offscreen, wayland, eglfs, ...) is left to try.
        if (!name.empty() && (name != "xcb" || !x11Display.empty())) return {};
        pos = end + 1;
    }
    return "cannot open a window: DISPLAY is not set (QT_QPA_PLATFORM=" + qpaPlatform + ")";
}

std::optional<int> AnswerWithoutWindow(const CommandLine& command) {
    switch (command.action) {
        case CommandAction::Help:
        case CommandAction::Version: {
            const std::string text =
                command.action == CommandAction::Help ? HelpText() : VersionLine();
            std::fputs(text.c_str(), stdout);
            // A help that could not be written (a full disk) is no success.
            if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
            std::fputs("corvane: cannot write to standard output\n", stderr);
            return 1;
        }
        case CommandAction::Usage:
            std::fprintf(stderr, "corvane: %s\n%s", command.error.c_str(), UsageLine().c_str());
            return 2;
        case CommandAction::Run:
            break;
    }
    const std::string problem =
        DisplayProblem(platform::GetEnv("QT_QPA_PLATFORM"), platform::GetEnv("DISPLAY"),
                       platform::GetEnv("WAYLAND_DISPLAY"));
    if (problem.empty()) return std::nullopt;
    std::fprintf(stderr, "corvane: %s\n", problem.c_str());
    return 1;
}

}  // namespace app
