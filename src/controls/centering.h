// Where a dialog goes when it is centred over its owner and kept on the screen.
#pragma once

#include "platform/screen.h"

namespace controls {

// `owner` and `dialog` in the program's lower-left coordinates; the result keeps the
// dialog's size. Left and lower edges are clamped at 0; a dialog crossing the right or
// upper edge is moved back to touch it. A dialog taller than the screen keeps its top at
// the top of the screen and so gets a negative y.
platform::Place CenteredPosition(const platform::Place& owner, const platform::Place& dialog,
                                 int screenWidth, int screenHeight);

}  // namespace controls
