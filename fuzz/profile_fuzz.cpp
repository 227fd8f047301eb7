// The settings profile: its text form and the byte blocks of its data keys. Any file: no
// crash, and what is written from it reads back as the same groups and keys. The keys the
// program writes, with any values: the writer's output reads back equal. Any stored block:
// decoded and encoded again, it decodes to the same settings.
#include <string>

#include "fuzz_check.h"
#include "state/profile_blocks.h"
#include "state/profile_file.h"
#include "state/settings.h"

namespace {

using state::ProfileFile;

constexpr char kGroup[] = "Corvane";

void SameGroups(const ProfileFile& a, const ProfileFile& b) {
    FUZZ_CHECK(a.Groups().size() == b.Groups().size());
    for (size_t g = 0; g < a.Groups().size(); ++g) {
        FUZZ_CHECK(a.Groups()[g].name == b.Groups()[g].name);
        FUZZ_CHECK(a.Groups()[g].entries == b.Groups()[g].entries);
    }
}

// As the settings are saved: the old profile read, the program's keys set, written.
void SaveOver(const ProfileFile& old, fuzz::Input& in) {
    ProfileFile profile = old;
    std::string texts[9];
    for (int i = 0; i < 9; ++i) {
        texts[i] = in.Piece(300, static_cast<char>(0xff));
        profile.SetText(kGroup, std::to_string(i), texts[i]);
    }
    const char* const blockKeys[] = {"Options", "ColVis", "Swp", "Corvswp"};
    std::string blocks[4];
    for (int i = 0; i < 4; ++i) {
        blocks[i] = in.Piece(i == 0 ? 4000 : 40, static_cast<char>(0xfe));
        profile.SetBytes(kGroup, blockKeys[i], blocks[i]);
    }
    const ProfileFile back = ProfileFile::Parse(profile.Serialize());
    for (int i = 0; i < 9; ++i) FUZZ_CHECK(back.Text(kGroup, std::to_string(i)) == texts[i]);
    for (int i = 0; i < 4; ++i) FUZZ_CHECK(back.Bytes(kGroup, blockKeys[i]) == blocks[i]);
    SameGroups(back, profile);
}

void Blocks(const std::string& value) {
    state::Settings a;
    state::DecodeOptions(value, a);
    state::DecodeColumns(value, a);
    const std::string options = state::EncodeOptions(a), columns = state::EncodeColumns(a);
    FUZZ_CHECK(options.size() == state::kOptionsBlockSize);
    FUZZ_CHECK(columns.size() == state::kColumnBlockSize);
    state::Settings b;
    state::DecodeOptions(options, b);
    state::DecodeColumns(columns, b);
    FUZZ_CHECK(state::EncodeOptions(b) == options);
    FUZZ_CHECK(state::EncodeColumns(b) == columns);
    FUZZ_CHECK(a.EditorPath == b.EditorPath && a.LastFolder == b.LastFolder &&
               a.ExtractFolder == b.ExtractFolder && a.ExtractHistory == b.ExtractHistory);

    const state::SavedPlace swp = state::DecodeSwp(value, {});
    const state::SavedPlace again = state::DecodeSwp(state::EncodeSwp(swp), {});
    FUZZ_CHECK(again.flags == swp.flags && again.place.x == swp.place.x &&
               again.place.y == swp.place.y && again.place.cx == swp.place.cx &&
               again.place.cy == swp.place.cy);
    const auto words = state::DecodeFrameWords(value, {});
    FUZZ_CHECK(state::DecodeFrameWords(state::EncodeFrameWords(words), {}) == words);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const ProfileFile read = ProfileFile::Parse(in.All());
    const std::string written = read.Serialize();
    const ProfileFile again = ProfileFile::Parse(written);
    SameGroups(read, again);
    FUZZ_CHECK(again.Serialize() == written);
    // A stored value that reads as a text or as bytes is written back as the same.
    for (const auto& group : read.Groups())
        for (const auto& [key, value] : group.entries) {
            if (auto text = read.Text(group.name, key))
                FUZZ_CHECK(state::UnescapeText(state::EscapeText(*text)) == *text);
            if (auto bytes = read.Bytes(group.name, key))
                FUZZ_CHECK(state::DecodeBytes(state::EncodeBytes(*bytes)) == *bytes);
        }
    SaveOver(read, in);
    Blocks(in.All());
    return 0;
}
