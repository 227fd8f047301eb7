// Self-extracting archives made on Linux: an ELF program with a ZIP archive after it.
#include <gtest/gtest.h>

#include <string>

#include "filetype/identify.h"
#include "support/test_support.h"

namespace {

// Writes an unsigned value of `width` bytes at `at`, in the given byte order.
void Put(std::string& s, size_t at, uint64_t v, size_t width, bool big) {
    for (size_t i = 0; i < width; ++i) {
        const size_t pos = big ? at + width - 1 - i : at + i;
        s[pos] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
}

struct Elf {
    bool wide = true, big = false;
    uint64_t shoff = 0, shnum = 0;  // section table: shnum entries of 64 (40) bytes
    uint64_t segmentEnd = 0;        // one segment from 0 to here; 0 for none
    size_t size = 4096;             // bytes of the ELF part
};

// An ELF program of `e.size` bytes, its header filled in as `e` says.
std::string MakeElf(const Elf& e) {
    std::string s(e.size, '\0');
    s.replace(0, 4,
              "\x7F"
              "ELF");
    s[4] = e.wide ? 2 : 1;
    s[5] = e.big ? 2 : 1;
    s[6] = 1;
    const size_t word = e.wide ? 8 : 4;
    const size_t phoff = e.wide ? 64 : 52;
    Put(s, e.wide ? 0x20 : 0x1C, e.segmentEnd ? phoff : 0, word, e.big);
    Put(s, e.wide ? 0x28 : 0x20, e.shoff, word, e.big);
    Put(s, e.wide ? 0x36 : 0x2A, e.wide ? 56 : 32, 2, e.big);
    Put(s, e.wide ? 0x38 : 0x2C, e.segmentEnd ? 1 : 0, 2, e.big);
    Put(s, e.wide ? 0x3A : 0x2E, e.wide ? 64 : 40, 2, e.big);
    Put(s, e.wide ? 0x3C : 0x30, e.shnum, 2, e.big);
    if (e.segmentEnd) {
        Put(s, phoff, 1, 4, e.big);                                     // PT_LOAD
        Put(s, phoff + (e.wide ? 8 : 4), 0, word, e.big);               // p_offset
        Put(s, phoff + (e.wide ? 32 : 16), e.segmentEnd, word, e.big);  // p_filesz
    }
    return s;
}

}  // namespace

TEST(IdentifyElf, AZipWhereTheProgramEndsIsSelfExtracting) {
    const std::string zip10 = std::string("PK\x03\x04\x0A\x00", 6) + "rest";
    const std::string zip20 = std::string("PK\x03\x04\x14\x00", 6) + "rest";
    const std::string zip45 = std::string("PK\x03\x04\x2D\x00", 6) + "rest";
    const struct {
        const char* what;
        Elf elf;
        std::string after;
        int type;
    } cases[] = {
        {"64-bit, section table last", {true, false, 4096 - 30 * 64, 30, 2000}, zip20, 22},
        {"64-bit, version 1.0 member", {true, false, 4096 - 30 * 64, 30, 2000}, zip10, 21},
        {"64-bit, other version", {true, false, 4096 - 30 * 64, 30, 2000}, zip45, 22},
        {"32-bit big-endian", {false, true, 4096 - 10 * 40, 10, 1000}, zip20, 22},
        {"no section table, segment last", {true, false, 0, 0, 4096}, zip10, 21},
        {"segment past the section table", {true, false, 1000, 2, 4096}, zip20, 22},
        {"no archive after it", {true, false, 4096 - 30 * 64, 30, 2000}, "", 0},
        {"other bytes after it", {true, false, 4096 - 30 * 64, 30, 2000}, "plain text", 0},
        {"ZIP not where it ends", {true, false, 4000 - 30 * 64, 30, 2000}, zip20, 0},
        {"section table past the end", {true, false, 900000, 30, 2000}, zip20, 0},
        {"segment past the end", {true, false, 0, 0, 900000}, zip20, 0},
        {"nothing to measure", {true, false, 0, 0, 0}, zip20, 0},
    };
    ts::TempDir tmp;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = tmp / ("elf" + std::to_string(n++));
        ts::WriteFile(path, MakeElf(c.elf) + c.after);
        EXPECT_EQ(filetype::IdentifyArchive(path), c.type);
    }
    // A cut ELF header is no program: the ZIP rules never see it either.
    ts::WriteFile(tmp / "cut", std::string("\x7F"
                                           "ELF\x02\x01",
                                           6));
    EXPECT_EQ(filetype::IdentifyArchive(tmp / "cut"), 0);
}

TEST(IdentifyElf, TheUnzipSfxStubWithAnArchive) {
    ts::TempDir tmp;
    const std::string stub = "/usr/bin/unzipsfx";
    if (ts::Shell("test -x " + stub) != 0) GTEST_SKIP() << "no " << stub << " (package unzip)";
    ts::MakeZip(tmp / "a.zip", tmp / "src", {{"readme.txt", "hello hello hello hello"}});
    const std::string sfx = tmp / "setup";
    ASSERT_EQ(ts::Shell("cat " + stub + " " + ts::ShellQuote(tmp / "a.zip") + " > " +
                        ts::ShellQuote(sfx)),
              0);
    const int plain = filetype::IdentifyArchive(sfx);
    EXPECT_TRUE(plain == 21 || plain == 22) << plain;
    // With its offsets adjusted for the stub (zip -A) it stays one.
    ASSERT_EQ(ts::Shell("zip -q -A " + ts::ShellQuote(sfx)), 0);
    EXPECT_EQ(filetype::IdentifyArchive(sfx), plain);
    EXPECT_EQ(filetype::IdentifyArchive(stub), 0);  // the program alone is no archive
}
