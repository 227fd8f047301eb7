/*
 * Checks which type number a file's leading bytes lead to, and for programs the bytes at fixed
 * offsets where an archive may follow. Small builders make the contents in memory, and the fixture
 * writes them to a temporary folder, since the function under test takes a path. Three results
 * must stay apart: -1 for what cannot be read, 0 for a readable file of no known type, and a
 * positive number for a known one. The names of these numbers are checked last.
 */
#include "filetype/identify.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

using filetype::IdentifyArchive;

namespace {

// Takes ints so that values above 0x7F need no cast at the call; push_back also keeps zero bytes,
// which a string literal would end at.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

// A level-0/1 LHA header of `size` bytes after the first two, with the right checksum.
std::string LhaHeader(char kind, char method, int size = 22, bool goodSum = true) {
    // The size byte does not count itself or the checksum, so the header is size + 2 bytes long,
    // 24 by default and 257 at the largest size a byte can hold.
    std::string h(2 + size, '\0');
    h[0] = static_cast<char>(size);
    std::string id = std::string("-l") + kind + method + "-";
    for (int i = 0; i < 5; ++i) h[2 + i] = id[i];
    // Fills the rest with changing values, so that a checksum which stops early or skips bytes
    // comes out different.
    for (int i = 7; i < 2 + size; ++i) h[i] = static_cast<char>(i * 7);
    unsigned sum = 0;
    for (int i = 2; i < 2 + size; ++i) sum += static_cast<unsigned char>(h[i]);
    // The checksum is the sum of the bytes from 2 to the end, modulo 256. Adding 1 for a bad one
    // is sure to miss, also when the sum wraps.
    h[1] = static_cast<char>((sum + (goodSum ? 0 : 1)) & 0xFF);
    return h;
}

// An executable of `size` bytes with `payload` at `offset`.
std::string Exe(size_t size, size_t offset = 0, const std::string& payload = "") {
    std::string s(size, '\x90');
    s[0] = 'M';
    s[1] = 'Z';
    // The payload must end within size: replace would otherwise lengthen the file, and an offset
    // past the end throws.
    if (!payload.empty()) s.replace(offset, payload.size(), payload);
    return s;
}

class Identify : public ::testing::Test {
  protected:
    // The counter gives each call a new file name, so a test can call this many times without one
    // content replacing another.
    int Of(const std::string& content) {
        std::string path = tmp / ("f" + std::to_string(n_++));
        ts::WriteFile(path, content);
        return IdentifyArchive(path);
    }
    ts::TempDir tmp;
    int n_ = 0;
};

}  // namespace

TEST_F(Identify, PlainSignatures) {
    // The type of a ZIP file does not depend on the version byte here, but for an LHA header the
    // method decides: '0' and '1' give 11, '5' and 's' give 12. With a wrong checksum the same
    // header is no archive at all.
    struct Case {
        std::string bytes;
        int type;
    } cases[] = {
        {Bytes({0x50, 0x4B, 0x03, 0x04, 0x14}), 13},
        {Bytes({0x50, 0x4B, 0x03, 0x04, 0x0A}), 13},
        {Bytes({0x50, 0x4B, 0x03, 0x04}), 13},
        {Bytes({0x50, 0x4B, 0x05, 0x06}), 0},  // an empty ZIP archive
        {Bytes({0x60, 0xEA, 0x00}), 9},
        {"ZOO 2.10 Archive", 4},
        {"HPAK", 5},
        {"Rar!" + Bytes({0x1A, 0x07, 0x00}), 6},
        {"UC2" + Bytes({0x1A}), 7},
        {"HLSQZ1", 8},
        {Bytes({0x1A, 0x00}), 1},
        {Bytes({0x1A, 0x14}), 1},
        {Bytes({0x1A, 0x15}), 2},
        {Bytes({0x1A, 0x0A}), 3},
        {Bytes({0x1A, 0x0B}), 3},
        {Bytes({0x1A}), 1},  // byte 1 reads as 0
        {LhaHeader('h', '5'), 12},
        {LhaHeader('h', '1'), 11},
        {LhaHeader('h', '0'), 11},
        {LhaHeader('z', '5'), 12},
        {LhaHeader('z', 's'), 12},
        {LhaHeader('h', '5', 22, false), 0},
        {"M", 0},  // not an executable: byte 1 reads as 0
        {"plain text", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Of(c.bytes), c.type) << "case with " << c.bytes.size() << " bytes";
}

TEST_F(Identify, UnreadableFilesAreMinusOne) {
    // An empty file counts as unreadable, unlike a file of a single byte, which gets a type or 0.
    EXPECT_EQ(Of(""), -1);
    EXPECT_EQ(IdentifyArchive(tmp / "missing"), -1);
    EXPECT_EQ(IdentifyArchive(tmp.path()), -1);  // a folder
    ts::Shell("mkfifo " + ts::ShellQuote(tmp / "fifo"));
    EXPECT_EQ(IdentifyArchive(tmp / "fifo"), -1);  // never blocks on a pipe
}

TEST_F(Identify, AFileWithoutReadPermissionIsMinusOne) {
    // Without this the test would fail for root, who can open the file despite mode 000.
    if (geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its permissions";
    ts::WriteFile(tmp / "locked", "PK\x03\x04");
    ts::Shell("chmod 000 " + ts::ShellQuote(tmp / "locked"));
    EXPECT_EQ(IdentifyArchive(tmp / "locked"), -1);
}

TEST_F(Identify, LhaChecksumCoversLongHeadersWithinTheBuffer) {
    // Header sizes above 126 reach past the first 127 bytes; the checksum still sees them.
    EXPECT_EQ(Of(LhaHeader('h', '5', 200)), 12);
    // 255 is the largest size the byte can state, so the checksum runs to the 257th byte.
    EXPECT_EQ(Of(LhaHeader('h', '5', 255)), 12);
    EXPECT_EQ(Of(LhaHeader('h', '5', 255, false)), 0);
    // A header claiming 255 bytes in a short file: the missing bytes count as 0.
    std::string cut = LhaHeader('h', '5', 255).substr(0, 40);
    // The 217 missing bytes would have added 44 modulo 256 to the sum, so counting them as 0
    // cannot match the stored checksum.
    EXPECT_EQ(Of(cut), 0);
}

TEST_F(Identify, EverySelfExtractorRowAtItsOffset) {
    const std::string zip10 = Bytes({0x50, 0x4B, 0x03, 0x04, 0x0A});
    const std::string zip20 = Bytes({0x50, 0x4B, 0x03, 0x04, 0x14});
    const std::string zipAny = Bytes({0x50, 0x4B, 0x03, 0x04, 0x2D});
    const std::string arj = Bytes({0x60, 0xEA});
    // At 12784 and 3002 the version byte picks the type: 0x0A gives 21, 0x14 gives 22. The rows at
    // 15563 and 15770 use 0x2D and still give 22. LHA rows likewise depend on the method.
    struct Row {
        size_t offset;
        std::string payload;
        int type;
    } rows[] = {
        {12784, zip10, 21},
        {12784, zip20, 22},
        {15563, zipAny, 22},
        {15770, zipAny, 22},
        {28374, zip10, 21},
        {22785, zip10, 21},
        {3002, zip10, 21},
        {3002, zip20, 22},
        {15588, zip20, 22},
        {14778, arj, 18},
        {5393, arj, 18},
        {14858, arj, 18},
        {5329, arj, 18},
        {15106, arj, 18},
        {1268, arj, 18},
        {1619, LhaHeader('h', '5'), 20},
        {1945, LhaHeader('h', '1'), 19},
        {1637, LhaHeader('h', '6'), 20},
        {1636, LhaHeader('h', '0'), 19},
        {22961, LhaHeader('h', '5'), 20},
        {9758, Bytes({0x1A, 0x0A}), 17},
        {6867, Bytes({0x1A, 0x15}), 16},
        {6867, Bytes({0x1A, 0x01}), 15},
    };
    // 30000 bytes hold the payload even at the largest offset, 28374, so the file never grows.
    for (const auto& r : rows)
        EXPECT_EQ(Of(Exe(30000, r.offset, r.payload)), r.type) << "offset " << r.offset;
    // A ZIP header with another version byte at 12784 is no SFXZIP row: plain EXE.
    EXPECT_EQ(Of(Exe(30000, 12784, zipAny)), 23);
}

TEST_F(Identify, ExecutablesWithoutKnownHeaders) {
    EXPECT_EQ(Of("MZ"), 23);  // shorter than every offset
    // 1000 lies below 1268, the smallest offset in the rows above, so no row can match.
    EXPECT_EQ(Of(Exe(1000)), 23);
    EXPECT_EQ(Of(Exe(30000)), 23);
    // An offset equal to the size goes on, reads nothing, and does not match.
    EXPECT_EQ(Of(Exe(1268)), 23);
}

TEST_F(Identify, TheFirstRowInTableOrderWins) {
    const std::string zip20 = Bytes({0x50, 0x4B, 0x03, 0x04, 0x14});
    // The ARJ bytes lie earlier in the file than the ZIP header at 3002. A search by position
    // would give 18; the order of the rows must give 22.
    std::string exe = Exe(30000, 1268, Bytes({0x60, 0xEA}));
    exe.replace(3002, zip20.size(), zip20);
    EXPECT_EQ(Of(exe), 22);  // the ZIP rows come before the ARJ rows
    // The two payloads do not overlap: the header takes 24 bytes from 1619 and the other mark
    // starts at 9758. The LHA row wins over type 17.
    std::string lhaAndPak = Exe(30000, 1619, LhaHeader('h', '5'));
    lhaAndPak.replace(9758, 2, Bytes({0x1A, 0x0A}));
    EXPECT_EQ(Of(lhaAndPak), 20);
}

TEST(ArchiveTypeNames, TwentyFourNamesAndNoneForMinusOne) {
    EXPECT_STREQ(filetype::ArchiveTypeName(0), "Unknown");
    EXPECT_STREQ(filetype::ArchiveTypeName(13), "ZIP 1.x");
    EXPECT_STREQ(filetype::ArchiveTypeName(22), "SFXZIP 2.x");
    EXPECT_STREQ(filetype::ArchiveTypeName(23), "EXE");
    // Numbers just outside 0 to 23 give a null pointer, so a caller has to check before printing
    // the name.
    EXPECT_EQ(filetype::ArchiveTypeName(-1), nullptr);
    EXPECT_EQ(filetype::ArchiveTypeName(24), nullptr);
}
