// The program's name and printf-style formatting for the texts it shows.
#pragma once

#include <string>

namespace util {

inline constexpr char ProgramName[] = "Corvane";

// printf-style formatting into a std::string, whatever the length.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace util
