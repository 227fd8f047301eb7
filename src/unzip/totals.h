// The status text of the totals line that zipinfo's -Zt run writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace unzip {

// The status text for a totals line and the program's own file count (pure).
std::string TotalsStatusText(const std::string& line, int entryCount);
// The count of entries a totals line begins with; nothing for a line without one (UnZip's
// words about an empty archive).
std::optional<uint64_t> TotalsCount(const std::string& line);

}  // namespace unzip
