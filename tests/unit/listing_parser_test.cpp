#include "unzip/listing_parser.h"

#include <gtest/gtest.h>

#include "listing_data.h"
#include "unzip/dialect.h"

using unzip::EntryRecord;

namespace {

struct Member {
    std::string name, folder, length, method, size, ratio, crc;
    bool filtered;
};

// The recorded archive as the container should hold it.
std::vector<Member> RecordedMembers() {
    const std::string deepFolder = std::string(200, 'd') + "/";
    const std::string deepName = std::string(100, 'f') + ".txt";
    return {
        {"a.txt", "", "6", "Stored", "6", "0%", "363a3020", false},
        {"", "docs/", "0", "Stored", "0", "0%", "00000000", true},
        {"readme.txt", "docs/", "1,234,567", "Defl:N", "1,213", "100%", "70986ef5", false},
        {"p[1].txt", "", "1", "Stored", "1", "0%", "8cdc1683", false},
        {"10:30 notes.txt", "", "1", "Stored", "1", "0%", "7808a3d2", false},
        {"*.txt", "", "1", "Stored", "1", "0%", "1b0ecf0b", false},
        {"", "a b/", "0", "Stored", "0", "0%", "00000000", true},
        {"c:d.txt", "a b/", "1", "Stored", "1", "0%", "06b9df6f", false},
        {deepName, deepFolder, "1", "Stored", "1", "0%", "9606c2fe", false},
        {"-d", "", "1", "Stored", "1", "0%", "98dd4acc", false},
    };
}

std::vector<EntryRecord> Parse(const std::string& file, unzip::LineDialect d, bool mode1) {
    std::vector<EntryRecord> out;
    for (const auto& line : listing_data::Lines(file)) {
        const std::string l = unzip::RewriteListingLine(line, d);
        out.push_back(mode1 ? unzip::ParseMode1Line(l) : unzip::ParseMode2Line(l));
    }
    return out;
}

}  // namespace

TEST(ListingParser, Mode1RecordsOfTheRecordedArchive) {
    const auto want = RecordedMembers();
    const auto got = Parse("unzip_short_iso.txt", unzip::LineDialect::ShortListing, true);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].folder + want[i].name);
        const EntryRecord& r = got[i];
        EXPECT_EQ(r.pszName, want[i].name);
        EXPECT_EQ(r.pszFolder, want[i].folder);
        EXPECT_EQ(r.pszLength, want[i].length);
        EXPECT_EQ(r.pszEAs, "0");
        EXPECT_EQ(r.pszACLs, "0");
        EXPECT_EQ(r.pszDate, "12-22-26");
        EXPECT_EQ(r.pszTime, "05:15");
        EXPECT_EQ(r.pszMethod, "");
        EXPECT_EQ(r.pszSize, "");
        EXPECT_EQ(r.pszRatio, "");
        EXPECT_EQ(r.pszCRC32, "");
        EXPECT_EQ(r.filtered, want[i].filtered);
    }
}

TEST(ListingParser, Mode2RecordsOfTheRecordedArchive) {
    const auto want = RecordedMembers();
    const auto got = Parse("unzip_verbose_iso.txt", unzip::LineDialect::VerboseListing, false);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].folder + want[i].name);
        const EntryRecord& r = got[i];
        EXPECT_EQ(r.pszName, want[i].name);
        EXPECT_EQ(r.pszFolder, want[i].folder);
        EXPECT_EQ(r.pszLength, want[i].length);
        EXPECT_EQ(r.pszMethod, want[i].method);
        EXPECT_EQ(r.pszSize, want[i].size);
        EXPECT_EQ(r.pszRatio, want[i].ratio);
        EXPECT_EQ(r.pszDate, "12-22-26");
        EXPECT_EQ(r.pszTime, "05:15");
        EXPECT_EQ(r.pszCRC32, want[i].crc);
        EXPECT_EQ(r.pszEAs, "");
        EXPECT_EQ(r.pszACLs, "");
        EXPECT_EQ(r.filtered, want[i].filtered);
    }
}

TEST(ListingParser, OtherBuildsDateFormsParseAlike) {
    const auto iso = Parse("unzip_short_iso.txt", unzip::LineDialect::ShortListing, true);
    const auto mdy = Parse("unzip_short_mdyyyy.txt", unzip::LineDialect::ShortListing, true);
    ASSERT_EQ(iso.size(), mdy.size());
    for (size_t i = 0; i < iso.size(); ++i) {
        EXPECT_EQ(mdy[i].MemberPath(), iso[i].MemberPath());
        EXPECT_EQ(mdy[i].pszDate, iso[i].pszDate);
    }
    const auto v = Parse("unzip_verbose_mdyy.txt", unzip::LineDialect::VerboseListing, false);
    ASSERT_EQ(v.size(), iso.size());
    for (size_t i = 0; i < iso.size(); ++i) EXPECT_EQ(v[i].MemberPath(), iso[i].MemberPath());
}

TEST(ListingParser, TheColonOfTheTimeIsTheOneInTheTimeWord) {
    struct Case {
        std::string line;
        size_t timeWord;
        long colon;
    } cases[] = {
        {"        1 0 0 12-22-26 05:15   10:30 notes.txt", 4, 25},
        {"        1 0 0 12-22-26 05:15   a:b:c", 4, 25},
        // Without a time word: the line's last colon, or -1.
        {"no time: here: x", 4, 13},
        {"abc", 4, -1},
        {"", 4, -1},
        {"1 2 3 4 five:x", 4, 12},
        {"1 2 3 4 five x:y", 4, 14},
    };
    for (const auto& c : cases) EXPECT_EQ(unzip::TimeColon(c.line, c.timeWord), c.colon) << c.line;
}

TEST(ListingParser, LinesWithoutAPathGiveHiddenRecords) {
    for (const std::string line : {"", "ab", "        0 0 0 12-22-26 05:15", "docs/"}) {
        const EntryRecord r1 = unzip::ParseMode1Line(line);
        EXPECT_TRUE(r1.filtered) << line;
        EXPECT_EQ(r1.pszName, "") << line;
        const EntryRecord r2 = unzip::ParseMode2Line(line);
        EXPECT_TRUE(r2.filtered) << line;
    }
    // The fallback parses a line without a time word from index 2 on.
    const EntryRecord r = unzip::ParseMode1Line("abc.txt");
    EXPECT_EQ(r.pszName, "c.txt");
    EXPECT_FALSE(r.filtered);
}

TEST(ListingParser, BlanksAroundNameAndFolderAreKeptAndLongWordsKeptWhole) {
    // Only the three blanks of the layout go; the member " lead" begins with a blank.
    struct Case {
        std::string line;
        bool mode1;
        std::string folder, name;
    } cases[] = {
        {"        1 0 0 12-22-26 05:15     sub dir /  x y  ", true, "  sub dir /", "  x y  "},
        {"        1 0 0 12-22-26 05:15    lead.txt", true, "", " lead.txt"},
        {"        1 0 0 12-22-26 05:15   trail.txt ", true, "", "trail.txt "},
        {"        1 0 0 12-22-26 05:15   tab^Iname.txt", true, "", "tab^Iname.txt"},
        {"        1 0 0 12-22-26 05:15   crlf.txt\r", true, "", "crlf.txt"},
        {"       1  Stored        1   0% 12-22-26 05:15 e8b7be43  lead.txt", false, "",
         " lead.txt"},
        {"       1  Stored        1   0% 12-22-26 05:15 e8b7be43 d /trail.txt  ", false, "d /",
         "trail.txt  "},
    };
    for (const Case& c : cases) {
        const EntryRecord r =
            c.mode1 ? unzip::ParseMode1Line(c.line) : unzip::ParseMode2Line(c.line);
        EXPECT_EQ(r.pszFolder, c.folder) << c.line;
        EXPECT_EQ(r.pszName, c.name) << c.line;
    }
    // A length word past any fixed field is kept (and grouped) whole.
    const std::string digits(30, '9');
    const EntryRecord big = unzip::ParseMode2Line(digits + "  Defl:X " + digits +
                                                  " 100% 12-22-26 05:15 70986ef5 f.txt");
    EXPECT_EQ(big.pszName, "f.txt");
    EXPECT_EQ(big.pszMethod, "Defl:X");
    EXPECT_EQ(big.pszLength.size(), 30u + 9u);
    EXPECT_EQ(big.pszLength, big.pszSize);
    EXPECT_EQ(big.pszCRC32, "70986ef5");
}
