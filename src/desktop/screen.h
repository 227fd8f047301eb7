// Window places in the program's coordinates: origin at the lower-left corner of the
// screen, y growing upwards. Converted here, at the platform boundary.
#pragma once

class QWidget;

namespace desktop {

struct Place {
    int x = 0, y = 0, cx = 0, cy = 0;  // lower-left corner and size
};

int ScreenWidth();
int ScreenHeight();
// The height of a menu bar in the current style.
int MenuBarHeight();

// Moves and sizes a top-level window (frame geometry).
void SetWindowPlace(QWidget* window, const Place& place);
Place WindowPlace(QWidget* window);

}  // namespace desktop
