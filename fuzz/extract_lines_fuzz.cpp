// UnZip's per-member lines while it extracts. Any line: no crash, and a name found is a
// piece of the line. A member line as UnZip writes it: the name comes back whole.
#include <string>

#include "fuzz_check.h"
#include "unzip/extract_lines.h"
#include "unzip/line_splitter.h"
#include "unzip/member_failures.h"

namespace {

constexpr const char* kVerbs[] = {"inflating",   "extracting", "linking",   "exploding",
                                  "unshrinking", "unreducing", "expanding", "bunzipping",
                                  "creating",    "unimploding"};

void AnyLines(const std::string& data) {
    unzip::LineSplitter splitter([](std::string_view line) {
        FUZZ_CHECK(line.find('\n') == std::string_view::npos);
        if (const auto member = unzip::ParseExtractLine(line)) {
            FUZZ_CHECK(!member->name.empty());
            FUZZ_CHECK(member->name.back() != ' ');
            FUZZ_CHECK(line.find(member->name) != std::string_view::npos);
        }
    });
    splitter.Add(data.data(), data.size());
    splitter.Finish();
}

// "  inflating: NAME   " and "    linking: NAME  -> TARGET", as UnZip pads them.
void MemberLine(fuzz::Input& in) {
    const std::string verb = kVerbs[in.Byte() % 10];
    const size_t padding = in.Byte() % 8;
    const std::string target = verb == "linking" ? in.Piece(64, '\0') : std::string();
    std::string name = in.Rest();
    // A line feed ends UnZip's line; the padding blanks cannot be told from a name's own.
    if (name.find('\n') != std::string::npos) return;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty()) return;
    // A name that ends like UnZip's report of a bad CRC cannot be told from one.
    if (std::string cut = name; unzip::CutBadCrcTail(cut)) return;
    // A target holding " -> " (even with the blank before it) cannot be told from the name.
    if (target.find('\n') != std::string::npos ||
        (" " + target).find(" -> ") != std::string::npos ||
        (!target.empty() && target.back() == ' '))
        return;
    std::string line = std::string(11 - std::min<size_t>(11, verb.size()), ' ') + verb + ": " +
                       name + std::string(padding, ' ');
    if (verb == "linking") line += " -> " + target;
    const auto member = unzip::ParseExtractLine(line);
    FUZZ_CHECK(member.has_value());
    FUZZ_CHECK(member->name == name);
    FUZZ_CHECK(member->folder == (verb == "creating"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    AnyLines(in.All());
    MemberLine(in);
    return 0;
}
