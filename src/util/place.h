// A window's rectangle in the program's coordinates: origin at the lower-left corner of the
// screen, y growing upwards.
#pragma once

namespace util {

struct Place {
    int x = 0, y = 0, cx = 0, cy = 0;  // lower-left corner and size
};

}  // namespace util
