/*
 * Checks how arguments become an action and which texts the program prints about itself.
 * ArgumentsOf drops the program name, and ParseCommandLine turns the rest into one result whose
 * action decides which fields count: the archive for a plain run, the place, folder, subfolder and
 * archives for an extraction, the error for wrong usage. The display check takes the three
 * settings as plain strings, so its rows need no change to the environment.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/program.h"

using app::CommandAction;

TEST(CommandLine, OptionsPathsAndErrors) {
    // Between --help and --version the first one wins, but an unknown option wins even over a
    // --help before it, so parsing cannot stop at the first match. The first "--" ends the
    // options; a second one is then an ordinary path. A lone "-" counts as an unknown option.
    const struct {
        std::vector<std::string> args;
        CommandAction action;
        // No path and an empty path are different results: no arguments give nullopt, while one
        // empty argument gives an empty string.
        std::optional<std::string> archive;
        std::string error;
    } cases[] = {
        {{}, CommandAction::Run, std::nullopt, ""},
        {{"/data/a.zip"}, CommandAction::Run, "/data/a.zip", ""},
        {{"a b.zip", "second.zip"}, CommandAction::Run, "a b.zip", ""},  // further ignored
        {{""}, CommandAction::Run, "", ""},  // an empty path stays a path
        {{"--", "-style"}, CommandAction::Run, "-style", ""},
        {{"--", "--help"}, CommandAction::Run, "--help", ""},
        {{"--", "--", "x"}, CommandAction::Run, "--", ""},
        {{"a.zip", "--", "-b"}, CommandAction::Run, "a.zip", ""},
        {{"--help"}, CommandAction::Help, std::nullopt, ""},
        {{"a.zip", "--help"}, CommandAction::Help, std::nullopt, ""},
        {{"--version"}, CommandAction::Version, std::nullopt, ""},
        {{"--version", "--help"}, CommandAction::Version, std::nullopt, ""},
        {{"--hepl"}, CommandAction::Usage, std::nullopt, "unrecognized option '--hepl'"},
        {{"-h"}, CommandAction::Usage, std::nullopt, "unrecognized option '-h'"},
        {{"--help=x"}, CommandAction::Usage, std::nullopt, "unrecognized option '--help=x'"},
        {{"-"}, CommandAction::Usage, std::nullopt, "unrecognized option '-'"},
        {{"--help", "-platform"},
         CommandAction::Usage,
         std::nullopt,
         "unrecognized option '-platform'"},
        {{"a.zip", "-x"}, CommandAction::Usage, std::nullopt, "unrecognized option '-x'"},
    };
    for (const auto& c : cases) {
        // The brackets keep an empty argument, or a blank inside one, visible when a row fails.
        std::string trace;
        for (const auto& a : c.args) trace += "[" + a + "] ";
        SCOPED_TRACE(trace);
        const app::CommandLine got = app::ParseCommandLine(c.args);
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.archive, c.archive);
        EXPECT_EQ(got.error, c.error);
    }
}

TEST(CommandLine, Extractions) {
    using app::ExtractPlace;
    using engine::Subfolder;
    using Paths = std::vector<std::string>;
    // Options may stand before or after the archives. --extract-to takes the next argument as its
    // folder even when it starts with a dash, as "-odd" does, and an empty folder counts as a
    // missing one. After "--" even "--help" is an archive. Asking for help lifts the other
    // demands, but a second place option is an error, and so is --subfolder without a place.
    const struct {
        std::vector<std::string> args;
        CommandAction action;
        // In rows that end in help or an error, the place, folder, subfolder and archives only
        // fill the table; they are not compared.
        ExtractPlace place;
        std::string folder;
        Subfolder subfolder;
        Paths archives;
        std::string error;
    } cases[] = {
        {{"--extract-here", "a.zip", "b.zip"},
         CommandAction::Extract,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {"a.zip", "b.zip"},
         ""},
        {{"a.zip", "--extract-here"},
         CommandAction::Extract,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {"a.zip"},
         ""},
        {{"--extract-to", "/out dir", "a.zip"},
         CommandAction::Extract,
         ExtractPlace::To,
         "/out dir",
         Subfolder::Auto,
         {"a.zip"},
         ""},
        {{"--extract-to=rel/out", "--subfolder=never", "a.zip"},
         CommandAction::Extract,
         ExtractPlace::To,
         "rel/out",
         Subfolder::Never,
         {"a.zip"},
         ""},
        {{"--extract-to", "-odd", "--", "-a.zip", "--help"},
         CommandAction::Extract,
         ExtractPlace::To,
         "-odd",
         Subfolder::Auto,
         {"-a.zip", "--help"},
         ""},
        {{"--subfolder=always", "--extract-ask", "a.zip"},
         CommandAction::Extract,
         ExtractPlace::Ask,
         "",
         Subfolder::Always,
         {"a.zip"},
         ""},
        {{"--extract-here", "--subfolder=auto", "a"},
         CommandAction::Extract,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {"a"},
         ""},
        {{"--extract-here", "a.zip", "--help"},
         CommandAction::Help,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {},
         ""},
        {{"--extract-here"},
         CommandAction::Usage,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {},
         "'--extract-here' needs an archive"},
        {{"--extract-to"},
         CommandAction::Usage,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {},
         "option '--extract-to' needs a folder"},
        {{"--extract-to=", "a.zip"},
         CommandAction::Usage,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {},
         "option '--extract-to' needs a folder"},
        {{"--extract-here", "--extract-to", "d", "a.zip"},
         CommandAction::Usage,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {},
         "'--extract-to' cannot follow '--extract-here'"},
        {{"--extract-here", "--subfolder=sometimes", "a.zip"},
         CommandAction::Usage,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {},
         "invalid value 'sometimes' for '--subfolder' (auto, always or never)"},
        {{"--subfolder=never", "a.zip"},
         CommandAction::Usage,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {},
         "'--subfolder' goes with '--extract-here', '--extract-to' or '--extract-ask'"},
        {{"--extract-herex", "a.zip"},
         CommandAction::Usage,
         ExtractPlace::Here,
         "",
         Subfolder::Auto,
         {},
         "unrecognized option '--extract-herex'"},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const auto& a : c.args) trace += "[" + a + "] ";
        SCOPED_TRACE(trace);
        const app::CommandLine got = app::ParseCommandLine(c.args);
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.error, c.error);
        // The single archive of a plain run stays unset in each of these rows, even with one path
        // given: an extraction's paths go into the list.
        EXPECT_EQ(got.archive, std::nullopt);
        // After help or an error the extraction fields carry no promise, so the checks stop here
        // for those rows.
        if (c.action != CommandAction::Extract) continue;
        EXPECT_EQ(got.place, c.place);
        EXPECT_EQ(got.folder, c.folder);
        EXPECT_EQ(got.subfolder, c.subfolder);
        EXPECT_EQ(got.archives, c.archives);
    }
}

TEST(CommandLine, ArgumentsSkipTheProgramName) {
    // argv points to writable characters, which string literals are not, hence the local arrays.
    char name[] = "corvane", dash[] = "--", path[] = "-a.zip";
    char* argv[] = {name, dash, path, nullptr};
    EXPECT_EQ(app::ArgumentsOf(3, argv), (std::vector<std::string>{"--", "-a.zip"}));
    // A count of 0 means there is not even a program name to skip, so the result must be empty
    // rather than start at index 1.
    EXPECT_TRUE(app::ArgumentsOf(0, argv).empty());
    EXPECT_TRUE(app::ArgumentsOf(1, argv).empty());
}

// substr(4) drops the four characters "Ver " from the text of the About page, so "Ver 1.0" must
// print as "corvane 1.0" and a newline.
TEST(CommandLine, TextsAgreeWithTheProgram) {
    // The version printed is the one the About page shows ("Ver 1.0").
    EXPECT_EQ(app::VersionLine(), "corvane " + std::string(state::VersionText).substr(4) + "\n");
    const std::string usage = app::UsageLine();
    EXPECT_EQ(usage.find('\n'), usage.size() - 1) << "one line";
    // rfind with position 0 can match only at the very start, so this tests for a prefix without
    // searching the whole text.
    EXPECT_EQ(app::HelpText().rfind(usage, 0), 0u) << "the help starts with the usage";
    for (const char* word : {"--help", "--version", "--", "ARCHIVE", "--extract-here",
                             "--extract-to DIR", "--extract-ask", "--subfolder=auto|always|never"})
        EXPECT_NE(app::HelpText().find(word), std::string::npos) << word;
}

TEST(CommandLine, DisplayProblems) {
    // With no platform named, either display setting is enough. xcb needs DISPLAY, whatever stands
    // after its colon, and a Wayland display does not help it. In a list split by semicolons one
    // usable entry is enough: "xcb;offscreen" passes without a display, "xcb;xcb" does not.
    const struct {
        std::string platform, display, wayland;
        bool usable;
    } cases[] = {
        {"", "", "", false},
        {"", ":0", "", true},
        {"", "", "wayland-0", true},
        {"xcb", "", "wayland-0", false},
        {"xcb", ":1", "", true},
        {"xcb:nograb", "", "", false},
        {"offscreen", "", "", true},
        {"minimal", "", "", true},
        {"wayland", "", "", true},  // its default socket may still be there: Qt tries
        {"xcb;offscreen", "", "", true},
        {"xcb;xcb", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("QT_QPA_PLATFORM=" + c.platform + " DISPLAY=" + c.display +
                     " WAYLAND_DISPLAY=" + c.wayland);
        const std::string problem = app::DisplayProblem(c.platform, c.display, c.wayland);
        // An empty string is the sign that a window can be opened; otherwise the text is the
        // message itself, kept to one line.
        EXPECT_EQ(problem.empty(), c.usable) << problem;
        if (!c.usable) {
            EXPECT_EQ(problem.rfind("cannot open a window: ", 0), 0u) << problem;
            EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
        }
    }
}
