/*
 * Checks what is made of the totals line that ends a listing: a status text and a count of
 * entries. TotalsStatusText takes the caller's own count and puts it in place of the line's first
 * word, while TotalsCount reads that first word as a number. The recorded lines serve both, so the
 * same line can say 10 entries and be shown as 8 files. Made-up lines add odd blanks, missing
 * words and overlong ones.
 */
#include "unzip/totals.h"

#include <gtest/gtest.h>

#include "listing_data.h"

using unzip::TotalsStatusText;

TEST(Totals, StatusTextFromRecordedTotalsLines) {
    const auto totals = listing_data::Lines("zipinfo_totals.txt");
    ASSERT_EQ(totals.size(), 2u);
    const auto empty = listing_data::Lines("zipinfo_totals_empty.txt");
    ASSERT_EQ(empty.size(), 1u);
    // The word after the count comes from the line, so "1 bytes" and "file" or "files" are not
    // adjusted to the number. With an empty line that word is missing and two blanks remain: "  0
    // 0 bytes".
    struct Case {
        std::string line;
        int count;
        std::string want;
    } cases[] = {
        // The program's own count replaces UnZip's (which counts folders too).
        {totals[0], 8, "  8 files, 1,234,579 bytes uncompressed, 1,225 bytes compressed:  99.9%"},
        {totals[1], 1, "  1 file, 6 bytes uncompressed, 6 bytes compressed:  0.0%"},
        {"12 files, 123456 bytes uncompressed, 45678 bytes compressed:  63.0%", 11,
         "  11 files, 123,456 bytes uncompressed, 45,678 bytes compressed:  63.0%"},
        {"1500 files, 1 bytes uncompressed, 1 bytes compressed:  0.0%", 1234,
         "  1,234 files, 1 bytes uncompressed, 1 bytes compressed:  0.0%"},
        // An error text instead of the totals: no bytes, no ratio.
        {empty[0], 0, "  0 zipfile. 0 bytes uncompressed, 0 bytes compressed:  0.0%"},
        {"", 0, "  0  0 bytes uncompressed, 0 bytes compressed:  0.0%"},
        {"\t3   files,\t7 bytes uncompressed, 7 bytes compressed:  0.0%", 3,
         "  3 files, 7 bytes uncompressed, 7 bytes compressed:  0.0%"},
    };
    for (const auto& c : cases) EXPECT_EQ(TotalsStatusText(c.line, c.count), c.want) << c.line;
}

TEST(Totals, OverlongWordsAreKeptWholeWithoutOverrun) {
    // Far more digits than a 64-bit integer holds, so the separators have to be set in the text
    // itself.
    const std::string digits(40, '1');
    // 40 digits = 1 + 13 groups of three.
    std::string want3 = "1";
    for (int i = 0; i < 13; ++i) want3 += ",111";
    EXPECT_EQ(TotalsStatusText("2 files, " + digits +
                                   " bytes uncompressed, 5 bytes compressed:  "
                                   "1.0%",
                               2),
              "  2 files, " + want3 + " bytes uncompressed, 5 bytes compressed:  1.0%");
    const std::string huge(100000, 'x');
    // Words are picked by position. Counting from 0, word 0 gives way to the count, word 1 is
    // kept, words 2 and 5 are the sizes and word 8 is the ratio; a, b, c and d are replaced by the
    // fixed wording.
    const std::string text = TotalsStatusText(huge + " " + huge + " 9 a b 9 c d " + huge, 1);
    EXPECT_EQ(text, "  1 " + huge + " 9 bytes uncompressed, 9 bytes compressed:  " + huge);
}

// The whole first word must be a number that fits: "12x" and an overflowing one give nullopt, not
// 12 or a wrapped value, so no count stays distinct from a count of 0.
TEST(Totals, CountOfEntriesThatAnOpenIsSetAgainst) {
    const auto totals = listing_data::Lines("zipinfo_totals.txt");
    const auto empty = listing_data::Lines("zipinfo_totals_empty.txt");
    ASSERT_EQ(totals.size(), 2u);
    ASSERT_EQ(empty.size(), 1u);
    const struct {
        std::string line;
        std::optional<uint64_t> count;
    } cases[] = {
        {totals[0], 10},
        {totals[1], 1},
        {"\t1000000 files, 1 bytes uncompressed, 1 bytes compressed:  0.0%", 1000000},
        {empty[0], std::nullopt},
        {"", std::nullopt},
        {"12x files, 1 bytes", std::nullopt},
        {"99999999999999999999999 files, 1 bytes", std::nullopt},  // past 64 bits
    };
    for (const auto& c : cases) EXPECT_EQ(unzip::TotalsCount(c.line), c.count) << c.line;
}
