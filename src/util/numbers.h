// Counts and byte sizes with their digits grouped as the user's locale groups them: German
// 1.234.567, French 1 234 567 with a narrow no-break space. English, the C locale and a
// program that has chosen no locale keep a comma between groups of three digits.
#pragma once

#include <cstdint>
#include <string>

class QLocale;

namespace util {

// Chooses the grouping of every later number: its separator, the sizes of its groups and
// the fewest digits a number has before it is grouped (Spanish 1000 but 10.000). Called at
// start, before any job runs; the cells and the jobs then read it on any thread.
void UseNumberLocale(const QLocale& locale);

// Inserts the separator between the groups of `text`'s characters, counted from the right.
std::string& GroupDigits(std::string& text);
std::string FormatCount(uint32_t value);
// Any 64-bit size, as in 4,294,967,296.
std::string GroupedNumber(uint64_t value);

}  // namespace util
