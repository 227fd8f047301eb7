#include "app/command_line.h"

#include <cstdio>

#include "platform/files.h"
#include "util/display_text.h"
#include "util/translation.h"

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

namespace {

constexpr const char kExtractTo[] = "--extract-to";
constexpr const char kSubfolder[] = "--subfolder=";

void UsageError(CommandLine& result, std::string error) {
    result = CommandLine();
    result.action = CommandAction::Usage;
    result.error = std::move(error);
}

std::string NeedsFolderText() {
    //: A usage error: --extract-to was given without its folder.
    return util::BytesOf(
        QCoreApplication::translate("CommandLine", "option '--extract-to' needs a folder"));
}

std::optional<engine::Subfolder> SubfolderOf(const std::string& value) {
    if (value == "auto") return engine::Subfolder::Auto;
    if (value == "always") return engine::Subfolder::Always;
    if (value == "never") return engine::Subfolder::Never;
    return std::nullopt;
}

// Fills `result` in place, so the caller returns the one object whole.
void Parse(const std::vector<std::string>& args, CommandLine& result) {
    bool optionsEnd = false;
    std::optional<std::string> extractOption;  // the first extraction option met
    bool subfolderGiven = false;
    std::vector<std::string> paths;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && !arg.empty() && arg[0] == '-') {
            if (arg == "--help" || arg == "--version") {
                // The first of the two wins; an error anywhere wins over both.
                if (result.action == CommandAction::Run)
                    result.action = arg == "--help" ? CommandAction::Help : CommandAction::Version;
            } else if (arg == "--extract-here" || arg == "--extract-ask" || arg == kExtractTo ||
                       arg.rfind(std::string(kExtractTo) + "=", 0) == 0) {
                const std::string option = arg.substr(0, arg.find('='));
                if (extractOption)
                    //: A usage error; %1 and %2 are two of corvane's options.
                    return UsageError(
                        result, util::Fill(QCoreApplication::translate("CommandLine",
                                                                       "'%1' cannot follow '%2'"),
                                           {option, *extractOption}));
                extractOption = option;
                if (option == kExtractTo) {
                    result.place = ExtractPlace::To;
                    if (arg == kExtractTo) {
                        if (i + 1 >= args.size()) return UsageError(result, NeedsFolderText());
                        result.folder = args[++i];
                    } else {
                        result.folder = arg.substr(sizeof kExtractTo);
                    }
                    if (result.folder.empty()) return UsageError(result, NeedsFolderText());
                } else {
                    result.place = arg == "--extract-here" ? ExtractPlace::Here : ExtractPlace::Ask;
                }
            } else if (arg.rfind(kSubfolder, 0) == 0) {
                const std::string value = arg.substr(sizeof kSubfolder - 1);
                const std::optional<engine::Subfolder> rule = SubfolderOf(value);
                if (!rule)
                    //: A usage error; %1 is what was given after --subfolder=. The three words
                    //: auto, always and never are the option's values and stay as they are.
                    return UsageError(result,
                                      util::Fill(QCoreApplication::translate(
                                                     "CommandLine",
                                                     "invalid value '%1' for '--subfolder' (auto, "
                                                     "always or never)"),
                                                 {value}));
                result.subfolder = *rule;
                subfolderGiven = true;
            } else {
                //: A usage error; %1 is what was given.
                return UsageError(result, util::Fill(QCoreApplication::translate(
                                                         "CommandLine", "unrecognized option '%1'"),
                                                     {arg}));
            }
        } else {
            paths.push_back(arg);
        }
    }
    if (result.action != CommandAction::Run) return;
    if (!extractOption) {
        if (subfolderGiven)
            //: A usage error: --subfolder was given without an extraction.
            return UsageError(result, util::BytesOf(QCoreApplication::translate(
                                          "CommandLine",
                                          "'--subfolder' goes with '--extract-here', "
                                          "'--extract-to' or '--extract-ask'")));
        if (!paths.empty()) result.archive = paths.front();
        return;
    }
    if (paths.empty())
        //: A usage error; %1 is one of corvane's options.
        return UsageError(
            result, util::Fill(QCoreApplication::translate("CommandLine", "'%1' needs an archive"),
                               {*extractOption}));
    result.action = CommandAction::Extract;
    result.archives = std::move(paths);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    Parse(args, result);
    return result;
}

std::string UsageLine() {
    //: The first line of the help and the line after a usage error. OPTION and ARCHIVE
    //: may be translated; the rest stays.
    return util::BytesOf(QCoreApplication::translate(
        "CommandLine", "Usage: corvane [OPTION]... [[--] ARCHIVE...]\n"));
}

std::string HelpText() {
    //: The text of --help after its first line. The options stay as they are; keep the
    //: lines under 80 columns and the descriptions aligned.
    return UsageLine() +
           util::BytesOf(QCoreApplication::translate(
               "CommandLine",
               "Shows the members of a ZIP archive in a window, to view and extract them;\n"
               "Info-ZIP UnZip reads the archive.\n"
               "\n"
               "  ARCHIVE    the path of the ZIP archive to open\n"
               "  --         what follows is the archive, even when it starts with '-'\n"
               "  --help     print this help and exit\n"
               "  --version  print the version and exit\n"
               "\n"
               "Extracting without the main window, one archive after another:\n"
               "  --extract-here          into the folder that holds each ARCHIVE\n"
               "  --extract-to DIR        into DIR (made with its missing parents)\n"
               "  --extract-ask           into a folder chosen in a dialog\n"
               "  --subfolder=auto|always|never\n"
               "                          a new folder named after the archive: when it holds\n"
               "                          more than one top-level item (auto, the default),\n"
               "                          always, or never\n"
               "A name that is taken is never merged into or replaced: the new folder or file\n"
               "gets the next free name, like \"photos (2)\". Without a display, progress and\n"
               "failures go to standard error. Exit status: 0 all extracted, 1 some members\n"
               "failed, 2 nothing was done; with several archives the worst counts.\n"
               "\n"
               "See corvane(1) for the files it reads and writes.\n"));
}

std::string VersionLine() {
    return "corvane " CORVANE_VERSION "\n";
}

std::string DisplayProblem(const std::string& qpaPlatform, const std::string& x11Display,
                           const std::string& waylandDisplay) {
    if (qpaPlatform.empty()) {
        if (x11Display.empty() && waylandDisplay.empty())
            //: Printed when there is no display; DISPLAY and WAYLAND_DISPLAY are
            //: environment variables and stay as they are.
            return util::BytesOf(QCoreApplication::translate(
                "CommandLine", "cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set"));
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
    //: Printed when Qt is to use X11 without a display; %1 is the value of QT_QPA_PLATFORM.
    return util::Fill(
        QCoreApplication::translate(
            "CommandLine", "cannot open a window: DISPLAY is not set (QT_QPA_PLATFORM=%1)"),
        {qpaPlatform});
}

bool AnswersWithoutWindow(const CommandLine& command) {
    switch (command.action) {
        case CommandAction::Help:
        case CommandAction::Version:
        case CommandAction::Usage:
            return true;
        case CommandAction::Extract:
            return false;
        case CommandAction::Run:
            break;
    }
    return !DisplayProblem(platform::GetEnv("QT_QPA_PLATFORM"), platform::GetEnv("DISPLAY"),
                           platform::GetEnv("WAYLAND_DISPLAY"))
                .empty();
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
            std::fprintf(stderr, "corvane: %s\n",
                         util::BytesOf(QCoreApplication::translate(
                                           "CommandLine", "cannot write to standard output"))
                             .c_str());
            return 1;
        }
        case CommandAction::Usage:
            std::fprintf(stderr, "corvane: %s\n%s", command.error.c_str(), UsageLine().c_str());
            return 2;
        case CommandAction::Extract:
            // An extraction works without a display too: batch/ chooses its view.
            return std::nullopt;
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
