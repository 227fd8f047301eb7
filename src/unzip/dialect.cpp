#include "unzip/dialect.h"

#include <string_view>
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

// Every listing line passes here: the words are looked at in place, and only the
// rewritten line is built.

// True when `text` matches `pattern`: '9' a digit, 'x' a hexadecimal digit, anything
// else itself.
bool Matches(std::string_view text, const char* pattern) {
    size_t i = 0;
    for (; pattern[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        const char p = pattern[i];
        const char c = text[i];
        if (p == '9' ? !IsDigit(c) : p == 'x' ? !IsHex(c) : c != p) return false;
    }
    return i == text.size();
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

// A compression ratio such as "0%", "99%" or "-5%".
bool IsRatio(std::string_view text) {
    if (text.size() < 2 || text.back() != '%') return false;
    std::string_view digits = text.substr(0, text.size() - 1);
    if (digits[0] == '-') digits.remove_prefix(1);
    return AllDigits(digits);
}

// The date as mm-dd-yy from ISO yyyy-mm-dd, mm-dd-yyyy or mm-dd-yy; empty when it is none.
std::string ShortDate(std::string_view d) {
    std::string out;
    if (Matches(d, "9999-99-99")) {
        out.reserve(8);
        out.append(d.substr(5, 2)).append("-").append(d.substr(8, 2)).append("-");
        out.append(d.substr(2, 2));
    } else if (Matches(d, "99-99-9999")) {
        out.append(d.substr(0, 6)).append(d.substr(8, 2));
    } else if (Matches(d, "99-99-99")) {
        out.assign(d);
    }
    return out;
}

std::string_view Text(const std::string& line, const Word& w) {
    return std::string_view(line).substr(w.start, w.end - w.start);
}

// The member path: what follows the word ending at `end`, after at most `blanks` of the
// blanks UnZip puts before it, so a path beginning with blanks keeps them.
std::string_view PathAfter(const std::string& line, size_t end, size_t blanks) {
    size_t i = end;
    while (i < line.size() && i - end < blanks && line[i] == ' ') ++i;
    return std::string_view(line).substr(i);
}

// `text` padded with blanks to `width` (on the left, or after it with `left`), as printf's
// "%9s" and "%-6s" do.
void AppendPadded(std::string& out, std::string_view text, size_t width, bool left = false) {
    const size_t pad = text.size() < width ? width - text.size() : 0;
    if (!left) out.append(pad, ' ');
    out += text;
    if (left) out.append(pad, ' ');
}

// "length yyyy-mm-dd hh:mm   path" (this host) or "length eas acls date hh:mm   path".
std::string RewriteShort(const std::string& line) {
    Word w[5];
    const size_t words = SplitWordsInto(line, w, 5);
    std::string_view length, eas = "0", acls = "0", time;
    std::string date;
    size_t timeEnd = 0;
    if (words >= 3 && AllDigits(Text(line, w[0])) &&
        !(date = ShortDate(Text(line, w[1]))).empty() && Matches(Text(line, w[2]), "99:99")) {
        length = Text(line, w[0]);
        time = Text(line, w[2]);
        timeEnd = w[2].end;
    } else if (words >= 5 && AllDigits(Text(line, w[0])) && AllDigits(Text(line, w[1])) &&
               AllDigits(Text(line, w[2])) && !(date = ShortDate(Text(line, w[3]))).empty() &&
               Matches(Text(line, w[4]), "99:99")) {
        length = Text(line, w[0]);
        eas = Text(line, w[1]);
        acls = Text(line, w[2]);
        time = Text(line, w[4]);
        timeEnd = w[4].end;
    } else {
        return line;
    }
    const std::string_view path = PathAfter(line, timeEnd, 3);
    if (path.empty()) return line;
    std::string out;
    out.reserve(9 + eas.size() + acls.size() + date.size() + time.size() + 7 + path.size());
    AppendPadded(out, length, 9);
    for (const std::string_view word : {eas, acls, std::string_view(date), time}) {
        out += ' ';
        out += word;
    }
    out += "   ";
    out += path;
    return out;
}

// "length method size ratio date hh:mm crc32  path".
std::string RewriteVerbose(const std::string& line) {
    Word w[7];
    if (SplitWordsInto(line, w, 7) < 7) return line;
    const std::string date = ShortDate(Text(line, w[4]));
    if (!AllDigits(Text(line, w[0])) || !AllDigits(Text(line, w[2])) ||
        !IsRatio(Text(line, w[3])) || date.empty() || !Matches(Text(line, w[5]), "99:99") ||
        !Matches(Text(line, w[6]), "xxxxxxxx"))
        return line;
    const std::string_view path = PathAfter(line, w[6].end, 2);
    if (path.empty()) return line;
    // One blank between the CRC-32 and the path: the path begins 13 characters after the
    // colon of the time.
    std::string out;
    out.reserve(48 + path.size());
    AppendPadded(out, Text(line, w[0]), 8);
    out += "  ";
    AppendPadded(out, Text(line, w[1]), 6, true);
    out += ' ';
    AppendPadded(out, Text(line, w[2]), 8);
    out += ' ';
    AppendPadded(out, Text(line, w[3]), 4);
    for (const std::string_view word :
         {std::string_view(date), Text(line, w[5]), Text(line, w[6])}) {
        out += ' ';
        out += word;
    }
    out += ' ';
    out += path;
    return out;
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
