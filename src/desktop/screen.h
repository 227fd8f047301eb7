// Window places in the program's coordinates: origin at the lower-left corner of the
// screen, y growing upwards. Converted here, at the platform boundary.
#pragma once

#include "util/place.h"

class QWidget;

namespace desktop {

using Place = util::Place;

int ScreenWidth();
int ScreenHeight();
// The height of a menu bar in the current style.
int MenuBarHeight();

// Moves and sizes a top-level window (frame geometry).
void SetWindowPlace(QWidget* window, const Place& place);
Place WindowPlace(QWidget* window);

}  // namespace desktop
