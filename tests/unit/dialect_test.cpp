/*
 * Checks that listing lines from UnZip builds with different date forms are rewritten into one
 * fixed layout for each kind of listing. The lines and the paths they must end in come from
 * recorded data and are matched by index, so both must keep the same order. TimeColon finds the
 * time in the rewritten line, and the path must start at a fixed distance from its colon: 6
 * characters in the short layout, 13 in the verbose one. Lines that are not member lines must come
 * back untouched.
 */
#include "unzip/dialect.h"

#include <gtest/gtest.h>

#include "listing_data.h"
#include "unzip/listing_parser.h"

using unzip::LineDialect;
using unzip::RewriteListingLine;

namespace {

// One result is kept for each line, in order, so comparing two results also catches a line that is
// missing in one listing.
std::vector<std::string> Rewrite(const std::vector<std::string>& lines, LineDialect d) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(RewriteListingLine(l, d));
    return out;
}

}  // namespace

TEST(Dialect, ShortListingGetsEasAclsAndShortDateWithThePathKept) {
    const auto lines = listing_data::Lines("unzip_short_iso.txt");
    const auto paths = listing_data::RecordedPaths();
    // This has to stop the test, because the loop below uses one index for both lists.
    ASSERT_EQ(lines.size(), paths.size());
    EXPECT_EQ(RewriteListingLine(lines[0], LineDialect::ShortListing),
              "        6 0 0 12-22-26 05:15   a.txt");
    EXPECT_EQ(RewriteListingLine(lines[2], LineDialect::ShortListing),
              "  1234567 0 0 12-22-26 05:15   docs/readme.txt");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string out = RewriteListingLine(lines[i], LineDialect::ShortListing);
        // The path follows the time's minutes and three blanks, byte for byte.
        const long colon = unzip::TimeColon(out, 4);
        // A colon that was not found must end the test here: a negative position turned into the
        // unsigned one substr takes would be out of range.
        ASSERT_GT(colon, 0) << out;
        EXPECT_EQ(out.substr(colon - 2, 5), "05:15") << out;
        EXPECT_EQ(out.substr(colon + 3), "   " + paths[i]) << out;
    }
}

TEST(Dialect, VerboseListingGetsShortDateAndThePathThirteenAfterTheColon) {
    const auto lines = listing_data::Lines("unzip_verbose_iso.txt");
    const auto paths = listing_data::RecordedPaths();
    ASSERT_EQ(lines.size(), paths.size());
    EXPECT_EQ(RewriteListingLine(lines[2], LineDialect::VerboseListing),
              " 1234567  Defl:N     1213 100% 12-22-26 05:15 70986ef5 docs/readme.txt");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string out = RewriteListingLine(lines[i], LineDialect::VerboseListing);
        // Five words stand before the time here, one more than in the short layout. After the
        // colon come two digits, a blank, the eight digits of the CRC and a blank, which makes 13.
        const long colon = unzip::TimeColon(out, 5);
        ASSERT_GT(colon, 0) << out;
        EXPECT_EQ(out.substr(colon - 2, 5), "05:15") << out;
        EXPECT_EQ(out.substr(colon + 13), paths[i]) << out;
    }
}

TEST(Dialect, OtherBuildsDateFormsGiveTheSameLines) {
    EXPECT_EQ(Rewrite(listing_data::Lines("unzip_short_mdyyyy.txt"), LineDialect::ShortListing),
              Rewrite(listing_data::Lines("unzip_short_iso.txt"), LineDialect::ShortListing));
    EXPECT_EQ(Rewrite(listing_data::Lines("unzip_verbose_mdyy.txt"), LineDialect::VerboseListing),
              Rewrite(listing_data::Lines("unzip_verbose_iso.txt"), LineDialect::VerboseListing));
    // A line already in the short layout keeps its EAs and ACLs words.
    EXPECT_EQ(RewriteListingLine("      123     45      7 12-22-2026 10:30   x.txt",
                                 LineDialect::ShortListing),
              "      123 45 7 12-22-26 10:30   x.txt");
}

TEST(Dialect, PathsWithBlanksColonsAndLeadingDashAreKeptByteForByte) {
    // Exactly three blanks separate time and path. The first line has five, so two belong to the
    // path and must survive. The last path holds a byte that is not valid UTF-8, which must not be
    // replaced.
    const std::pair<std::string, std::string> cases[] = {
        {"        1  2026-12-22 05:15     two blanks first", "  two blanks first"},
        {"        1  2026-12-22 05:15   trailing blank ", "trailing blank "},
        {"        1  2026-12-22 05:15   -d", "-d"},
        {"        1  2026-12-22 05:15   x:\t[y]*?.txt", "x:\t[y]*?.txt"},
        {"        1  2026-12-22 05:15   caf\xc3\xa9 \x82.txt", "caf\xc3\xa9 \x82.txt"},
    };
    for (const auto& [line, path] : cases) {
        const std::string out = RewriteListingLine(line, LineDialect::ShortListing);
        EXPECT_EQ(out, "        1 0 0 12-22-26 05:15   " + path) << line;
    }
    // Of the four blanks after the CRC, two separate and two belong to the path. The output
    // separates with one, so three remain.
    EXPECT_EQ(RewriteListingLine(
                  "       1  Stored        1   0% 2026-12-22 05:15 7808a3d2    blank first",
                  LineDialect::VerboseListing),
              "       1  Stored        1   0% 12-22-26 05:15 7808a3d2   blank first");
}

TEST(Dialect, LinesThatAreNotMemberLinesPassUnchanged) {
    // The last three come close to member lines, but one has no path, one a malformed date and one
    // a CRC that is a digit short.
    std::vector<std::string> others = {
        "",
        "Empty zipfile.",
        "warning [e.zip]:  zipfile is empty",
        "caution: filename not matched:  x.txt",
        "  Length      Date    Time    Name",
        "---------  ---------- -----   ----",
        "        6  2026-12-22 05:15   ",  // no path
        "        6  2026-13-22x 05:15   a.txt",
        "       6  Stored        6   0% 2026-12-22 05:15 363a302  a.txt",  // 7-digit CRC
    };
    // The zipinfo listings have layouts of their own, so neither dialect may touch a line of them.
    for (const auto& l : listing_data::Lines("zipinfo_totals.txt")) others.push_back(l);
    for (const auto& l : listing_data::Lines("zipinfo_totals_empty.txt")) others.push_back(l);
    for (const auto& l : listing_data::Lines("zipinfo_short.txt")) others.push_back(l);
    for (const auto& l : listing_data::Lines("zipinfo_long.txt")) others.push_back(l);
    for (const auto& line : others) {
        EXPECT_EQ(RewriteListingLine(line, LineDialect::ShortListing), line);
        EXPECT_EQ(RewriteListingLine(line, LineDialect::VerboseListing), line);
    }
    // Without a dialect even a member line passes unchanged.
    const std::string member = listing_data::Lines("unzip_short_iso.txt")[0];
    EXPECT_EQ(RewriteListingLine(member, LineDialect::None), member);
}
