// The listing parser of both modes, over lines as the line splitter cuts and rewrites them.
// Any output: no crash, and a record's path is the tail of its line. A member line as UnZip
// writes it, with a path taken from the input: the record gives back exactly that path.
#include <string>

#include "fuzz_check.h"
#include "unzip/entry_record.h"
#include "unzip/line_splitter.h"
#include "unzip/listing_parser.h"

namespace {

using unzip::LineDialect;

unzip::EntryRecord Parse(LineDialect dialect, const std::string& line) {
    return dialect == LineDialect::ShortListing ? unzip::ParseMode1Line(line)
                                                : unzip::ParseMode2Line(line);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void CheckRecord(const unzip::EntryRecord& r, const std::string& line) {
    const std::string path = r.MemberPath();
    FUZZ_CHECK(EndsWith(line, path) || EndsWith(line, path + "\r"));
    FUZZ_CHECK(r.pszName.find('/') == std::string::npos);
    FUZZ_CHECK(r.pszFolder.empty() || r.pszFolder.back() == '/');
    FUZZ_CHECK(r.filtered == r.pszName.empty());
}

// Any bytes, handed over in pieces as a pipe would.
void AnyOutput(const std::string& data) {
    const size_t piece = data.empty() ? 1 : 1 + static_cast<unsigned char>(data[0]) % 61;
    for (LineDialect dialect : {LineDialect::ShortListing, LineDialect::VerboseListing}) {
        size_t lines = 0;
        unzip::LineSplitter splitter(dialect, [&](std::string&& line) {
            ++lines;
            CheckRecord(Parse(dialect, line), line);
        });
        for (size_t at = 0; at < data.size(); at += piece)
            splitter.Add(data.data() + at, std::min(piece, data.size() - at));
        splitter.Finish();
        FUZZ_CHECK(lines <= data.size() + 1);
    }
}

std::string Padded(const std::string& text, size_t width, bool left = false) {
    const std::string pad(text.size() < width ? width - text.size() : 0, ' ');
    return left ? text + pad : pad + text;
}

std::string Two(unsigned v) {
    return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
}

std::string Digits(fuzz::Input& in, size_t most) {
    const size_t n = 1 + in.Byte() % most;
    std::string out;
    for (size_t i = 0; i < n; ++i) out += static_cast<char>('0' + in.Byte() % 10);
    return out;
}

// One member line in this UnZip's own layout ("-lqq" or "-lvqq"), then through the splitter.
void MemberLine(fuzz::Input& in) {
    const unsigned shape = in.Byte();
    const LineDialect dialect = shape & 1 ? LineDialect::VerboseListing : LineDialect::ShortListing;
    const unsigned year = 1980 + in.Byte() % 120, month = 1 + in.Byte() % 12,
                   day = 1 + in.Byte() % 31, hour = in.Byte() % 24, minute = in.Byte() % 60;
    std::string date;
    switch (shape >> 1 & 3) {
        case 0:
            date = std::to_string(year) + "-" + Two(month) + "-" + Two(day);
            break;
        case 1:
            date = Two(month) + "-" + Two(day) + "-" + std::to_string(year);
            break;
        default:
            date = Two(month) + "-" + Two(day) + "-" + Two(year % 100);
    }
    const std::string time = Two(hour) + ":" + Two(minute);
    const std::string length = Digits(in, 12);
    std::string line;
    if (dialect == LineDialect::ShortListing) {
        line = Padded(length, 9) + "  " + date + " " + time + "   ";
    } else {
        static const char* const kMethods[] = {"Stored", "Defl:N", "Defl:X", "Defl:F",
                                               "Shrunk", "BZip2",  "Unk:099"};
        const std::string method = kMethods[in.Byte() % 7];
        const std::string size = Digits(in, 12);
        std::string ratio = std::to_string(in.Byte() % 101) + "%";
        if (in.Byte() & 1) ratio = "-" + ratio;
        static const char kHex[] = "0123456789abcdef";
        std::string crc;
        for (int i = 0; i < 8; ++i) crc += kHex[in.Byte() % 16];
        line = Padded(length, 8) + "  " + Padded(method, 6, true) + " " + Padded(size, 8) + " " +
               Padded(ratio, 4) + " " + date + " " + time + " " + crc + "  ";
    }
    // UnZip prints a line feed of a name as "^J", and a name's CR as "^M".
    const std::string path = in.Rest();
    if (path.empty() || path.find('\n') != std::string::npos || path.back() == '\r') return;
    line += path;

    int records = 0;
    unzip::LineSplitter splitter(dialect, [&](std::string&& rewritten) {
        ++records;
        const unzip::EntryRecord r = Parse(dialect, rewritten);
        CheckRecord(r, rewritten);
        FUZZ_CHECK(r.MemberPath() == path);
        FUZZ_CHECK(r.pszTime == time);
        FUZZ_CHECK(r.pszDate == Two(month) + "-" + Two(day) + "-" + Two(year % 100));
    });
    splitter.Add(line.data(), line.size());
    splitter.Add("\n", 1);
    splitter.Finish();
    FUZZ_CHECK(records == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    AnyOutput(in.All());
    MemberLine(in);
    return 0;
}
