#include "members/comparators.h"

#include <gtest/gtest.h>

#include "unzip/listing_parser.h"

using members::EntryRecord;

namespace {

// The bytes of every record the tests make.
unzip::RecordBytes& Bytes() {
    static unzip::RecordBytes bytes;
    return bytes;
}

EntryRecord Named(const std::string& name) {
    return unzip::WithPath(EntryRecord{}, name, Bytes());
}
EntryRecord Long(uint64_t length) {
    EntryRecord r = Named("x");
    r.length = length;
    return r;
}
// A date and time as the listing gives them; one in no listing's form leaves the record
// without a date.
EntryRecord When(const std::string& date, const std::string& time) {
    EntryRecord r = Named("x");
    if (unzip::ReadDateTime(date, time, r.when)) r.flags |= EntryRecord::kDated;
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
        EXPECT_EQ(Sign(members::CompareByName(Named(c.a), Named(c.b))), c.sign)
            << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(members::CompareByName(Named(c.b), Named(c.a))), -c.sign)
            << c.b << " vs " << c.a;
    }
    const EntryRecord x = Named("a/same.txt");
    const EntryRecord y = Named("b/same.txt");
    EXPECT_EQ(members::CompareByName(x, y), 0);  // the folder plays no part
}

TEST(Comparators, ByLengthComparesTheWhole64BitValue) {
    struct Case {
        uint64_t a, b;
        int result;
    } cases[] = {
        {999, 1000, -1},
        {1000, 999, 1},
        {1234567, 1234567, 0},
        {0, 0, 0},
        {99999999999, 1, 1},
        // Past 2 and 4 GiB: no value is cut to 32 bits.
        {2147483648, 2147483647, 1},
        {4294967296, 4294967295, 1},
        {5000000000, 3000000000, 1},
        {UINT64_MAX, UINT64_MAX - 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(members::CompareByLength(Long(c.a), Long(c.b)), c.result) << c.a << " vs " << c.b;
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
        {When("", ""), When("01-01-70", "00:00"), 1},  // no date: after every dated record
        // Longer words of another date form are read whole, never past their end.
        {When("2026-12-22-long-garbage", "05:15:17:99"), When("01-01-70", "00:00"), 1},
        // Four-digit years are taken as they are, before 1970 and after 2069 too.
        {When("1969-12-31", "23:59"), When("01-01-70", "00:00"), -1},
        {When("2075-01-02", "03:04"), When("12-31-69", "00:00"), 1},
        {When("1975-06-15", "08:30"), When("06-15-75", "08:30"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(members::CompareByDateTime(c.a, c.b), c.result)
            << c.a.Text(unzip::Column::Date) << " " << c.a.Text(unzip::Column::Time) << " vs "
            << c.b.Text(unzip::Column::Date) << " " << c.b.Text(unzip::Column::Time);
}

TEST(Comparators, SortValuesOrderAsTheirComparators) {
    // Every pair, both ways: the value a sort computes once per record orders as the
    // comparator does wherever it differs, for odd names too.
    const std::vector<EntryRecord> lengths = {
        Long(0),          Long(1000),       Long(999),        Long(7),         Long(99999999999),
        Long(2147483647), Long(2147483648), Long(4294967296), Long(UINT64_MAX)};
    const std::vector<EntryRecord> times = {When("12-31-69", "00:00"),
                                            When("01-01-70", "00:00"),
                                            When("01-01-99", "23:59"),
                                            When("03-15-97", "14:05"),
                                            When("03-15-97", "14:06"),
                                            When("", ""),
                                            When("2026-12-22-long-garbage", "05:15:17:99"),
                                            When("1-2-3", "4:5"),
                                            When("1969-07-20", "20:17"),
                                            When("12-22-26", "")};
    const std::vector<EntryRecord> names = {
        Named("readme.txt"),   Named("README.TXT"), Named("a_b"),      Named("A_B"),
        Named("ab"),           Named("abc"),        Named("abd"),      Named(""),
        Named("Zeta"),         Named("alpha"),      Named("\xc3\xa9"), Named("e"),
        Named("[x]"),          Named("@"),          Named("`"),        Named("file0001.txt"),
        Named("FILE0001.TXU"), Named("file0001"),   Named("file00011")};
    const struct {
        members::SortOrder order;
        int (*compare)(const EntryRecord&, const EntryRecord&);
        const std::vector<EntryRecord>& records;
    } orders[] = {{members::SortOrder::Name, members::CompareByName, names},
                  {members::SortOrder::Length, members::CompareByLength, lengths},
                  {members::SortOrder::DateTime, members::CompareByDateTime, times}};
    for (const auto& order : orders) {
        EXPECT_EQ(members::SortOrderOf(order.compare), order.order);
        for (const EntryRecord& a : order.records)
            for (const EntryRecord& b : order.records) {
                const uint64_t x = members::SortValue(order.order, a);
                const uint64_t y = members::SortValue(order.order, b);
                const int c = Sign(order.compare(a, b));
                EXPECT_EQ(c, -Sign(order.compare(b, a)));
                if (x != y) {
                    EXPECT_EQ(x < y ? -1 : 1, c) << a.MemberPath() << " vs " << b.MemberPath();
                }
            }
    }
}
