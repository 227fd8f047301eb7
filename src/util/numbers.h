// Counts and byte sizes with a comma between groups of three digits.
#pragma once

#include <cstdint>
#include <string>

namespace util {

// Inserts commas before the last 3, 6, 9, ... characters, never in front of the first.
std::string& GroupDigits(std::string& text);
std::string FormatCount(uint32_t value);
// Any 64-bit size, as in 4,294,967,296.
std::string GroupedNumber(uint64_t value);

}  // namespace util
