#include "mainwin/comparators.h"

#include <cstdlib>
#include <sstream>

#include "util/paths.h"

namespace mainwin {

int CompareByName(const EntryRecord& a, const EntryRecord& b) {
    auto lower = [](unsigned char c) -> int { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    const std::string& x = a.pszName;
    const std::string& y = b.pszName;
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        int d = lower(static_cast<unsigned char>(x[i])) - lower(static_cast<unsigned char>(y[i]));
        if (d != 0) return d;
    }
    // The shorter text ends in its NUL, which sorts before every byte.
    if (x.size() == y.size()) return 0;
    return x.size() < y.size() ? -lower(static_cast<unsigned char>(y[n]))
                               : lower(static_cast<unsigned char>(x[n]));
}

namespace {

int32_t LengthValue(const std::string& text) {
    std::string copy = text;
    util::RemoveChars(copy, ",");
    // atoi's rule, kept inside 32 bits whatever the text holds.
    long long v = std::strtoll(copy.c_str(), nullptr, 10);
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    return static_cast<int32_t>(v);
}

std::string DateTimeKey(const EntryRecord& r) {
    std::string text = r.pszDate + " " + r.pszTime;
    util::TranslateChars(text, "  ", "-:");
    std::istringstream in(text);
    std::string month, day, year, hour, minute;
    in >> month >> day >> year >> hour >> minute;
    std::string century = year.compare("70") < 0 ? "20" : "19";
    return century + year + month + day + hour + minute;
}

}  // namespace

int CompareByLength(const EntryRecord& a, const EntryRecord& b) {
    int32_t x = LengthValue(a.pszLength);
    int32_t y = LengthValue(b.pszLength);
    if (x == y) return 0;
    return x < y ? -1 : 1;
}

int CompareByDateTime(const EntryRecord& a, const EntryRecord& b) {
    int c = DateTimeKey(a).compare(DateTimeKey(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace mainwin
