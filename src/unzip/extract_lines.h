// UnZip's per-member lines while it extracts ("  inflating: docs/a.txt", " extracting: b",
// "    linking: l  -> target"): the name of the member being written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace unzip {

struct ExtractedLine {
    std::string name;     // as UnZip printed it, padding removed
    bool folder = false;  // a "creating:" line
    bool badCrc = false;  // UnZip wrote it, and its data did not match their CRC
};

// Nothing for every other line (the archive's name, warnings, errors, deferred links).
std::optional<ExtractedLine> ParseExtractLine(std::string_view line);

}  // namespace unzip
