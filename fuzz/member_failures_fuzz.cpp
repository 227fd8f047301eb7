// UnZip's lines about members it refuses or fails. Any lines: no crash, a failure names a
// member, and its text names it too (overlapping members, a failure of the whole archive,
// aside). A "skipping:" line as UnZip pads it: the member comes back whole, and a damaged
// member's extraction line loses only its CRC tail.
#include <string>

#include "fuzz_check.h"
#include "unzip/extract_lines.h"
#include "unzip/line_splitter.h"
#include "unzip/member_failures.h"

namespace {

void AnyLines(const std::string& data) {
    unzip::FailureReader reader;
    std::string current;
    unzip::LineSplitter splitter([&](std::string_view line) {
        if (const auto member = unzip::ParseExtractLine(line)) {
            current = member->name;
            return;
        }
        if (const auto failure = reader.Line(line, current)) {
            // Overlapping members stop the whole archive: that text names no member.
            if (failure->kind == unzip::FailureKind::Overlapped) return;
            FUZZ_CHECK(!failure->member.empty());
            // (A NUL would end the name in the C-formatted text; UnZip prints none.)
            if (failure->member.find('\0') == std::string::npos)
                FUZZ_CHECK(unzip::FailureText(*failure).find(failure->member) != std::string::npos);
        }
    });
    splitter.Add(data.data(), data.size());
    splitter.Finish();
}

void Skipping(fuzz::Input& in) {
    const unsigned padding = 2 + in.Byte() % 8;
    std::string name = in.Rest();
    // Blanks around a name cannot be told from UnZip's own padding.
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    if (name.empty() || name.find('\n') != std::string::npos) return;
    unzip::FailureReader reader;
    const auto f =
        reader.Line("skipping: " + name + std::string(padding, ' ') + "incorrect password", "");
    FUZZ_CHECK(f.has_value());
    FUZZ_CHECK(f->member == name);
    FUZZ_CHECK(f->kind == unzip::FailureKind::WrongPassword);
    // " extracting: NAME   bad CRC 1234abcd  (should be 5678ef90)"
    std::string cut = name;
    if (unzip::CutBadCrcTail(cut)) return;  // a name that itself ends like a CRC report
    const auto damaged =
        unzip::ParseExtractLine(" extracting: " + name + std::string(padding, ' ') +
                                "bad CRC 1234abcd  (should be 5678ef90)");
    FUZZ_CHECK(damaged.has_value());
    FUZZ_CHECK(damaged->badCrc);
    FUZZ_CHECK(damaged->name == name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    AnyLines(in.All());
    Skipping(in);
    return 0;
}
