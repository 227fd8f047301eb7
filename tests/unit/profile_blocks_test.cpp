/*
 * Pins the byte layout of the settings blocks kept in the profile and the text form of the file
 * that holds them. Settings are encoded, single fields are read back at fixed offsets with small
 * helpers that do not use the code under test, and the block is then decoded into another object.
 * Decoding fills an object that already has values, so whatever a short or unusable block does not
 * supply keeps what was there. The ProfileFile tests cover escaping, hex values, unreadable lines
 * and the merging of repeated groups.
 */
#include "state/profile_blocks.h"

#include <gtest/gtest.h>

#include "state/profile_file.h"
#include "state/program.h"
#include "state/settings.h"

using state::Settings;

namespace {

// Reads four bytes, lowest first. Each goes through uint8_t before widening, since a signed char
// such as 0xfc would otherwise spread ones over the higher bytes. The caller makes sure that at +
// 3 lies inside the block.
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
    return v;
}
// Reads the text from an offset up to its first NUL, as a fixed-size text field is read; bytes
// after that NUL are not looked at.
std::string Field(const std::string& b, size_t at) {
    return std::string(b.c_str() + at);
}
// The reverse of U32: 0x0800 becomes the bytes 00 08 00 00.
std::string LE32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

// Gives the fields values that differ from the defaults, so that a field the decoder skips shows
// up in a round trip. The extract options, for example, are the exact reverse of the default 0, 1,
// 0, 1, 0.
Settings Filled() {
    Settings a;
    a.EditorPath = "/usr/bin/kate";
    a.LastFolder = "/home/u/zips/";
    a.ExtractFolder = "/home/u/out";
    for (size_t i = 0; i < 9; ++i) a.ExtractHistory[i] = "/h/" + std::to_string(i);
    a.ExtractOptions = {1, 0, 1, 0, 1};
    a.ColumnVisible = {1, 0, 1, 0, 0, 1, 0, 1};
    a.ListingMode = 0;
    return a;
}

}  // namespace

TEST(ProfileBlocks, OptionsLayoutHasEveryFieldAtItsOffset) {
    const Settings a = Filled();
    const std::string b = state::EncodeOptions(a);
    // Twelve texts of 260 bytes make 3120, and five 4-byte options bring it to 3140.
    ASSERT_EQ(b.size(), 3140u);
    EXPECT_EQ(Field(b, 0), "/usr/bin/kate");
    EXPECT_EQ(Field(b, 260), "/home/u/zips/");
    EXPECT_EQ(Field(b, 520), "/home/u/out");
    // The history follows the three single paths: entry 0 starts at 780, entry 8 at 2860, and that
    // one ends at 3120 where the options begin.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(Field(b, 780 + 260 * i), "/h/" + std::to_string(i));
    const uint32_t want[5] = {1, 0, 1, 0, 1};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(U32(b, 3120 + 4 * i), want[i]) << i;

    Settings back;
    state::DecodeOptions(b, back);
    EXPECT_EQ(back.EditorPath, a.EditorPath);
    EXPECT_EQ(back.LastFolder, a.LastFolder);
    EXPECT_EQ(back.ExtractFolder, a.ExtractFolder);
    EXPECT_EQ(back.ExtractHistory, a.ExtractHistory);
    EXPECT_EQ(back.ExtractOptions, a.ExtractOptions);
}

TEST(ProfileBlocks, ColumnsSwpAndFrameWordsLayouts) {
    Settings a = Filled();
    a.ColumnVisible[1] = 7;  // any non-zero value is written as 1
    const std::string c = state::EncodeColumns(a);
    ASSERT_EQ(c.size(), 36u);
    // Eight columns, then the listing mode as the ninth word.
    const uint32_t cols[9] = {1, 1, 1, 0, 0, 1, 0, 1, 0};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(U32(c, 4 * i), cols[i]) << i;

    // The block holds flags, cy, cx, y and x in that order, unlike the order in the struct,
    // followed by four zero words. A negative x is stored in two's complement, so -4 reads as
    // 0xfffffffc.
    state::SavedPlace swp{0x0800 | 0x0400, {-4, 30, 800, 600}};
    const std::string s = state::EncodeSwp(swp);
    ASSERT_EQ(s.size(), 36u);
    EXPECT_EQ(U32(s, 0), 0x0c00u);
    EXPECT_EQ(U32(s, 4), 600u);
    EXPECT_EQ(U32(s, 8), 800u);
    EXPECT_EQ(U32(s, 12), 30u);
    EXPECT_EQ(U32(s, 16), 0xfffffffcu);
    for (size_t at = 20; at < 36; at += 4) EXPECT_EQ(U32(s, at), 0u);
    // The fallback is all zero, so the values checked below must come from the block.
    const state::SavedPlace back = state::DecodeSwp(s, {});
    EXPECT_EQ(back.flags, 0x0c00u);
    EXPECT_EQ(back.place.x, -4);
    EXPECT_EQ(back.place.y, 30);
    EXPECT_EQ(back.place.cx, 800);
    EXPECT_EQ(back.place.cy, 600);

    const std::array<uint16_t, 6> words{0x0102, 20, 640, 0xfffe, 5, 6};
    const std::string w = state::EncodeFrameWords(words);
    // The explicit length 12 is needed because the literal contains NULs. Each word has its low
    // byte first: 640 is 0x0280 and becomes 80 02.
    EXPECT_EQ(w, std::string("\x02\x01\x14\x00\x80\x02\xfe\xff\x05\x00\x06\x00", 12));
    EXPECT_EQ(state::DecodeFrameWords(w, {}), words);
}

TEST(ProfileBlocks, NonZeroColumnValuesReadAsSet) {
    // 0x100 has a zero low byte, so the whole word must be tested, not its first byte. The ninth
    // value, 5, sets the listing mode to 1.
    std::string c;
    for (uint32_t v : {0u, 2u, 0xffffffffu, 0u, 1u, 0u, 0x100u, 0u, 5u}) c += LE32(v);
    Settings a;
    state::DecodeColumns(c, a);
    EXPECT_EQ(a.ColumnVisible, (std::array<int32_t, 8>{0, 1, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(a.ListingMode, 1);
}

TEST(ProfileBlocks, ShorterValuesFillOnlyTheStartLongerOnesAreCut) {
    // 600 bytes: EditorPath and LastFolder whole, ExtractFolder's text with its NUL.
    std::string v = state::EncodeOptions(Filled()).substr(0, 600);
    Settings a;
    a.ExtractFolder = "/default/out";
    state::DecodeOptions(v, a);
    EXPECT_EQ(a.EditorPath, "/usr/bin/kate");
    EXPECT_EQ(a.LastFolder, "/home/u/zips/");
    EXPECT_EQ(a.ExtractFolder, "/home/u/out");
    // The history starts at byte 780, beyond the 600 given, so it and the options after it keep
    // their defaults.
    EXPECT_EQ(a.ExtractHistory, Settings{}.ExtractHistory);
    EXPECT_EQ(a.ExtractOptions, (std::array<int32_t, 5>{0, 1, 0, 1, 0}));

    // Half of the columns, then a block with surplus bytes.
    Settings b;
    // Two words reach the first two columns; the other six and the listing mode stay at 1.
    state::DecodeColumns(LE32(0) + LE32(0), b);
    EXPECT_EQ(b.ColumnVisible, (std::array<int32_t, 8>{0, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(b.ListingMode, 1);
    std::string longer;
    for (int i = 0; i < 9; ++i) longer += LE32(0);
    // The nine zero words are the whole block. The tenth word and the text behind it must not
    // reach any field.
    longer += LE32(1) + "tail";
    state::DecodeColumns(longer, b);
    EXPECT_EQ(b.ColumnVisible, (std::array<int32_t, 8>{}));
    EXPECT_EQ(b.ListingMode, 0);

    // Only the flags and cy of a place: the rest keeps the defaults.
    const state::SavedPlace swp = state::DecodeSwp(LE32(0x0800) + LE32(333), {0, {1, 2, 3, 4}});
    // Eight bytes cover the first two words, and cy is the second of them. The fallback supplies x
    // 1 and cx 3.
    EXPECT_EQ(swp.flags, 0x0800u);
    EXPECT_EQ(swp.place.cy, 333);
    EXPECT_EQ(swp.place.cx, 3);
    EXPECT_EQ(swp.place.x, 1);
    EXPECT_EQ(state::DecodeFrameWords(std::string("\x09\x00", 2), {1, 2, 3, 4, 5, 6}),
              (std::array<uint16_t, 6>{9, 2, 3, 4, 5, 6}));
}

TEST(ProfileBlocks, TextsThatDoNotFitAreNeverCut) {
    Settings a = Filled();
    a.LastFolder = "/" + std::string(259, 'd');  // 260 characters: no room for the NUL
    a.ExtractHistory[2] = "/" + std::string(300, 'h');
    const std::string b = state::EncodeOptions(a);
    EXPECT_EQ(Field(b, 260), "");
    EXPECT_EQ(Field(b, 780 + 2 * 260), "");
    Settings back;
    // A text that is too long is stored as an empty field. For LastFolder an empty field leaves
    // the value already there, while a history entry does become empty.
    back.LastFolder = "?:\\";
    state::DecodeOptions(b, back);
    EXPECT_EQ(back.LastFolder, "?:\\");
    EXPECT_EQ(back.ExtractHistory[2], "");
    // A field without its NUL reads as its first 259 bytes and never runs into the next.
    std::string raw = b;
    std::fill(raw.begin(), raw.begin() + 260, 'e');
    state::DecodeOptions(raw, back);
    EXPECT_EQ(back.EditorPath, std::string(259, 'e'));
}

TEST(ProfileFile, TextsAndBytesSurviveTheTextForm) {
    // These hold what the text form could confuse with its own syntax: blanks at the ends,
    // backslashes, line breaks, '=', ';', '#' and brackets, besides bytes that are not UTF-8 and
    // an empty text.
    const std::string texts[] = {
        "/a b/c.zip",     " lead and trail ", "back\\slash",   "line\nfeed\r",
        "\xe4\xf6 bytes", "semi;colon=eq#",   "[not a group]", ""};
    std::string bytes(256, '\0');
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<char>(i);
    state::ProfileFile f;
    for (size_t i = 0; i < std::size(texts); ++i) f.SetText("Corvane", std::to_string(i), texts[i]);
    f.SetBytes("Corvane", "Options", bytes);
    f.SetText("Other", "k", "v");
    const state::ProfileFile g = state::ProfileFile::Parse(f.Serialize());
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(g.Text("Corvane", std::to_string(i)), texts[i]) << i;
    EXPECT_EQ(g.Bytes("Corvane", "Options"), bytes);
    EXPECT_EQ(g.Text("Other", "k"), "v");
}

TEST(ProfileFile, UnreadableValuesAreMissing) {
    // The hex values fail on a digit outside the hex range, an odd number of digits and a missing
    // "hex:" prefix. The texts fail on an unknown escape and on \x with one digit. A bad line
    // costs only its own key, and the last line counts without a line feed.
    const state::ProfileFile f = state::ProfileFile::Parse(
        "garbage line\n\x01\x02\n[Corvane]\nOptions=hex:0g\nColVis=hex:123\nSwp=plain text\n"
        "Corvswp=hex:\n0=bad\\escape\n1=\\x4\n2=fine\n[Other]\nSwp=hex:00");
    EXPECT_FALSE(f.Bytes("Corvane", "Options"));
    EXPECT_FALSE(f.Bytes("Corvane", "ColVis"));
    EXPECT_FALSE(f.Bytes("Corvane", "Swp"));
    // "hex:" with nothing after it is a present, empty value, not a missing one.
    EXPECT_EQ(f.Bytes("Corvane", "Corvswp"), "");
    EXPECT_FALSE(f.Text("Corvane", "0"));
    EXPECT_FALSE(f.Text("Corvane", "1"));
    EXPECT_EQ(f.Text("Corvane", "2"), "fine");
    EXPECT_FALSE(f.Text("Corvane", "3"));
    EXPECT_EQ(f.Bytes("Other", "Swp"), std::string(1, '\0'));
}

TEST(ProfileFile, RepeatedGroupsAndKeysMergeTheLaterValueWins) {
    state::ProfileFile f =
        state::ProfileFile::Parse("[A]\nk=1\nj=x\n[B]\nk=b\n[A]\nk=2\n[A]\nnew=n\n");
    EXPECT_EQ(f.Text("A", "k"), "2");
    EXPECT_EQ(f.Text("B", "k"), "b");
    // Setting an existing key replaces its value in place; an unknown group is added at the end.
    f.SetText("B", "k", "c");
    f.SetText("C", "k", "d");
    // One section per group, in first-seen order; keys keep their first place.
    EXPECT_EQ(f.Serialize(), "[A]\nk=2\nj=x\nnew=n\n\n[B]\nk=c\n\n[C]\nk=d\n");
}

TEST(ProfileBlocks, TheOldNoFolderChosenValueReadsAsTheDefault) {
    // Earlier versions wrote "?:\" for the folder of the Open dialog until an archive was
    // opened; such a profile keeps the default (the home folder) instead of that text.
    Settings a = Filled();
    a.LastFolder = "?:\\";
    const std::string b = state::EncodeOptions(a);
    Settings back;
    back.LastFolder = "/home/u";
    state::DecodeOptions(b, back);
    EXPECT_EQ(back.LastFolder, "/home/u");
    // Passing over that one text does not disturb the field after it.
    EXPECT_EQ(back.ExtractFolder, a.ExtractFolder);
}

TEST(ProfileBlocks, PlacesFlipBetweenTheScreensTopAndTheProfilesLowerEdge) {
    // A window 100 pixels below the top of a 768-pixel screen, 300 high, stands 368 above
    // the lower edge in the profile; the flip is its own inverse.
    const state::PlaceRecord screen{40, 100, 500, 300};
    // The new y is the screen height less y and cy: 768 - 100 - 300 = 368, and again 768 - 368 -
    // 300 = 100. The other three values pass through unchanged.
    const state::PlaceRecord stored = state::FlipVertically(screen, 768);
    EXPECT_EQ(stored.x, 40);
    EXPECT_EQ(stored.y, 368);
    EXPECT_EQ(stored.cx, 500);
    EXPECT_EQ(stored.cy, 300);
    const state::PlaceRecord back = state::FlipVertically(stored, 768);
    EXPECT_EQ(back.y, 100);
}
