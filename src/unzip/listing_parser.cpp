#include "unzip/listing_parser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "util/numbers.h"

namespace unzip {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The words of the layouts before the member path.
constexpr size_t kMode1Words = 5;  // length eas acls date time
constexpr size_t kMode2Words = 7;  // length method size ratio date time crc
constexpr size_t kMode1TimeWord = 4;
constexpr size_t kMode2TimeWord = 5;
// Where the path begins, counted from the colon of the time.
constexpr long kMode1PathOffset = 3;   // "mm   path": the minutes, then blanks
constexpr long kMode2PathOffset = 13;  // "mm crc32hex path"
// The blanks the Mode 1 layout puts before the path; blanks after them belong to the name.
constexpr size_t kMode1PathBlanks = 3;

struct Split {
    std::string path;
    std::array<std::string, kMode2Words> words;  // the first wordCount of them are read
};

// Cuts `line` at the path and reads the words before it.
Split SplitMemberLine(const std::string& line, size_t timeWord, long pathOffset, size_t wordCount,
                      size_t layoutBlanks) {
    Split s;
    const long colon = TimeColon(line, timeWord);
    const long at = colon + pathOffset;  // never negative: the colon is at least -1
    const size_t cut =
        static_cast<size_t>(at) < line.size() ? static_cast<size_t>(at) : line.size();
    size_t from = cut;
    while (from < line.size() && from - cut < layoutBlanks && line[from] == ' ') ++from;
    s.path.assign(line, from, std::string::npos);
    // A line end of another system; a CR of a name itself is listed as "^M".
    if (!s.path.empty() && s.path.back() == '\r') s.path.pop_back();
    // The words of the line before the cut, read in place (every listing line passes here).
    size_t i = 0, found = 0;
    while (found < wordCount) {
        while (i < cut && IsSpace(line[i])) ++i;
        if (i >= cut) break;
        const size_t start = i;
        while (i < cut && !IsSpace(line[i])) ++i;
        s.words[found++].assign(line, start, i - start);
    }
    return s;
}

// Name and folder keep every byte UnZip printed, blanks at either end included, so the
// member argument built from them names exactly that member. The folder ends at the last
// '/' (util::PathFolder's rule), the name is the rest.
void SetNameAndFolder(EntryRecord& r, const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    r.pszFolder.assign(path, 0, nameStart);
    r.pszName.assign(path, nameStart, std::string::npos);
    r.filtered = r.pszName.empty();
}

}  // namespace

size_t SplitWordsInto(const std::string& line, Word* words, size_t maxWords) {
    size_t found = 0, i = 0;
    while (found < maxWords) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        Word& w = words[found++];
        w.start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        w.end = i;
    }
    return found;
}

std::vector<Word> SplitWords(const std::string& line, size_t maxWords) {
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

long TimeColon(const std::string& line, size_t timeWord) {
    // Only the time word is needed: the words before it are skipped, not kept.
    size_t i = 0;
    for (size_t n = 0;; ++n) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        if (n == timeWord) {
            const size_t c = line.find(':', start);
            if (c != std::string::npos && c < i) return static_cast<long>(c);
            break;
        }
    }
    const size_t last = line.rfind(':');
    return last == std::string::npos ? -1 : static_cast<long>(last);
}

EntryRecord ParseMode1Line(const std::string& line) {
    Split s =
        SplitMemberLine(line, kMode1TimeWord, kMode1PathOffset, kMode1Words, kMode1PathBlanks);
    EntryRecord r;
    SetNameAndFolder(r, s.path);
    r.pszLength = std::move(s.words[0]);
    util::GroupDigits(r.pszLength);
    r.pszEAs = std::move(s.words[1]);
    r.pszACLs = std::move(s.words[2]);
    r.pszDate = std::move(s.words[3]);
    r.pszTime = std::move(s.words[4]);
    return r;
}

EntryRecord ParseMode2Line(const std::string& line) {
    Split s = SplitMemberLine(line, kMode2TimeWord, kMode2PathOffset, kMode2Words, 0);
    EntryRecord r;
    SetNameAndFolder(r, s.path);
    r.pszLength = std::move(s.words[0]);
    util::GroupDigits(r.pszLength);
    r.pszMethod = std::move(s.words[1]);
    r.pszSize = std::move(s.words[2]);
    util::GroupDigits(r.pszSize);
    r.pszRatio = std::move(s.words[3]);
    r.pszDate = std::move(s.words[4]);
    r.pszTime = std::move(s.words[5]);
    r.pszCRC32 = std::move(s.words[6]);
    return r;
}

}  // namespace unzip
