// Where a dialog goes when it is centred over its owner and kept on the screen.
#pragma once

#include "desktop/screen.h"

namespace look {

// Rectangles with y counted upwards from the screen's lower edge. The dialog keeps its size
// and is pushed back inside the screen; one taller than the screen keeps its title bar
// reachable at the top, its y below zero.
desktop::Place CenteredPosition(const desktop::Place& owner, const desktop::Place& dialog,
                                int screenWidth, int screenHeight);

}  // namespace look
