// Starts the editor (or the desktop's viewer): detached, never waited for.
#pragma once

#include <string>

namespace unzip {

// `argument` is one argument whatever blanks it holds. Returns 0 when started.
int StartEditor(const std::string& program, const std::string& argument);

}  // namespace unzip
