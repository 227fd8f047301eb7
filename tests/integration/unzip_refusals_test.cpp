/*
 * Extracts archives in which one of three members has been damaged, and checks that the window
 * names that member with the reason while the other two arrive whole. Damage edits the finished
 * archive byte by byte, using Get and Put for the little-endian header fields. The test then lists
 * the archive, extracts it into a new folder and compares boxes, files and status line. The damage
 * has to come before the listing, so that the window and UnZip both read the changed headers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "mainwin/window_jobs.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Reads a little-endian number of up to four bytes, highest byte first: 2C 01 gives 0x012C, which
// is 300. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
// bytes already read.
uint32_t Get(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
void Put(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Damages one member of a `zip` archive in place: `crc` flips a byte of its data (stored),
// else its compressed size is halved in both headers (its data end early).
void Damage(const std::string& archive, const std::string& member, bool crc) {
    std::string b = ts::ReadFile(archive);
    // Local headers come first, then the entries of the central directory. The two keep the same
    // fields at different offsets, hence the pairs of numbers below.
    for (const std::string& sig : {std::string("PK\3\4"), std::string("PK\1\2")}) {
        const bool central = sig[2] == 1;
        for (size_t at = b.find(sig); at != std::string::npos; at = b.find(sig, at + 4)) {
            const size_t nameAt = at + (central ? 46 : 30);
            const uint32_t nameSize = Get(b, at + (central ? 28 : 26), 2);
            // The full stored name is compared with the full member name, so a name that merely
            // starts the same is passed over.
            if (b.compare(nameAt, nameSize, member) != 0) continue;
            const size_t sizeAt = at + (central ? 20 : 18);
            if (crc && !central) {
                const uint32_t extraSize = Get(b, at + 28, 2);
                // The data follow the local header's name and extra field. For "bad.txt" this
                // turns the "m" of "middle" into "M".
                b[nameAt + nameSize + extraSize] ^= 0x20;
            } else if (!crc) {
                // Both headers get the same halved size, so they still agree with each other and
                // the fault shows in the data.
                Put(b, sizeAt, Get(b, sizeAt, 4) / 2);
            }
        }
    }
    ts::WriteFile(archive, b);
}

class UnzipRefusals : public ts::WindowTest {};

TEST_F(UnzipRefusals, ADamagedMemberIsNamedAmongGoodOnesAndNeverReachesTheFolder) {
    std::string text;
    // The numbers vary (0, 919, 838 and so on), so the text does not shrink to almost nothing and
    // half of its compressed data is a real cut.
    for (int i = 0; i < 400; ++i) text += std::to_string(i * 7919 % 1000) + " words ";
    struct Case {
        bool crc;
        const char* options;
        std::string box;
    };
    const Case cases[] = {
        {true, "-0",
         "\nNot extracted:\n \"bad.txt\"\n Its data are damaged: the CRC does not match.\n "},
        {false, "-9",
         "\nNot extracted:\n \"bad.txt\"\n Its compressed data are damaged or cut short.\n "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const std::string archive = tmp / (c.crc ? "crc.zip" : "cut.zip");
        ts::MakeZip(
            archive, tmp / (c.crc ? "crc" : "cut"),
            {{"a.txt", "first " + text}, {"bad.txt", "middle " + text}, {"c.txt", "last " + text}},
            c.options);
        Damage(archive, "bad.txt", c.crc);
        List(archive);
        const std::string dest = tmp / (c.crc ? "out-crc" : "out-cut");
        ts::MakeDirs(dest);
        Archive().ExtractTarget = dest + "/";
        rec.Clear();
        ASSERT_TRUE(Jobs().StartExtraction(false));
        ASSERT_TRUE(WaitIdle());
        // The member is named instead of UnZip's "generic error" for the run.
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        // bad.txt must be missing altogether; a file holding the part that could be unpacked would
        // fail the comparison.
        EXPECT_EQ(ts::TreeOf(dest), (std::map<std::string, std::string>{
                                        {"a.txt", "first " + text}, {"c.txt", "last " + text}}));
        EXPECT_EQ(ts::ExtractedCount(StatusText()), 2);
    }
}

}  // namespace
