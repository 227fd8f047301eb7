// The status text of the totals line that zipinfo's -Zt run writes.
#pragma once

#include <string>

namespace unzip {

// The status text for a totals line and the program's own file count (pure).
std::string TotalsStatusText(const std::string& line, int entryCount);

}  // namespace unzip
