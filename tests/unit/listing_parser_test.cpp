/*
 * Checks the parsers of UnZip's listing lines against recorded output and hand-written lines, in
 * the short layout (mode 1) and the verbose one (mode 2). The lines of a recorded file go through
 * Parse and ParseLines, a single line through One; both ways leave the records in a Parsed,
 * together with the bytes they refer to, which has to outlive any use of them. Recorded files are
 * compared with tables by position, so the tables keep the order of the listing. ReadDateTime and
 * TimeColon are also called directly.
 */
#include "unzip/listing_parser.h"

#include <gtest/gtest.h>

#include <memory>

#include "listing_data.h"

using unzip::Column;
using unzip::EntryRecord;

namespace {

// Column texts as they should be shown, with grouping commas and percent signs, so one row serves
// both layouts. filtered is the answer expected of Hidden(): true for rows that have a folder and
// no name.
struct Member {
    std::string name, folder, length, method, size, ratio, crc;
    bool filtered;
};

// The recorded archive as the container should hold it.
std::vector<Member> RecordedMembers() {
    // With its slash the folder is 201 characters long and the name is 104, so this path of 305
    // shows that neither part is cut short.
    const std::string deepFolder = std::string(200, 'd') + "/";
    const std::string deepName = std::string(100, 'f') + ".txt";
    // A path is split after its slash: "a b/c:d.txt" gives "a b/" and "c:d.txt", and a folder's
    // own entry is left with an empty name. Ratios are rounded: 1,213 bytes for 1,234,567 saves
    // 99.9%, which reads "100%".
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

// Records with the bytes they point into.
struct Parsed {
    // Held by pointer so that the bytes stay at one address when a Parsed is returned or moved;
    // the records would dangle otherwise.
    std::unique_ptr<unzip::RecordBytes> bytes = std::make_unique<unzip::RecordBytes>();
    std::vector<EntryRecord> records;
};

// All lines go into one RecordBytes before a caller reads the first record, so bytes stored for
// earlier lines must stay readable while later ones are parsed.
Parsed ParseLines(const std::vector<std::string>& lines, bool mode1) {
    Parsed p;
    for (const auto& line : lines)
        p.records.push_back(mode1 ? unzip::ParseMode1Line(line, *p.bytes)
                                  : unzip::ParseMode2Line(line, *p.bytes));
    return p;
}

Parsed Parse(const std::string& file, bool mode1) {
    return ParseLines(listing_data::Lines(file), mode1);
}

// Returns a copy, because a later call can make the vector reallocate, which would leave a
// reference dangling. The copy still refers to bytes owned by keep, so keep has to live as long as
// the record is read.
EntryRecord One(const std::string& line, bool mode1, Parsed& keep) {
    keep.records.push_back(mode1 ? unzip::ParseMode1Line(line, *keep.bytes)
                                 : unzip::ParseMode2Line(line, *keep.bytes));
    return keep.records.back();
}

}  // namespace

TEST(ListingParser, Mode1RecordsOfTheRecordedArchive) {
    const auto want = RecordedMembers();
    const Parsed got = Parse("unzip_short_iso.txt", true);
    // Ends the test when the counts differ, since the loop would otherwise index past the shorter
    // list.
    ASSERT_EQ(got.records.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].folder + want[i].name);
        const EntryRecord& r = got.records[i];
        EXPECT_EQ(r.Name(), want[i].name);
        EXPECT_EQ(r.Folder(), want[i].folder);
        EXPECT_EQ(r.Text(Column::Name), want[i].name);
        EXPECT_EQ(r.Text(Column::Folder), want[i].folder);
        EXPECT_EQ(r.Text(Column::Length), want[i].length);
        // EAs and ACLs read "0" in these records, while the four columns that belong to the
        // verbose layout stay blank rather than show a zero the listing did not give.
        EXPECT_EQ(r.Text(Column::EAs), "0");
        EXPECT_EQ(r.Text(Column::ACLs), "0");
        EXPECT_EQ(r.Text(Column::Date), "12-22-26");
        EXPECT_EQ(r.Text(Column::Time), "05:15");
        EXPECT_EQ(r.Text(Column::Method), "");
        EXPECT_EQ(r.Text(Column::Size), "");
        EXPECT_EQ(r.Text(Column::Ratio), "");
        EXPECT_EQ(r.Text(Column::CRC32), "");
        EXPECT_EQ(r.Hidden(), want[i].filtered);
    }
}

TEST(ListingParser, Mode2RecordsOfTheRecordedArchive) {
    const auto want = RecordedMembers();
    const Parsed got = Parse("unzip_verbose_iso.txt", false);
    ASSERT_EQ(got.records.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].folder + want[i].name);
        const EntryRecord& r = got.records[i];
        EXPECT_EQ(r.Name(), want[i].name);
        EXPECT_EQ(r.Folder(), want[i].folder);
        EXPECT_EQ(r.Text(Column::Length), want[i].length);
        EXPECT_EQ(r.Text(Column::Method), want[i].method);
        EXPECT_EQ(r.Text(Column::Size), want[i].size);
        EXPECT_EQ(r.Text(Column::Ratio), want[i].ratio);
        EXPECT_EQ(r.Text(Column::Date), "12-22-26");
        EXPECT_EQ(r.Text(Column::Time), "05:15");
        EXPECT_EQ(r.Text(Column::CRC32), want[i].crc);
        // Blank here, unlike the "0" of the short layout: a verbose line has no place for these
        // two columns.
        EXPECT_EQ(r.Text(Column::EAs), "");
        EXPECT_EQ(r.Text(Column::ACLs), "");
        EXPECT_EQ(r.Hidden(), want[i].filtered);
    }
}

// One archive listed with different date forms has to give equal paths, equal date texts and equal
// packed values, so that nothing later depends on which form a build prints.
TEST(ListingParser, OtherBuildsDateFormsParseAlike) {
    const Parsed iso = Parse("unzip_short_iso.txt", true);
    const Parsed mdy = Parse("unzip_short_mdyyyy.txt", true);
    ASSERT_EQ(iso.records.size(), mdy.records.size());
    for (size_t i = 0; i < iso.records.size(); ++i) {
        EXPECT_EQ(mdy.records[i].MemberPath(), iso.records[i].MemberPath());
        EXPECT_EQ(mdy.records[i].Text(Column::Date), iso.records[i].Text(Column::Date));
        EXPECT_EQ(mdy.records[i].when.packed, iso.records[i].when.packed);
    }
    // The verbose paths are checked against the short listing, which ties the two parsers
    // together. Time and CRC are checked against the other verbose listing, as the short layout
    // has no CRC.
    const Parsed v = Parse("unzip_verbose_mdyy.txt", false);
    const Parsed viso = Parse("unzip_verbose_iso.txt", false);
    ASSERT_EQ(v.records.size(), iso.records.size());
    for (size_t i = 0; i < iso.records.size(); ++i) {
        EXPECT_EQ(v.records[i].MemberPath(), iso.records[i].MemberPath());
        EXPECT_EQ(v.records[i].when.packed, viso.records[i].when.packed);
        EXPECT_EQ(v.records[i].crc, viso.records[i].crc);
    }
    // A line in the short layout of other builds keeps its EAs and ACLs words.
    Parsed keep;
    // Five words stand before this name, against three in a line such as "1  2026-12-22 05:15
    // -d", so the parser has to tell the two short forms apart. The four-digit year is shown as
    // two: 12-22-2026 becomes 12-22-26.
    const EntryRecord old = One("      123     45      7 12-22-2026 10:30   x.txt", true, keep);
    EXPECT_EQ(old.Name(), "x.txt");
    EXPECT_EQ(old.Text(Column::Length), "123");
    EXPECT_EQ(old.Text(Column::EAs), "45");
    EXPECT_EQ(old.Text(Column::ACLs), "7");
    EXPECT_EQ(old.Text(Column::Date), "12-22-26");
    EXPECT_EQ(old.Text(Column::Time), "10:30");
}

TEST(ListingParser, DatesReadInEveryFormAndOrderAsTime) {
    struct Case {
        std::string date, time;
        bool ok;
        unsigned year, month, day, hour, minute;
    } cases[] = {
        {"2026-12-22", "05:15", true, 2026, 12, 22, 5, 15},
        {"12-22-2026", "05:15", true, 2026, 12, 22, 5, 15},
        {"12-22-26", "05:15", true, 2026, 12, 22, 5, 15},
        {"12-31-69", "00:00", true, 2069, 12, 31, 0, 0},  // 69 is in the 2000s
        {"01-01-70", "00:00", true, 1970, 1, 1, 0, 0},    // 70 is in the 1900s
        {"1975-06-15", "08:30", true, 1975, 6, 15, 8, 30},
        {"2075-01-02", "03:04", true, 2075, 1, 2, 3, 4},
        {"2026-13-01", "05:15", false, 0, 0, 0, 0, 0},
        {"2026-12-22", "5:15", false, 0, 0, 0, 0, 0},
        {"2026-12-22-long-garbage", "05:15", false, 0, 0, 0, 0, 0},
        {"2026/12/22", "05:15", false, 0, 0, 0, 0, 0},
        {"", "", false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date + " " + c.time);
        unzip::DateTime d;
        // Refused forms are month 13, an hour of one digit, text after a full date, slashes as
        // separators and empty words.
        ASSERT_EQ(unzip::ReadDateTime(c.date, c.time, d), c.ok);
        // After a refusal d is not looked at; the zeros in those rows only fill the struct.
        if (!c.ok) continue;
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month);
        EXPECT_EQ(d.Day(), c.day);
        EXPECT_EQ(d.Hour(), c.hour);
        EXPECT_EQ(d.Minute(), c.minute);
    }
    // The packed value orders as time does, across minutes, days, months and years.
    const unzip::DateTime order[] = {
        unzip::DateTime::Of(1969, 12, 31, 23, 59), unzip::DateTime::Of(1975, 6, 15, 8, 30),
        unzip::DateTime::Of(1999, 12, 31, 23, 59), unzip::DateTime::Of(2026, 1, 1, 0, 0),
        unzip::DateTime::Of(2026, 1, 1, 0, 1),     unzip::DateTime::Of(2026, 1, 2, 0, 0),
        unzip::DateTime::Of(2026, 2, 1, 0, 0),     unzip::DateTime::Of(2075, 1, 2, 3, 4)};
    // Neighbours are chosen so that a lower field falls as a higher one rises: 1 January 00:01
    // must rank below 2 January 00:00, and 2 January below 1 February. The comparison is strict,
    // so two different times may not share a value.
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1].packed, order[i].packed);
}

TEST(ListingParser, RecordedOddNamesAndDatesKeepEveryByte) {
    // The host's own listing of names with blanks at both ends, control characters (listed
    // as carets), a Latin-1 byte and a colon, and of dates before 1980 and after 2069.
    struct Want {
        std::string folder, name, date, time;
        bool hidden;
    };
    // A control character is expected as the two characters the listing prints, "^G" for a bell,
    // and is not turned back into one byte. The Latin-1 byte \xe9 is not valid UTF-8 by itself and
    // still has to come through unchanged.
    const std::vector<Want> want = {
        {"", "old1975.txt", "06-15-75", "08:30", false},
        {"", "bell^G.txt", "12-24-26", "21:26", false},
        {"", "pre1970.txt", "01-01-80", "00:00", false},
        {"", "tab^Iname.txt", "12-24-26", "21:26", false},
        {"", "  both ends  ", "12-24-26", "21:26", false},
        {"", "caf\xe9 latin.txt", "12-24-26", "21:26", false},
        {" sp dir /", "", "12-24-26", "21:26", true},
        {" sp dir /", "  x y  ", "12-24-26", "21:26", false},
        {"", "new2075.txt", "01-02-75", "03:04", false},
        {"", "ok:colon.txt", "12-24-26", "21:26", false},
    };
    // One table does for both layouts because the loop compares only columns that both of them
    // carry.
    for (const bool mode1 : {true, false}) {
        SCOPED_TRACE(mode1 ? "short" : "verbose");
        const Parsed got = Parse(mode1 ? "unzip_short_odd.txt" : "unzip_verbose_odd.txt", mode1);
        ASSERT_EQ(got.records.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            const EntryRecord& r = got.records[i];
            SCOPED_TRACE(want[i].folder + want[i].name);
            EXPECT_EQ(r.Folder(), want[i].folder);
            EXPECT_EQ(r.Name(), want[i].name);
            // Folder and name joined must give the member's path again, with no blank lost at the
            // seam, as in " sp dir /" followed by "  x y  ".
            EXPECT_EQ(r.MemberPath(), want[i].folder + want[i].name);
            EXPECT_EQ(r.Hidden(), want[i].hidden);
            EXPECT_EQ(r.Text(Column::Date), want[i].date);
            EXPECT_EQ(r.Text(Column::Time), want[i].time);
            // Each recorded file holds one byte and the folder entry none.
            EXPECT_EQ(r.Text(Column::Length), want[i].hidden ? "0" : "1");
        }
        // 1975 and 2075 print alike as two digits; the values keep them a century apart.
        EXPECT_EQ(got.records[0].when.Year(), 1975u);
        EXPECT_EQ(got.records[8].when.Year(), 2075u);
    }
    const Parsed v = Parse("unzip_verbose_odd.txt", false);
    // Record 4 is "  both ends  ". Its CRC has the top bit set, so the number is compared
    // unsigned, beside the text of eight hex digits.
    EXPECT_EQ(v.records[4].Text(Column::CRC32), "e8b7be43");
    EXPECT_EQ(v.records[4].crc, 0xe8b7be43u);
}

TEST(ListingParser, Zip64SizesOver4GiBKeepAll64Bits) {
    for (const bool mode1 : {true, false}) {
        SCOPED_TRACE(mode1 ? "short" : "verbose");
        const Parsed got =
            Parse(mode1 ? "unzip_short_zip64.txt" : "unzip_verbose_zip64.txt", mode1);
        ASSERT_EQ(got.records.size(), 1u);
        const EntryRecord& r = got.records[0];
        EXPECT_EQ(r.Name(), "huge.bin");
        // 4600 MiB is 4,823,449,600 bytes; kept in 32 bits it would come out as 528,482,304. The
        // ull suffix makes the product itself 64 bits wide.
        EXPECT_EQ(r.length, 4600ull * 1024 * 1024);
        EXPECT_EQ(r.Text(Column::Length), "4,823,449,600");
        if (!mode1) {
            // Only the verbose layout gives a compressed size. The test asks that it was read at
            // all, not for an exact figure.
            EXPECT_GT(r.size, 0u);
            EXPECT_EQ(r.Text(Column::Ratio), "100%");
        }
    }
    // The largest size a listing can print, in both layouts.
    Parsed keep;
    // This is 2^64 - 1, twenty digits, the top of the range: one more would wrap to zero. Such a
    // number is also wider than its usual column, so fields have to be found by words and not by
    // fixed positions.
    const std::string max = "18446744073709551615";
    const EntryRecord big =
        One(max + "  Defl:X " + max + " 100% 12-22-26 05:15 70986ef5  f.txt", false, keep);
    EXPECT_EQ(big.Name(), "f.txt");
    EXPECT_EQ(big.Text(Column::Method), "Defl:X");
    EXPECT_EQ(big.Text(Column::Length), "18,446,744,073,709,551,615");
    EXPECT_EQ(big.Text(Column::Length), big.Text(Column::Size));
    EXPECT_EQ(big.Text(Column::CRC32), "70986ef5");
    // The short form with three words before the name, where the length is followed directly by
    // the date.
    EXPECT_EQ(One(max + "  2026-12-22 05:15   g.txt", true, keep).length, UINT64_MAX);
}

// The time's colon marks where the name begins, so a colon inside a name such as "10:30 notes.txt"
// must not be taken for it.
TEST(ListingParser, TheColonOfTheTimeIsTheOneInTheTimeWord) {
    struct Case {
        std::string line;
        // Counted from zero: in "1 0 0 12-22-26 05:15" the time is word 4. With eight blanks in
        // front, its colon is at index 25.
        size_t timeWord;
        // Signed, so that -1 can stand for a line without a colon.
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
    Parsed keep;
    // These lines end before a name begins, or have only a folder. Parsed from index 2, "docs/"
    // leaves "cs/", which ends in a slash and so has no name. Both parsers must get through the
    // empty line without reading outside it.
    for (const std::string line :
         {"", "ab", "        0 0 0 12-22-26 05:15", "        0  2026-12-22 05:15", "docs/"}) {
        const EntryRecord r1 = One(line, true, keep);
        EXPECT_TRUE(r1.Hidden()) << line;
        EXPECT_EQ(r1.Name(), "") << line;
        const EntryRecord r2 = One(line, false, keep);
        EXPECT_TRUE(r2.Hidden()) << line;
    }
    // The fallback parses a line without a time word from index 2 on.
    const EntryRecord r = One("abc.txt", true, keep);
    EXPECT_EQ(r.Name(), "c.txt");
    EXPECT_FALSE(r.Hidden());
    EXPECT_EQ(r.Text(Column::Date), "");
}

TEST(ListingParser, BlanksAroundNameAndFolderAreKeptByteForByte) {
    // Only the blanks of the layout go (three in the short listing, two in the verbose);
    // the member " lead.txt" begins with a blank.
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
        {"        1  2026-12-22 05:15     two blanks first", true, "", "  two blanks first"},
        {"        1  2026-12-22 05:15   trailing blank ", true, "", "trailing blank "},
        {"        1  2026-12-22 05:15   -d", true, "", "-d"},
        {"        1  2026-12-22 05:15   x:\t[y]*?.txt", true, "", "x:\t[y]*?.txt"},
        {"        1  2026-12-22 05:15   caf\xc3\xa9 \x82.txt", true, "", "caf\xc3\xa9 \x82.txt"},
        {"       1  Stored        1   0% 12-22-26 05:15 e8b7be43   lead.txt", false, "",
         " lead.txt"},
        {"       1  Stored        1   0% 12-22-26 05:15 e8b7be43  d /trail.txt  ", false, "d /",
         "trail.txt  "},
        {"       1  Stored        1   0% 2026-12-22 05:15 7808a3d2    blank first", false, "",
         "  blank first"},
        {"       1  Stored        1   0% 2026-12-22 05:15 7808a3d2  a:b/c:d", false, "a:b/", "c:d"},
    };
    Parsed keep;
    // In the first line five blanks follow the time; three belong to the layout, so the folder
    // keeps two. In the verbose line for " lead.txt", three blanks less two leave one. A carriage
    // return at the end is dropped, but a tab within a name stays.
    for (const Case& c : cases) {
        const EntryRecord r = One(c.line, c.mode1, keep);
        EXPECT_EQ(r.Folder(), c.folder) << c.line;
        EXPECT_EQ(r.Name(), c.name) << c.line;
    }
}

// The ratio is negative when packing made a member larger: 9 bytes stored in 12 give (9 - 12) / 9,
// or -33%. A method UnZip has no name for, such as "Unk:099", is kept as printed.
TEST(ListingParser, RatiosAndMethodsAsUnzipPrintsThem) {
    struct Case {
        std::string line, method, ratio;
    } cases[] = {
        {"       9  Defl:N       12 -33% 2026-12-22 05:15 363a3020  grown.txt", "Defl:N", "-33%"},
        {"     100  BZip2         1  99% 2026-12-22 05:15 363a3020  b.txt", "BZip2", "99%"},
        {"       0  Unk:099       0   0% 2026-12-22 05:15 363a3020  u.txt", "Unk:099", "0%"},
    };
    Parsed keep;
    for (const Case& c : cases) {
        const EntryRecord r = One(c.line, false, keep);
        EXPECT_EQ(r.Text(Column::Method), c.method) << c.line;
        EXPECT_EQ(r.Text(Column::Ratio), c.ratio) << c.line;
        EXPECT_EQ(r.Text(Column::CRC32), "363a3020") << c.line;
    }
}
