// The program's name and version texts, and the limits every window shares.
#pragma once

#include <cstddef>

#include "util/text.h"

namespace state {

using util::Format;
using util::ProgramName;
inline constexpr char VersionText[] = "Ver 1.0";
inline constexpr char BigOoopsCaption[] = "Corvane Big Oooops";

// The longest text a user may type into a path field.
inline constexpr size_t kFieldLimit = 259;

}  // namespace state
