/*
 * Turns settings and window places into fixed-size byte blocks and back. Each decoder first
 * encodes the current or default values into a full block, lays the stored value over it, and
 * reads the fields from the result. Fields beyond the end of a short value therefore come from
 * those values, and bytes past the block's size are ignored. Encoders and decoders must agree on
 * every offset, or profiles already stored are misread.
 */
#include "state/profile_blocks.h"

#include <algorithm>
#include <cstring>

#include "state/settings.h"

namespace state {

namespace {

constexpr size_t kEditorAt = 0;
constexpr size_t kLastFolderAt = kTextField;
constexpr char kNoFolderChosen[] = "?:\\";
constexpr size_t kExtractFolderAt = 2 * kTextField;
constexpr size_t kHistoryAt = 3 * kTextField;
// Three single texts and nine history texts come first, so the options start at 12 * kTextField. A
// longer history would run into them unless the 9 grows too.
constexpr size_t kExtractOptionsAt = kHistoryAt + 9 * kTextField;

// Low byte first whatever the host's order: 0x01020304 is stored as 04 03 02 01. The caller sees
// to it that four bytes fit at `at`.
void PutU32(std::string& block, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) block[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}
uint32_t GetU32(const std::string& block, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(block[at + i])) << (8 * i);
    return v;
}
void PutU16(std::string& block, size_t at, uint16_t v) {
    block[at] = static_cast<char>(v & 0xff);
    block[at + 1] = static_cast<char>(v >> 8);
}
uint16_t GetU16(const std::string& block, size_t at) {
    // Without the uint8_t casts, a byte of 0x80 or more could be sign-extended where char is
    // signed, and spoil the high byte.
    return static_cast<uint16_t>(static_cast<uint8_t>(block[at]) |
                                 (static_cast<uint8_t>(block[at + 1]) << 8));
}

// A text that does not fit its field is written as the empty text: cut, it would name
// another file.
void PutText(std::string& block, size_t at, const std::string& text) {
    // The longest text that fits has kTextField - 1 bytes, which leaves a NUL after it. One with a
    // NUL inside is refused because GetText would stop there.
    if (text.size() >= kTextField || text.find('\0') != std::string::npos) return;
    // No NUL is written, so the field must be zero beforehand; the encoders pass freshly zeroed
    // blocks.
    std::memcpy(&block[at], text.data(), text.size());
}
// Stops after kTextField - 1 bytes at the latest, so a field without a NUL doesn't run into the
// next one.
std::string GetText(const std::string& block, size_t at) {
    const char* p = block.data() + at;
    size_t n = 0;
    while (n < kTextField - 1 && p[n] != '\0') ++n;
    return std::string(p, n);
}

// The value laid over `block` (which holds the current values), up to the block's size.
void Overlay(std::string& block, const std::string& value) {
    std::memcpy(block.data(), value.data(), std::min(block.size(), value.size()));
}

}  // namespace

// Measures y from the opposite screen edge, for the same rectangle. With height 768, y 100 and cy
// 200 it gives 468; flipping again gives 768 - 468 - 200 = 100.
PlaceRecord FlipVertically(const PlaceRecord& r, int screenHeight) {
    return {r.x, screenHeight - r.y - r.cy, r.cx, r.cy};
}

std::string EncodeOptions(const Settings& settings) {
    std::string block(kOptionsBlockSize, '\0');
    PutText(block, kEditorAt, settings.EditorPath);
    PutText(block, kLastFolderAt, settings.LastFolder);
    PutText(block, kExtractFolderAt, settings.ExtractFolder);
    for (size_t i = 0; i < settings.ExtractHistory.size(); ++i)
        PutText(block, kHistoryAt + i * kTextField, settings.ExtractHistory[i]);
    for (size_t i = 0; i < settings.ExtractOptions.size(); ++i)
        PutU32(block, kExtractOptionsAt + 4 * i, static_cast<uint32_t>(settings.ExtractOptions[i]));
    return block;
}

void DecodeOptions(const std::string& value, Settings& settings) {
    // Taken before decoding, since keep() may overwrite LastFolder with the very text that the
    // check below rejects.
    const std::string lastFolder = settings.LastFolder;
    std::string block = EncodeOptions(settings);
    Overlay(block, value);
    // An empty folder or editor field (a text that did not fit) keeps the current value.
    auto keep = [&](std::string& field, size_t at) {
        std::string text = GetText(block, at);
        if (!text.empty()) field = text;
    };
    keep(settings.EditorPath, kEditorAt);
    keep(settings.LastFolder, kLastFolderAt);
    // Earlier versions stored the old "any drive's root" default until an archive was
    // opened; it stands for no folder chosen, so the default stays.
    if (GetText(block, kLastFolderAt) == kNoFolderChosen) settings.LastFolder = lastFolder;
    keep(settings.ExtractFolder, kExtractFolderAt);
    // Unlike the fields above, an empty history entry is taken over as it is, so a stored empty
    // slot clears the current one.
    for (size_t i = 0; i < settings.ExtractHistory.size(); ++i)
        settings.ExtractHistory[i] = GetText(block, kHistoryAt + i * kTextField);
    for (size_t i = 0; i < settings.ExtractOptions.size(); ++i)
        settings.ExtractOptions[i] = static_cast<int32_t>(GetU32(block, kExtractOptionsAt + 4 * i));
}

std::string EncodeColumns(const Settings& settings) {
    std::string block(kColumnBlockSize, '\0');
    for (size_t i = 0; i < settings.ColumnVisible.size(); ++i)
        PutU32(block, 4 * i, settings.ColumnVisible[i] != 0 ? 1 : 0);
    // Offset 32 follows eight column words of 4 bytes each.
    PutU32(block, 32, settings.ListingMode != 0 ? 1 : 0);
    return block;
}

void DecodeColumns(const std::string& value, Settings& settings) {
    std::string block = EncodeColumns(settings);
    Overlay(block, value);
    // Any non-zero word counts as 1, so later code meets only 0 or 1.
    for (size_t i = 0; i < settings.ColumnVisible.size(); ++i)
        settings.ColumnVisible[i] = GetU32(block, 4 * i) != 0 ? 1 : 0;
    settings.ListingMode = GetU32(block, 32) != 0 ? 1 : 0;
}

std::string EncodeSwp(const SavedPlace& swp) {
    std::string block(kSwpSize, '\0');
    PutU32(block, 0, swp.flags);
    // The height comes before the width and y before x; DecodeSwp reads the same order. Negative
    // positions survive the casts: -1 is stored as ff ff ff ff and read back as -1.
    PutU32(block, 4, static_cast<uint32_t>(swp.place.cy));
    PutU32(block, 8, static_cast<uint32_t>(swp.place.cx));
    PutU32(block, 12, static_cast<uint32_t>(swp.place.y));
    PutU32(block, 16, static_cast<uint32_t>(swp.place.x));
    return block;
}

SavedPlace DecodeSwp(const std::string& value, const SavedPlace& defaults) {
    std::string block = EncodeSwp(defaults);
    Overlay(block, value);
    SavedPlace swp;
    swp.flags = GetU32(block, 0);
    swp.place.cy = static_cast<int32_t>(GetU32(block, 4));
    swp.place.cx = static_cast<int32_t>(GetU32(block, 8));
    swp.place.y = static_cast<int32_t>(GetU32(block, 12));
    swp.place.x = static_cast<int32_t>(GetU32(block, 16));
    return swp;
}

std::string EncodeFrameWords(const std::array<uint16_t, 6>& words) {
    std::string block(kFrameWordsSize, '\0');
    for (size_t i = 0; i < words.size(); ++i) PutU16(block, 2 * i, words[i]);
    return block;
}

std::array<uint16_t, 6> DecodeFrameWords(const std::string& value,
                                         const std::array<uint16_t, 6>& defaults) {
    std::string block = EncodeFrameWords(defaults);
    Overlay(block, value);
    std::array<uint16_t, 6> words{};
    // A stored value of 4 bytes sets words 0 and 1; the other four come from `defaults`.
    for (size_t i = 0; i < words.size(); ++i) words[i] = GetU16(block, 2 * i);
    return words;
}

}  // namespace state
