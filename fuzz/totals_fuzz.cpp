// The list files of the totals and comment runs, read back line by line, and the totals
// line made into the status text. Any file: its lines give back every byte, and the text
// is the status line's form. A totals line as zipinfo writes it: the numbers come back
// grouped.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "fuzz_check.h"
#include "unzip/list_file.h"
#include "unzip/totals.h"

namespace {

std::string g_file;

bool StartsWith(const std::string& s, const std::string& head) {
    return s.compare(0, head.size(), head) == 0;
}

std::string Grouped(std::string digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void AnyFile(const std::string& data, int count) {
    const int fd = open(g_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size()));
    close(fd);
    std::string back;
    bool opened = false;
    const bool read = unzip::ReadListLines(
        g_file,
        [&](const std::string& line) {
            FUZZ_CHECK(line.find('\n') == std::string::npos);
            back += line;
            back += '\n';
            const std::string text = unzip::TotalsStatusText(line, count);
            FUZZ_CHECK(StartsWith(text, "  " + Grouped(std::to_string(count)) + " "));
            FUZZ_CHECK(text.find(" bytes uncompressed, ") != std::string::npos);
            return true;
        },
        [&] { opened = true; });
    FUZZ_CHECK(read && opened);
    // Every byte comes back; only a line feed the last line lacked is added.
    FUZZ_CHECK(back == data || back == data + "\n");
}

void TotalsLine(fuzz::Input& in, int count) {
    std::string files, unpacked, packed;
    for (std::string* digits : {&files, &unpacked, &packed}) {
        const size_t n = 1 + in.Byte() % 25;
        for (size_t i = 0; i < n; ++i) *digits += static_cast<char>('0' + in.Byte() % 10);
    }
    const std::string ratio =
        std::to_string(in.Byte() % 100) + "." + std::to_string(in.Byte() % 10) + "%";
    const std::string line = files + " files, " + unpacked + " bytes uncompressed, " + packed +
                             " bytes compressed:  " + ratio;
    FUZZ_CHECK(unzip::TotalsStatusText(line, count) ==
               "  " + Grouped(std::to_string(count)) + " files, " + Grouped(unpacked) +
                   " bytes uncompressed, " + Grouped(packed) + " bytes compressed:  " + ratio);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_file = fuzz::ScratchFolder() + "/header.lst";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const int count = static_cast<int>(in.Byte() * 4099u);
    AnyFile(in.All(), count);
    TotalsLine(in, count);
    return 0;
}
