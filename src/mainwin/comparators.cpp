#include "mainwin/comparators.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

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

// The sorts call these about 2 n log n times: no stream and, for the usual short texts, no
// allocation.

int32_t LengthValue(const std::string& text) {
    // strtoll over the text without its commas (atoi's rule), kept inside 32 bits.
    char small[64];
    std::string large;
    char* digits = small;
    if (text.size() >= sizeof small) {
        large.resize(text.size());
        digits = large.data();
    }
    size_t n = 0;
    for (char c : text)
        if (c != ',') digits[n++] = c;
    digits[n] = '\0';
    long long v = std::strtoll(digits, nullptr, 10);
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    return static_cast<int32_t>(v);
}

bool IsBlank(char c) {
    // The blanks of the classic locale, which splits the words of the date and time.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Up to `count` words of `text`, split at blanks and at the date's '-' and the time's ':'.
size_t SplitWords(std::string_view text, std::string_view* words, size_t count) {
    size_t found = 0, i = 0;
    auto separator = [](char c) { return IsBlank(c) || c == '-' || c == ':'; };
    while (found < count) {
        while (i < text.size() && separator(text[i])) ++i;
        if (i == text.size()) break;
        const size_t start = i;
        while (i < text.size() && !separator(text[i])) ++i;
        words[found++] = text.substr(start, i - start);
    }
    return found;
}

// "mm-dd-yy" and "hh:mm" as one text that sorts in time order: century (70 to 99 are the
// 1900s), year, month, day, hour, minute. A missing word reads as empty.
std::string DateTimeKey(const EntryRecord& r) {
    std::string_view words[5];  // month, day, year, hour, minute
    const size_t dateWords = SplitWords(r.pszDate, words, 5);
    SplitWords(r.pszTime, words + dateWords, 5 - dateWords);
    const std::string_view &month = words[0], &day = words[1], &year = words[2], &hour = words[3],
                           &minute = words[4];
    std::string key;
    key.reserve(2 + year.size() + month.size() + day.size() + hour.size() + minute.size());
    key += year.compare("70") < 0 ? "20" : "19";
    key += year;
    key += month;
    key += day;
    key += hour;
    key += minute;
    return key;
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

namespace {

// The length as four bytes, most significant first, the sign bit flipped: bytes compare
// as unsigned, so the keys order as the signed numbers do.
std::string LengthKey(const EntryRecord& r) {
    const uint32_t v = static_cast<uint32_t>(LengthValue(r.pszLength)) ^ 0x80000000u;
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    return std::string(bytes, 4);
}

// The name with A to Z as a to z. Byte by byte this orders as CompareByName does for
// names without a NUL byte, and UnZip lists every name as a C string, so none holds one.
std::string NameKey(const EntryRecord& r) {
    std::string key = r.pszName;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return key;
}

}  // namespace

SortKey SortKeyOf(int (*compare)(const EntryRecord&, const EntryRecord&)) {
    if (compare == CompareByName) return NameKey;
    if (compare == CompareByLength) return LengthKey;
    if (compare == CompareByDateTime) return DateTimeKey;
    return nullptr;
}

}  // namespace mainwin
