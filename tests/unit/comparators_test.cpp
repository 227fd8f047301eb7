#include "mainwin/comparators.h"

#include <gtest/gtest.h>

using mainwin::EntryRecord;

namespace {

EntryRecord Named(const std::string& name) {
    EntryRecord r;
    r.pszName = name;
    return r;
}
EntryRecord Long(const std::string& length) {
    EntryRecord r;
    r.pszLength = length;
    return r;
}
EntryRecord When(const std::string& date, const std::string& time) {
    EntryRecord r;
    r.pszDate = date;
    r.pszTime = time;
    return r;
}
int Sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

}  // namespace

TEST(Comparators, ByNameIgnoresAsciiCaseOnly) {
    struct Case {
        std::string a, b;
        int sign;
    } cases[] = {
        {"readme.txt", "README.TXT", 0},
        {"a_b", "ab", -1},  // '_' sorts below the small letters
        {"A_B", "ab", -1},
        {"abc", "abd", -1},
        {"ab", "abc", -1},  // the shorter text first
        {"", "a", -1},
        {"Zeta", "alpha", 1},
        {"\xc3\xa9", "e", 1},  // other bytes compare by their unsigned value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(mainwin::CompareByName(Named(c.a), Named(c.b))), c.sign)
            << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(mainwin::CompareByName(Named(c.b), Named(c.a))), -c.sign)
            << c.b << " vs " << c.a;
    }
    EntryRecord x = Named("same.txt");
    EntryRecord y = Named("same.txt");
    x.pszFolder = "a/";
    y.pszFolder = "b/";
    EXPECT_EQ(mainwin::CompareByName(x, y), 0);  // the folder plays no part
}

TEST(Comparators, ByLengthReadsTheNumberWithoutCommas) {
    struct Case {
        std::string a, b;
        int result;
    } cases[] = {
        {"999", "1,000", -1}, {"1,000", "999", 1}, {"1,234,567", "1,234,567", 0},
        {"0", "", 0},         {"12", "12abc", 0},  {"99,999,999,999", "1", 1},
        {" 5", "5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainwin::CompareByLength(Long(c.a), Long(c.b)), c.result) << c.a << " vs " << c.b;
}

TEST(Comparators, ByDateTimeWithTheTwoDigitCentury) {
    struct Case {
        EntryRecord a, b;
        int result;
    } cases[] = {
        {When("12-31-69", "00:00"), When("01-01-99", "23:59"), 1},   // 69 is in the 2000s
        {When("01-01-70", "00:00"), When("01-01-99", "00:00"), -1},  // 70 is in the 1900s
        {When("03-15-97", "14:05"), When("03-15-97", "14:05"), 0},
        {When("03-15-97", "14:05"), When("03-15-97", "14:06"), -1},
        {When("12-22-26", "05:15"), When("01-01-27", "00:00"), -1},
        {When("", ""), When("01-01-70", "00:00"), 1},  // no year reads as below "70": the 2000s
        // Longer words of another date form are read whole, never past their end.
        {When("2026-12-22-long-garbage", "05:15:17:99"), When("01-01-70", "00:00"), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainwin::CompareByDateTime(c.a, c.b), c.result)
            << c.a.pszDate << " " << c.a.pszTime << " vs " << c.b.pszDate << " " << c.b.pszTime;
}

TEST(Comparators, SortKeysOrderExactlyAsTheirComparators) {
    // Every pair, both ways: the keys a sort computes once per record give the comparator's
    // answer, for odd texts too.
    const std::vector<EntryRecord> lengths = {Long("0"),
                                              Long(""),
                                              Long("1,000"),
                                              Long("999"),
                                              Long("-5"),
                                              Long("-6"),
                                              Long(" 7"),
                                              Long("99,999,999,999"),
                                              Long("12abc"),
                                              Long("2147483647"),
                                              Long("-2147483648"),
                                              Long("-99,999,999,999"),
                                              Long(std::string(80, '9'))};
    const std::vector<EntryRecord> times = {When("12-31-69", "00:00"),
                                            When("01-01-70", "00:00"),
                                            When("01-01-99", "23:59"),
                                            When("03-15-97", "14:05"),
                                            When("03-15-97", "14:06"),
                                            When("", ""),
                                            When("2026-12-22-long-garbage", "05:15:17:99"),
                                            When("1-2-3", "4:5"),
                                            When("12 22 26", "05:15"),
                                            When("12-22-26", "")};
    const std::vector<EntryRecord> names = {
        Named("readme.txt"), Named("README.TXT"), Named("a_b"), Named("A_B"),  Named("ab"),
        Named("abc"),        Named("abd"),        Named(""),    Named("Zeta"), Named("alpha"),
        Named("\xc3\xa9"),   Named("e"),          Named("[x]"), Named("@"),    Named("`")};
    const struct {
        int (*compare)(const EntryRecord&, const EntryRecord&);
        const std::vector<EntryRecord>& records;
    } orders[] = {{mainwin::CompareByName, names},
                  {mainwin::CompareByLength, lengths},
                  {mainwin::CompareByDateTime, times}};
    for (const auto& order : orders) {
        const mainwin::SortKey key = mainwin::SortKeyOf(order.compare);
        ASSERT_NE(key, nullptr);
        for (const EntryRecord& a : order.records)
            for (const EntryRecord& b : order.records)
                EXPECT_EQ(Sign(key(a).compare(key(b))), Sign(order.compare(a, b)))
                    << a.pszName << a.pszLength << a.pszDate << " " << a.pszTime << " vs "
                    << b.pszName << b.pszLength << b.pszDate << " " << b.pszTime;
    }
}
