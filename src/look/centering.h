// Where a dialog goes when it is centred over its owner and kept on the screen.
#pragma once

#include "desktop/screen.h"

namespace look {

// The dialog keeps its size and is pushed back inside the screen; one taller than the screen
// keeps its title bar reachable at the top edge, its lower part off the screen.
desktop::Place CenteredPosition(const desktop::Place& owner, const desktop::Place& dialog,
                                int screenWidth, int screenHeight);

}  // namespace look
