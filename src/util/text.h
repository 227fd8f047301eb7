// The program's name and printf-style formatting for the texts it shows.
#pragma once

#include <string>
#include <string_view>

namespace util {

inline constexpr char ProgramName[] = "Corvane";

// printf-style formatting into a std::string, whatever the length.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// `text` without the blanks at its start (and, unless `leftOnly`, at its end).
inline std::string_view TrimBlanks(std::string_view text, bool leftOnly = false) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!leftOnly && !text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace util
