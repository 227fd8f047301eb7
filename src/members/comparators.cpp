/*
 * Reduces each record to one unsigned 64-bit key and orders records by comparing keys, so the
 * three orders share one path through Compare. Equal keys settle the length and date orders, while
 * the name order goes on to the bytes the key could not hold.
 */
#include "members/comparators.h"

#include <algorithm>
#include <limits>

namespace members {

namespace {

constexpr size_t kNamePrefix = 8;

unsigned char Lower(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + 32) : u;
}

}  // namespace

// A name "Ab" read from 0 gives 0x6162000000000000, and a `from` at or past the end of the name
// gives 0.
uint64_t NameBytes(const EntryRecord& r, size_t from) {
    const std::string_view name = r.Name();
    uint64_t v = 0;
    for (size_t i = from; i < from + kNamePrefix; ++i)
        v = v << 8 | (i < name.size() ? Lower(name[i]) : 0u);
    return v;
}

uint64_t SortValue(SortOrder order, const EntryRecord& r) {
    switch (order) {
        case SortOrder::Name:
            return NameBytes(r, 0);
        case SortOrder::Length:
            return r.length;
        case SortOrder::DateTime:
            return r.Dated() ? r.when.packed : std::numeric_limits<uint64_t>::max();
    }
    return 0;
}

// Looks only at bytes from `from` on, so the caller must already have found the earlier ones
// equal. From byte 8, "report.txt" against "report.txt2" runs out at n = 10 and returns minus the
// code of '2', -50.
int CompareNameTail(const EntryRecord& a, const EntryRecord& b, size_t from) {
    const std::string_view x = a.Name(), y = b.Name();
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = from; i < n; ++i)
        if (const int d = Lower(x[i]) - Lower(y[i]); d != 0) return d;
    // The shorter name ends first, before every byte.
    if (x.size() == y.size()) return 0;
    return x.size() < y.size() ? -Lower(y[n]) : Lower(x[n]);
}

int Compare(SortOrder order, const EntryRecord& a, const EntryRecord& b) {
    const uint64_t x = SortValue(order, a), y = SortValue(order, b);
    // The keys are compared, not subtracted: a 64-bit difference need not fit the int returned.
    if (x != y) return x < y ? -1 : 1;
    return order == SortOrder::Name ? CompareNameTail(a, b, kNamePrefix) : 0;
}

int CompareByName(const EntryRecord& a, const EntryRecord& b) {
    return Compare(SortOrder::Name, a, b);
}

int CompareByLength(const EntryRecord& a, const EntryRecord& b) {
    return Compare(SortOrder::Length, a, b);
}

int CompareByDateTime(const EntryRecord& a, const EntryRecord& b) {
    return Compare(SortOrder::DateTime, a, b);
}

// The functions are told apart by address, so a pointer that is neither of these two, null
// included, means the name order.
SortOrder SortOrderOf(int (*compare)(const EntryRecord&, const EntryRecord&)) {
    if (compare == CompareByLength) return SortOrder::Length;
    if (compare == CompareByDateTime) return SortOrder::DateTime;
    return SortOrder::Name;
}

}  // namespace members
