#include "unzip/extract_lines.h"

#include <array>
#include <string_view>

#include "unzip/member_failures.h"

namespace unzip {

namespace {
// The verbs of this UnZip's member lines, one per compression method, and "creating".
constexpr std::array<std::string_view, 10> kVerbs = {
    "inflating",  "extracting", "linking",    "exploding", "unshrinking",
    "unreducing", "expanding",  "bunzipping", "creating",  "unimploding"};
}  // namespace

std::optional<ExtractedLine> ParseExtractLine(std::string_view line) {
    size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    const size_t colon = line.find(": ", start);
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view verb(line.data() + start, colon - start);
    bool known = false;
    for (std::string_view v : kVerbs) known = known || v == verb;
    if (!known) return std::nullopt;
    ExtractedLine out;
    out.folder = verb == "creating";
    std::string name(line.substr(colon + 2));
    if (verb == "linking") {
        const size_t arrow = name.rfind(" -> ");
        if (arrow != std::string::npos) name.erase(arrow);
    }
    // UnZip pads the name to a column with blanks; a damaged member's line goes on with
    // its CRCs.
    out.badCrc = !out.folder && CutBadCrcTail(name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty()) return std::nullopt;
    out.name = std::move(name);
    return out;
}

}  // namespace unzip
