// Window places on the screen, in Qt's coordinates: from the upper-left corner, y growing
// downwards.
#pragma once

class QWidget;

namespace desktop {

struct Place {
    int x = 0, y = 0, cx = 0, cy = 0;  // upper-left corner and size
};

int ScreenWidth();
int ScreenHeight();
// The height of a menu bar in the current style.
int MenuBarHeight();

// True where the window system places top-level windows itself and tells nobody where
// (a Wayland compositor): a window's position read there means nothing.
bool CompositorPlacesWindows();

// Moves and sizes a top-level window (frame geometry).
void SetWindowPlace(QWidget* window, const Place& place);
Place WindowPlace(QWidget* window);

}  // namespace desktop
