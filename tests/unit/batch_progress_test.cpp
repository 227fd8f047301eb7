/*
 * Checks how an extraction's counts become text: sizes in decimal units, the refusal when a disk
 * lacks room, the texts of a progress reading, and the terminal or log lines built from them. Free
 * space, clock, terminal width and output are lambdas over local variables, so a test moves time
 * or resizes the terminal by changing a local between two calls. TerminalLine is driven from Begin
 * through Progress and any failure to End, and what it wrote is compared as one string, carriage
 * returns and blanks included. One test asks the real file system and relies on /proc being
 * mounted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "batch/progress_text.h"
#include "batch/terminal_line.h"
#include "engine/space_check.h"
#include "platform/free_space.h"

namespace {

// A rate of 0 and an absent time left give empty texts, and a total of 0 gives a permille of -1.
// The unit is not set here; a test that counts records sets it afterwards.
engine::ProgressReading Bytes(uint64_t done, uint64_t total, double rate = 0,
                              std::optional<double> left = std::nullopt, bool ended = false) {
    engine::ProgressReading r;
    r.done = done;
    r.total = total;
    r.rate = rate;
    r.secondsLeft = left;
    r.ended = ended;
    return r;
}

}  // namespace

TEST(SpaceCheck, SizesInDecimalUnits) {
    // The pairs sit on rounding borders: 1449 is 1.449 kB and shows 1.4, and 999949 still rounds
    // to 999.9 kB. 999950 would round to 1000.0 kB, so it must move up to 1.0 MB.
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0 bytes"},
        {999, "999 bytes"},
        {1000, "1.0 kB"},
        {1449, "1.4 kB"},
        {999949, "999.9 kB"},
        {999950, "1.0 MB"},
        {12'300'000'000, "12.3 GB"},
        {4'100'000'000'000, "4.1 TB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(engine::SpaceText(bytes), text) << bytes;
}

TEST(SpaceCheck, RefusesOnlyWhatDoesNotFit) {
    std::string asked;
    std::optional<platform::FreeSpace> space = platform::FreeSpace{4'100'000'000, "/home"};
    // The lambda reads the local by reference at each call, so the reset further down turns this
    // same probe into one that has no reading.
    platform::FreeSpaceProbeScope probe([&](const std::string& folder) {
        asked = folder;
        return space;
    });
    // The probe must get the folder as given, though it may not exist yet. The message quotes that
    // folder but names the mount point from the reading.
    const std::optional<std::string> refusal =
        engine::SpaceRefusal(12'300'000'000, "/home/u/new/deep");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(asked, "/home/u/new/deep");
    EXPECT_NE(refusal->find("\"/home/u/new/deep\""), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("needs 12.3 GB, 4.1 GB free on /home"), std::string::npos) << *refusal;
    // Exactly the free space fits; nothing to write, or no reading, is never refused.
    EXPECT_FALSE(engine::SpaceRefusal(4'100'000'000, "/home/u"));
    EXPECT_FALSE(engine::SpaceRefusal(0, "/home/u"));
    space.reset();
    EXPECT_FALSE(engine::SpaceRefusal(12'300'000'000, "/home/u"));
}

TEST(SpaceCheck, TheFileSystemIsReadAtTheNearestFolderThatExists) {
    const std::optional<platform::FreeSpace> root = platform::FreeSpaceOf("/");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->mountPoint, "/");
    // Nothing below /proc matches this path, so the lookup has to climb to /proc itself. Climbing
    // too far would report "/" as the mount point.
    const std::optional<platform::FreeSpace> missing =
        platform::FreeSpaceOf("/proc/no/such/folder/yet");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->mountPoint, "/proc");
}

TEST(ProgressTexts, FromReadings) {
    // 12.3 of 40 MB is 307.5 permille and is cut to 307; 5.2 seconds show as 0:05 and 3725 as
    // 1:02:05. A count past its total, 50 of 40, is held at 40 and 1000 permille. A reading that
    // has ended shows no time left.
    const struct {
        engine::ProgressReading reading;
        int permille;
        std::string done, rate, left;
    } cases[] = {
        {Bytes(0, 0), -1, "0 bytes", "", ""},
        {Bytes(5'000'000, 0, 1'000'000), -1, "5.0 MB", "1.0 MB/s", ""},
        {Bytes(12'300'000, 40'000'000, 3'400'000, 5.2), 307, "12.3 MB of 40.0 MB", "3.4 MB/s",
         "0:05 left"},
        {Bytes(50, 40, 0, 3725), 1000, "40 bytes of 40 bytes", "", "1:02:05 left"},
        {Bytes(40, 40, 10, 0.0, true), 1000, "40 bytes of 40 bytes", "10 bytes/s", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.done);
        const batch::ProgressTexts t = batch::TextsOf(c.reading);
        EXPECT_EQ(t.permille, c.permille);
        EXPECT_EQ(t.done, c.done);
        EXPECT_EQ(t.rate, c.rate);
        EXPECT_EQ(t.timeLeft, c.left);
    }
    engine::ProgressReading records = Bytes(1500, 3000);
    records.unit = engine::ProgressReading::Unit::Records;
    EXPECT_EQ(batch::TextsOf(records).done, "1,500 of 3,000");
}

// Each run of line breaks and blanks becomes one blank, and none is left at either end, so a
// message made only of them becomes empty.
TEST(ProgressTexts, MessagesOnOneLine) {
    EXPECT_EQ(batch::OneLine("\nNot extracted:\n \"bad.txt\"\n Its data are damaged.\n "),
              "Not extracted: \"bad.txt\" Its data are damaged.");
    EXPECT_EQ(batch::OneLine("plain"), "plain");
    EXPECT_EQ(batch::OneLine("\n \n"), "");
}

TEST(TerminalLine, RewritesOneLineOnATerminalAndWritesPlainLinesElsewhere) {
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "terminal" : "log");
        std::string out;
        int64_t now = 0;
        batch::TerminalOutput o;
        o.write = [&](const std::string& text) { out += text; };
        o.terminal = terminal;
        o.nowMs = [&] { return now; };
        batch::TerminalLine line(o);
        line.Begin("a.zip", util::kDefaultCodePage);
        line.Progress(Bytes(100'000, 1'000'000, 50'000, 18));
        // 100 ms is shorter than both intervals, so the reading of 200'000 must appear in neither
        // expected output.
        now += 100;  // too soon for either
        line.Progress(Bytes(200'000, 1'000'000));
        now +=
            terminal ? batch::TerminalLine::kTerminalEveryMs : batch::TerminalLine::kPlainEveryMs;
        // The count goes back on purpose: 5000 of 1'000'000 gives a shorter line than the first,
        // which leaves old characters to cover. It is half a percent and shows as 0%.
        line.Progress(Bytes(5000, 1'000'000));
        engine::Message failure;
        failure.text = "\nNot extracted:\n \"bad.txt\"\n damaged\n ";
        line.Failed(failure);
        // End adds nothing here in either mode: the failure has already cleared the progress line
        // and closed its own with a newline.
        line.End(batch::ExitStatus::SomeFailed);
        const std::string first = "corvane: a.zip: 10%  100.0 kB of 1.0 MB  50.0 kB/s  0:18 left";
        const std::string second = "corvane: a.zip: 0%  5.0 kB of 1.0 MB";
        const std::string failed = "corvane: a.zip: Not extracted: \"bad.txt\" damaged\n";
        if (terminal) {
            // The shorter line covers the longer one with blanks; the failure clears it.
            const std::string pad(first.size() - second.size(), ' ');
            EXPECT_EQ(out, "\r" + first + "\r" + second + pad + "\r" +
                               std::string(second.size(), ' ') + "\r" + failed);
        } else {
            // Only what a whole pace after the first reading shows.
            EXPECT_EQ(out, second + "\n" + failed);
        }
    }
}

// On a terminal the line never reaches the last column, where it would wrap and no longer
// be rewritten in place: the archive's path gives way from its start, and on a very narrow
// terminal the line is cut. Blanks cover a longer line by its characters, not its bytes.
TEST(TerminalLine, TheLineFitsTheTerminalsWidth) {
    std::string out;
    int64_t now = 0;
    // The width is read through the lambda while the line is in use, so the change to 30 below
    // takes effect at the next reading.
    int columns = 80;
    batch::TerminalOutput o;
    o.write = [&](const std::string& text) { out += text; };
    o.terminal = true;
    o.nowMs = [&] { return now; };
    o.columns = [&] { return columns; };
    batch::TerminalLine line(o);
    line.Begin("/home/u/Загрузки/очень длинное имя архива.zip", util::kDefaultCodePage);
    line.Progress(Bytes(100'000, 1'000'000, 50'000, 18));
    now += batch::TerminalLine::kTerminalEveryMs;
    line.Progress(Bytes(5000, 1'000'000));
    columns = 30;
    now += batch::TerminalLine::kTerminalEveryMs;
    line.Progress(Bytes(100'000, 1'000'000, 50'000, 18));
    line.End(batch::ExitStatus::Extracted);
    // With 80 columns a line may hold 79 characters. The first loses the start of its path to fit
    // exactly 79; the second has 76 and gets three blanks. At 30 columns the third is cut to 29
    // and gets no padding, since blanks would pass the edge, and End then clears just those 29.
    EXPECT_EQ(out,
              "\rcorvane: \u2026длинное имя архива.zip: 10%  100.0 kB of 1.0 MB  50.0 kB/s  0:18 "
              "left"
              "\rcorvane: /home/u/Загрузки/очень длинное имя архива.zip: 0%  5.0 kB of 1.0 MB   "
              "\rcorvane: /home/u/Загрузки/оче\r" +
                  std::string(29, ' ') + "\r");
}

// In a log a short run writes no progress at all; a long one ends with its last reading.
TEST(TerminalLine, ALogHearsOfLongRunsOnly) {
    for (const bool longRun : {false, true}) {
        SCOPED_TRACE(longRun ? "long" : "short");
        std::string out;
        int64_t now = 1000;
        // The terminal flag is left at its default, which gives plain lines that end in a newline.
        batch::TerminalOutput o;
        o.write = [&](const std::string& text) { out += text; };
        o.nowMs = [&] { return now; };
        batch::TerminalLine line(o);
        line.Begin("a.zip", util::kDefaultCodePage);
        line.Progress(Bytes(0, 1'000'000));
        if (longRun) {
            now += batch::TerminalLine::kPlainEveryMs;
            line.Progress(Bytes(500'000, 1'000'000));
        }
        now += 10;
        // This last reading comes only 10 ms after the one before, inside the interval. The long
        // run still shows its 100%, because a line was already written; the short run has written
        // none and stays silent to the end.
        line.Progress(Bytes(1'000'000, 1'000'000, 0, std::nullopt, true));
        line.End(batch::ExitStatus::Extracted);
        EXPECT_EQ(out, longRun ? "corvane: a.zip: 50%  500.0 kB of 1.0 MB\n"
                                 "corvane: a.zip: 100%  1.0 MB of 1.0 MB\n"
                               : "");
    }
}

TEST(TerminalLine, AsksThePasswordAtTheTerminal) {
    std::vector<std::string> prompts;
    batch::TerminalOutput o;
    o.write = [](const std::string&) {};
    o.nowMs = [] { return int64_t{0}; };
    // The prompt is stored before the count is checked, so the first call answers and the second
    // returns nothing, as if no password was given.
    o.readSecret = [&](const std::string& prompt) -> std::optional<std::string> {
        prompts.push_back(prompt);
        if (prompts.size() == 2) return std::nullopt;
        return "secret";
    };
    batch::TerminalLine line(o);
    line.Begin("/a/s.zip", util::kDefaultCodePage);
    // The last field tells whether an earlier password failed, and only then does the prompt start
    // with "Wrong password.". A missing answer must reach the caller as nullopt, not as an empty
    // password.
    EXPECT_EQ(line.AskPassword({"/a/s.zip", "in/doc.txt", false}), "secret");
    EXPECT_EQ(line.AskPassword({"/a/s.zip", "in/doc.txt", true}), std::nullopt);
    EXPECT_EQ(prompts, (std::vector<std::string>{
                           "Password for \"in/doc.txt\" in /a/s.zip: ",
                           "Wrong password. Password for \"in/doc.txt\" in /a/s.zip: "}));
}
