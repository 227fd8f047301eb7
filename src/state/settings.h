// The settings profile: read once at start, written once at the orderly end.
#pragma once

#include <string>

namespace state {

// $XDG_CONFIG_HOME/corvane/corvane.ini (default ~/.config/corvane/corvane.ini).
std::string ProfilePathForUser();
// False when a profile exists but cannot be read (a missing one is a first run).
bool LoadSettings();
void SaveSettings();

}  // namespace state
