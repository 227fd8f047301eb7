#include "unzip/dialect.h"

#include <vector>

#include "unzip/listing_parser.h"
#include "util/text.h"

namespace unzip {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// True when `text` matches `pattern`: '9' a digit, 'x' a hexadecimal digit, anything
// else itself.
bool Matches(const std::string& text, const char* pattern) {
    size_t i = 0;
    for (; pattern[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        const char p = pattern[i];
        const char c = text[i];
        if (p == '9' ? !IsDigit(c) : p == 'x' ? !IsHex(c) : c != p) return false;
    }
    return i == text.size();
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

// A compression ratio such as "0%", "99%" or "-5%".
bool IsRatio(const std::string& text) {
    if (text.size() < 2 || text.back() != '%') return false;
    std::string digits = text.substr(0, text.size() - 1);
    if (digits[0] == '-') digits.erase(0, 1);
    return AllDigits(digits);
}

// The date as mm-dd-yy from ISO yyyy-mm-dd, mm-dd-yyyy or mm-dd-yy; empty when it is none.
std::string ShortDate(const std::string& d) {
    if (Matches(d, "9999-99-99"))
        return d.substr(5, 2) + "-" + d.substr(8, 2) + "-" + d.substr(2, 2);
    if (Matches(d, "99-99-9999")) return d.substr(0, 6) + d.substr(8, 2);
    if (Matches(d, "99-99-99")) return d;
    return {};
}

std::string Text(const std::string& line, const Word& w) {
    return line.substr(w.start, w.end - w.start);
}

// The member path: what follows the word ending at `end`, after at most `blanks` of the
// blanks UnZip puts before it, so a path beginning with blanks keeps them.
std::string PathAfter(const std::string& line, size_t end, size_t blanks) {
    size_t i = end;
    while (i < line.size() && i - end < blanks && line[i] == ' ') ++i;
    return line.substr(i);
}

// "length yyyy-mm-dd hh:mm   path" (this host) or "length eas acls date hh:mm   path".
std::string RewriteShort(const std::string& line) {
    const std::vector<Word> w = SplitWords(line, 5);
    std::string length, eas = "0", acls = "0", date, time;
    size_t timeEnd = 0;
    if (w.size() >= 3 && AllDigits(Text(line, w[0])) && !ShortDate(Text(line, w[1])).empty() &&
        Matches(Text(line, w[2]), "99:99")) {
        length = Text(line, w[0]);
        date = ShortDate(Text(line, w[1]));
        time = Text(line, w[2]);
        timeEnd = w[2].end;
    } else if (w.size() >= 5 && AllDigits(Text(line, w[0])) && AllDigits(Text(line, w[1])) &&
               AllDigits(Text(line, w[2])) && !ShortDate(Text(line, w[3])).empty() &&
               Matches(Text(line, w[4]), "99:99")) {
        length = Text(line, w[0]);
        eas = Text(line, w[1]);
        acls = Text(line, w[2]);
        date = ShortDate(Text(line, w[3]));
        time = Text(line, w[4]);
        timeEnd = w[4].end;
    } else {
        return line;
    }
    const std::string path = PathAfter(line, timeEnd, 3);
    if (path.empty()) return line;
    return util::Format("%9s %s %s %s %s   ", length.c_str(), eas.c_str(), acls.c_str(),
                        date.c_str(), time.c_str()) +
           path;
}

// "length method size ratio date hh:mm crc32  path".
std::string RewriteVerbose(const std::string& line) {
    const std::vector<Word> w = SplitWords(line, 7);
    if (w.size() < 7) return line;
    const std::string date = ShortDate(Text(line, w[4]));
    if (!AllDigits(Text(line, w[0])) || !AllDigits(Text(line, w[2])) ||
        !IsRatio(Text(line, w[3])) || date.empty() || !Matches(Text(line, w[5]), "99:99") ||
        !Matches(Text(line, w[6]), "xxxxxxxx"))
        return line;
    const std::string path = PathAfter(line, w[6].end, 2);
    if (path.empty()) return line;
    // One blank between the CRC-32 and the path: the path begins 13 characters after the
    // colon of the time.
    return util::Format("%8s  %-6s %8s %4s %s %s %s ", Text(line, w[0]).c_str(),
                        Text(line, w[1]).c_str(), Text(line, w[2]).c_str(),
                        Text(line, w[3]).c_str(), date.c_str(), Text(line, w[5]).c_str(),
                        Text(line, w[6]).c_str()) +
           path;
}

}  // namespace

std::string RewriteListingLine(const std::string& line, LineDialect dialect) {
    switch (dialect) {
        case LineDialect::ShortListing:
            return RewriteShort(line);
        case LineDialect::VerboseListing:
            return RewriteVerbose(line);
        case LineDialect::None:
            break;
    }
    return line;
}

}  // namespace unzip
