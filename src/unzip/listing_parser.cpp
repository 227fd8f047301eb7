#include "unzip/listing_parser.h"

#include <algorithm>
#include <limits>

namespace unzip {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every listing line passes here: words are views into the line, nothing is copied but
// the path.
size_t WordsOf(std::string_view line, std::string_view* words, size_t maxWords) {
    size_t found = 0, i = 0;
    while (found < maxWords) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        words[found++] = line.substr(start, i - start);
    }
    return found;
}

// Where word `w` of `line` ends.
size_t EndOf(std::string_view line, std::string_view w) {
    return static_cast<size_t>(w.data() - line.data()) + w.size();
}

// A whole word of decimal digits that fits `max`.
bool ReadNumber(std::string_view text, uint64_t& out, uint64_t max) {
    if (text.empty() || text.size() > 20) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        if (v > (max - d) / 10) return false;
        v = v * 10 + d;
    }
    out = v;
    return true;
}

bool ReadNumber32(std::string_view text, uint32_t& out) {
    uint64_t v = 0;
    if (!ReadNumber(text, v, std::numeric_limits<uint32_t>::max())) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// The digits at the front of `text` (atoi's rule without a sign), held at the largest value.
uint64_t LeadingNumber(std::string_view text) {
    uint64_t v = 0;
    for (char c : text) {
        if (!IsDigit(c)) break;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        if (v > (std::numeric_limits<uint64_t>::max() - d) / 10)
            return std::numeric_limits<uint64_t>::max();
        v = v * 10 + d;
    }
    return v;
}

// A compression ratio such as "0%", "99%" or "-5%".
bool ReadRatio(std::string_view text, int16_t& out) {
    if (text.size() < 2 || text.back() != '%') return false;
    text.remove_suffix(1);
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    uint64_t v = 0;
    if (!ReadNumber(text, v, 32767)) return false;
    out = static_cast<int16_t>(negative ? -static_cast<int>(v) : static_cast<int>(v));
    return true;
}

// Eight hexadecimal digits.
bool ReadCrc(std::string_view text, uint32_t& out) {
    if (text.size() != 8) return false;
    uint32_t v = 0;
    for (char c : text) {
        unsigned d;
        if (IsDigit(c))
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        v = v << 4 | d;
    }
    out = v;
    return true;
}

// True when `text` has `pattern`'s form: '9' a digit, anything else itself.
bool Matches(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == '9' ? !IsDigit(text[i]) : text[i] != pattern[i]) return false;
    return true;
}

unsigned Digits(std::string_view text, size_t at, size_t count) {
    unsigned v = 0;
    for (size_t i = at; i < at + count; ++i) v = v * 10 + static_cast<unsigned>(text[i] - '0');
    return v;
}

// The path after the word ending at `end`: at most `blanks` of the blanks UnZip puts before
// it go, so a path beginning with blanks keeps them.
std::string_view PathAfter(std::string_view line, size_t end, size_t blanks) {
    size_t i = end;
    while (i < line.size() && i - end < blanks && line[i] == ' ') ++i;
    std::string_view path = line.substr(i);
    // A line end of another system; a CR of a name itself is listed as "^M".
    if (!path.empty() && path.back() == '\r') path.remove_suffix(1);
    return path;
}

void SetDate(EntryRecord& r, std::string_view date, std::string_view time) {
    if (ReadDateTime(date, time, r.when)) r.flags |= EntryRecord::kDated;
}

// "length yyyy-mm-dd hh:mm   path" (this host), or "length eas acls date hh:mm   path".
bool ReadShortLine(std::string_view line, EntryRecord& r, std::string_view& path) {
    std::string_view w[5];
    const size_t n = WordsOf(line, w, 5);
    if (n < 3 || !ReadNumber(w[0], r.length, std::numeric_limits<uint64_t>::max())) return false;
    size_t timeWord;
    if (ReadDateTime(w[1], w[2], r.when)) {
        timeWord = 2;
    } else if (n == 5 && ReadNumber32(w[1], r.eas) && ReadNumber32(w[2], r.acls) &&
               ReadDateTime(w[3], w[4], r.when)) {
        timeWord = 4;
    } else {
        return false;
    }
    r.flags |= EntryRecord::kDated;
    path = PathAfter(line, EndOf(line, w[timeWord]), 3);
    return true;
}

// "length method size ratio date hh:mm crc32  path".
bool ReadVerboseLine(std::string_view line, EntryRecord& r, std::string_view& method,
                     std::string_view& path) {
    std::string_view w[7];
    if (WordsOf(line, w, 7) < 7 ||
        !ReadNumber(w[0], r.length, std::numeric_limits<uint64_t>::max()) ||
        !ReadNumber(w[2], r.size, std::numeric_limits<uint64_t>::max()) ||
        !ReadRatio(w[3], r.ratio) || !ReadDateTime(w[4], w[5], r.when) || !ReadCrc(w[6], r.crc))
        return false;
    r.flags |= EntryRecord::kDated;
    method = w[1];
    path = PathAfter(line, EndOf(line, w[6]), 2);
    return true;
}

// A line in neither layout: the path from a fixed offset after the time's colon (or the
// line's last colon), the words before it read as far as they go.
EntryRecord ReadByOffsets(std::string_view line, bool shortListing, RecordBytes& bytes) {
    const size_t timeWord = shortListing ? 4 : 5;
    const long offset = shortListing ? 3 : 13;           // "mm   path" and "mm crc32hex path"
    const long at = TimeColon(line, timeWord) + offset;  // never negative: the colon is >= -1
    const size_t cut = std::min(static_cast<size_t>(at), line.size());
    std::string_view path = line.substr(cut);
    if (shortListing)
        path = PathAfter(line, cut, 3);
    else if (!path.empty() && path.back() == '\r')
        path.remove_suffix(1);
    std::string_view w[7];
    WordsOf(line.substr(0, cut), w, shortListing ? 5 : 7);
    EntryRecord r;
    r.length = LeadingNumber(w[0]);
    std::string_view method;
    if (shortListing) {
        r.eas = static_cast<uint32_t>(std::min<uint64_t>(LeadingNumber(w[1]), UINT32_MAX));
        r.acls = static_cast<uint32_t>(std::min<uint64_t>(LeadingNumber(w[2]), UINT32_MAX));
        SetDate(r, w[3], w[4]);
    } else {
        r.flags |= EntryRecord::kVerbose;
        method = w[1];
        r.size = LeadingNumber(w[2]);
        ReadRatio(w[3], r.ratio);
        SetDate(r, w[4], w[5]);
        ReadCrc(w[6], r.crc);
    }
    SetPath(r, path, method, bytes);
    return r;
}

}  // namespace

std::vector<Word> SplitWords(std::string_view line, size_t maxWords) {
    std::vector<Word> words;
    size_t i = 0;
    while (words.size() < maxWords) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        Word w;
        w.start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        w.end = i;
        words.push_back(w);
    }
    return words;
}

long TimeColon(std::string_view line, size_t timeWord) {
    // Only the time word is needed: the words before it are skipped, not kept.
    size_t i = 0;
    for (size_t n = 0;; ++n) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        if (n == timeWord) {
            const size_t c = line.find(':', start);
            if (c != std::string_view::npos && c < i) return static_cast<long>(c);
            break;
        }
    }
    const size_t last = line.rfind(':');
    return last == std::string_view::npos ? -1 : static_cast<long>(last);
}

bool ReadDateTime(std::string_view date, std::string_view time, DateTime& out) {
    unsigned year, month, day;
    if (Matches(date, "9999-99-99")) {
        year = Digits(date, 0, 4);
        month = Digits(date, 5, 2);
        day = Digits(date, 8, 2);
    } else if (Matches(date, "99-99-9999")) {
        month = Digits(date, 0, 2);
        day = Digits(date, 3, 2);
        year = Digits(date, 6, 4);
    } else if (Matches(date, "99-99-99")) {
        month = Digits(date, 0, 2);
        day = Digits(date, 3, 2);
        const unsigned yy = Digits(date, 6, 2);
        year = yy < 70 ? 2000 + yy : 1900 + yy;
    } else {
        return false;
    }
    if (!Matches(time, "99:99")) return false;
    const unsigned hour = Digits(time, 0, 2), minute = Digits(time, 3, 2);
    if (year > 4095 || month > 12 || day > 31 || hour > 24 || minute > 59) return false;
    out = DateTime::Of(year, month, day, hour, minute);
    return true;
}

EntryRecord ParseMode1Line(std::string_view line, RecordBytes& bytes) {
    EntryRecord r;
    std::string_view path;
    if (!ReadShortLine(line, r, path)) return ReadByOffsets(line, true, bytes);
    SetPath(r, path, {}, bytes);
    return r;
}

EntryRecord ParseMode2Line(std::string_view line, RecordBytes& bytes) {
    EntryRecord r;
    std::string_view method, path;
    if (!ReadVerboseLine(line, r, method, path)) return ReadByOffsets(line, false, bytes);
    r.flags |= EntryRecord::kVerbose;
    SetPath(r, path, method, bytes);
    return r;
}

}  // namespace unzip
