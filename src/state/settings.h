// The settings: what the profile keeps from one run to the next. The start-up owns them,
// reads them once at start and writes them once at the orderly end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/code_page_profile.h"

namespace state {

// The recall list holds the last nine archives listed.
inline constexpr size_t kRecallSize = 9;

enum ExtractOption { kSelectedFiles = 0, kAllFiles, kOverwrite, kFolderNames, kCheckOut };

struct Settings {
    // The recall entries, item 0 the most recent; at most nine.
    std::vector<std::string> RecallList;
    std::string EditorPath = "xdg-open";
    std::string LastFolder;     // the home folder until an archive is opened (DefaultSettings)
    std::string ExtractFolder;  // the home folder until one is chosen (DefaultSettings)
    std::array<std::string, 9> ExtractHistory{};
    std::array<int32_t, 5> ExtractOptions{0, 1, 0, 1, 0};
    std::array<int32_t, 8> ColumnVisible{1, 1, 1, 1, 1, 1, 1, 1};
    int32_t ListingMode = 1;
    // The frame's restore rectangle as the profile keeps it.
    std::array<uint16_t, 6> SavedFrameWords{};
    // The code page chosen for an archive of the recall list (the default is not kept).
    CodePageChoices CodePages;
};

// The settings of a first run.
Settings DefaultSettings();

// Puts `path` on top of the recall list (every equal entry goes first), at most nine.
void PutOnRecall(std::vector<std::string>& list, const std::string& path);

// $XDG_CONFIG_HOME/corvane/corvane.ini (default ~/.config/corvane/corvane.ini).
std::string ProfilePathForUser();

}  // namespace state
