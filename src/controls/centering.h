// Where a dialog goes when it is centred over its owner and kept on the screen.
#pragma once

#include "platform/screen.h"

namespace controls {

// Rectangles with y counted upwards from the screen's lower edge. The dialog keeps its size
// and is pushed back inside the screen; one taller than the screen keeps its title bar
// reachable at the top, its y below zero.
platform::Place CenteredPosition(const platform::Place& owner, const platform::Place& dialog,
                                 int screenWidth, int screenHeight);

}  // namespace controls
