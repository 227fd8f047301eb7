// The program's name and version texts, and the limits every window shares.
#pragma once

#include <QtGlobal>
#include <cstddef>

#include "util/text.h"

namespace state {

using util::Format;
using util::ProgramName;
inline constexpr char VersionText[] = "Ver 1.0";
// The caption of the boxes that end the start; shown translated (context "Program").
inline constexpr char BigOoopsCaption[] = QT_TRANSLATE_NOOP("Program", "Corvane Big Oooops");

// The longest text a user may type into a path field.
inline constexpr size_t kFieldLimit = 259;

}  // namespace state
