// Reading the settings from the profile at start and writing them back at the orderly end.
#pragma once

#include <optional>
#include <string>

#include "state/profile_blocks.h"
#include "state/settings.h"

namespace state {

// What reading the profile found besides the settings: the frame's place record, which the
// window lays over the frame it has.
struct ProfileRead {
    // False when a profile exists but cannot be read (a missing one is a first run).
    bool readable = true;
    std::optional<std::string> place;  // the "Swp" block
    bool frameWords = false;           // "Corvswp" was read into SavedFrameWords
};
ProfileRead LoadSettings(const std::string& profilePath, Settings& settings);
// Writes the settings, and the frame's place when there is a frame. A profile that exists
// but cannot be read is left alone.
void SaveSettings(const std::string& profilePath, const Settings& settings,
                  const std::optional<SavedPlace>& place);

}  // namespace state
