// UnZip's test output read line by line: recorded runs of `unzip -t` on archives that are
// sound, hold a corrupted member, lack a password or are cut short.
#include "unzip/test_lines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/test_job.h"

namespace {

// Replays a recording through a fresh reader and returns it finished, so callers only look at
// results. Finish comes after the last line because a member still waiting for its result gets its
// failure there. If the file cannot be opened, the EXPECT names it, the loop runs zero times and
// the empty reader then fails the caller's comparison too.
unzip::TestLineReader Read(const std::string& file) {
    std::ifstream in(std::string(CORVANE_TEST_DATA) + "/" + file);
    EXPECT_TRUE(in.good()) << file;
    unzip::TestLineReader reader;
    std::string line;
    while (std::getline(in, line)) reader.Line(line);
    reader.Finish();
    return reader;
}

using Failures = std::vector<std::pair<std::string, std::string>>;

// Flattens the failures into pairs of member and reason, which EXPECT_EQ can compare as one list
// and print on a mismatch. The order counts: the pairs stay in the order the reader holds them.
Failures Of(const unzip::TestLineReader& r) {
    Failures out;
    for (const auto& f : r.Failures()) out.push_back({f.member, f.reason});
    return out;
}

}  // namespace

TEST(TestLines, RecordedRunsGiveTheMembersTestedAndEachFailureWithItsReason) {
    struct Case {
        const char* file;
        int files;
        Failures failures;
    };
    // The file count includes members that failed: the inflate recording gives 3 files with 1
    // failure, the one without a password 2 files with 2 failures. Text that belongs to no member,
    // as for the truncated archive, is a failure with an empty member name and leaves the count at
    // 0. Blanks inside a reason stay, such as the two before "(should be".
    const Case cases[] = {
        // Names with blanks, one longer than the name column and one holding " OK".
        {"unzip_test_sound.txt", 2, {}},
        {"unzip_test_inflate_error.txt", 3, {{"sub/b.txt", "invalid compressed data to inflate"}}},
        {"unzip_test_bad_crc.txt", 1, {{"s.txt", "bad CRC 962d08f8  (should be cb6bb0c8)"}}},
        {"unzip_test_no_password.txt",
         2,
         {{"p.txt", "unable to get password"}, {"s.txt", "unable to get password"}}},
        {"unzip_test_truncated.txt",
         0,
         {{"",
           "End-of-central-directory signature not found.  Either this file is not a zipfile, "
           "or it constitutes one disk of a multi-part archive.  In the latter case the central "
           "directory and zipfile comment will be found on the last disk(s) of this archive."},
          {"",
           "unzip:  cannot find zipfile directory in one of cut.zip or cut.zip.zip, and "
           "cannot find cut.zip.ZIP, period."}}},
    };
    for (const Case& c : cases) {
        // Also labels a failure raised inside Read, as the trace is set before that call.
        SCOPED_TRACE(c.file);
        const unzip::TestLineReader r = Read(c.file);
        EXPECT_EQ(r.Files(), c.files);
        EXPECT_EQ(Of(r), c.failures);
    }
}

TEST(TestLines, OddLinesKeepTheirMemberAndNeverGrowWithoutBound) {
    unzip::TestLineReader r;
    // In this line and the next the name itself holds " OK", so the first match cannot end the
    // name; the result is the one at the end of the line.
    r.Line("    testing: long folder name here/a file with blanks OK.txt   OK");
    r.Line("    testing: x OK                   OK");
    // A reason may run over several lines: the indented line after this one loses its indent and
    // is joined on with a single blank.
    r.Line("    testing: s.txt                   bad extra-field entry:");
    r.Line("      EF block length (8201 bytes) exceeds remaining EF data (24 bytes)");
    r.Line("    testing: waits.txt               ");
    // A member whose result never came (UnZip ended in between).
    r.Finish();
    // Each line adds 30 characters and a joining blank, so 5000 of them would make about 155,000
    // bytes if the reason were not cut off.
    for (int i = 0; i < 5000; ++i) r.Line("  (more words about the archive)");
    // The four "testing:" lines make four files; the continuation lines add none, and waits.txt
    // counts although it got no result.
    EXPECT_EQ(r.Files(), 4);
    // ASSERT rather than EXPECT, since the lines below index both elements.
    ASSERT_EQ(r.Failures().size(), 2u);
    EXPECT_EQ(r.Failures()[0].member, "s.txt");
    EXPECT_EQ(r.Failures()[0].reason,
              "bad extra-field entry: EF block length (8201 bytes) exceeds remaining EF data "
              "(24 bytes)");
    EXPECT_EQ(r.Failures()[1].member, "waits.txt");
    // The words that followed went on with its reason, up to a bound.
    EXPECT_EQ(r.Failures()[1].reason.rfind("no result (more words about the archive)", 0), 0u);
    EXPECT_LE(r.Failures()[1].reason.size(), 1000u);
}

TEST(TestLines, TheReportNamesTheCountOrTheFailuresAndUnZipsExplanation) {
    unzip::RunResult clean;
    clean.started = clean.waited = true;
    unzip::TestLineReader sound = Read("unzip_test_sound.txt");
    engine::Message m = engine::TestReport("/a/x.zip", sound, clean);
    EXPECT_EQ(m.text, "\nNo errors detected in 2 files\n ");
    EXPECT_EQ(m.severity, engine::Severity::Notice);
    EXPECT_TRUE(m.details.empty());

    // The same finished run, but with exit code 2, whose explanation must follow the list of
    // failures in the text.
    unzip::RunResult two = clean;
    two.exitCode = 2;
    m = engine::TestReport("/a/x.zip", Read("unzip_test_inflate_error.txt"), two);
    EXPECT_EQ(m.text,
              "\nErrors detected in 1 of 3 files:\n sub/b.txt: invalid compressed data to "
              "inflate\n\nUnZip Error: \nA generic error in the zipfile format was detected. "
              "Processing may have completed successfully anyway; some broken zipfiles created "
              "by other archivers have simple work-arounds.\n\nZip File:\n\"/a/x.zip\"\n\n");
    EXPECT_EQ(m.severity, engine::Severity::Error);

    // Many failures: the first ten in the text, every one in the details.
    unzip::TestLineReader many;
    // Members m0 to m24, each with its result on its own line, so nothing is left pending when the
    // report is made.
    for (int i = 0; i < 25; ++i)
        many.Line("    testing: m" + std::to_string(i) +
                  ".txt                  bad CRC 00000000"
                  "  (should be 11111111)");
    m = engine::TestReport("/a/x.zip", many, two);
    EXPECT_NE(m.text.find(" m9.txt: bad CRC"), std::string::npos);
    // m9 is the tenth failure and the last one listed; m10 must be missing, which leaves 25 - 10 =
    // 15 for the "more" line.
    EXPECT_EQ(m.text.find(" m10.txt:"), std::string::npos);
    EXPECT_NE(m.text.find(" ... and 15 more (Show Details...)\n"), std::string::npos);
    EXPECT_EQ(std::count(m.details.begin(), m.details.end(), '\n'), 25);
    EXPECT_NE(m.details.find("m24.txt: bad CRC 00000000  (should be 11111111)\n"),
              std::string::npos);
}
