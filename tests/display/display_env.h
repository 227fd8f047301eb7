// What the display tests' main found: empty when the private display runs, else why not.
#pragma once

#include <string>

namespace ts {
extern std::string DisplayUnavailable;
}
