// The byte layouts of the profile's data keys "Options", "ColVis", "Swp" and "Corvswp".
// Little-endian numbers; text fields are NUL-terminated in fixed 260-byte fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace state {

struct Settings;

inline constexpr size_t kTextField = 260;
inline constexpr size_t kOptionsBlockSize = 3 * kTextField + 9 * kTextField + 5 * 4;  // 3140
inline constexpr size_t kColumnBlockSize = 9 * 4;                                     // 36
inline constexpr size_t kSwpSize = 9 * 4;                                             // 36
inline constexpr size_t kFrameWordsSize = 6 * 2;                                      // 12

// The frame window's position record as saved under "Swp".
inline constexpr uint32_t kSwpMinimize = 0x0400;
inline constexpr uint32_t kSwpMaximize = 0x0800;
// A rectangle as the profile keeps it: the lower-left corner (y counted upwards from the
// screen's lower edge) and the size.
struct PlaceRecord {
    int32_t x = 0, y = 0, cx = 0, cy = 0;
};
struct SavedPlace {
    uint32_t flags = 0;
    PlaceRecord place;
};
// The window system measures y downwards from the screen's upper edge: the one conversion
// between its rectangles and the profile's, either way (it is its own inverse).
PlaceRecord FlipVertically(const PlaceRecord& r, int screenHeight);

// EditorPath, LastFolder, ExtractFolder, ExtractHistory and ExtractOptions of `settings`.
std::string EncodeOptions(const Settings& settings);
// Lays `value` over the block of `settings`' current values: a shorter value changes only
// the fields it covers, a longer one is read up to the block's size.
void DecodeOptions(const std::string& value, Settings& settings);

// ColumnVisible and ListingMode, each written as 1 or 0; any non-zero value reads as set.
std::string EncodeColumns(const Settings& settings);
void DecodeColumns(const std::string& value, Settings& settings);

std::string EncodeSwp(const SavedPlace& swp);
SavedPlace DecodeSwp(const std::string& value, const SavedPlace& defaults);

std::string EncodeFrameWords(const std::array<uint16_t, 6>& words);
std::array<uint16_t, 6> DecodeFrameWords(const std::string& value,
                                         const std::array<uint16_t, 6>& defaults);

}  // namespace state
