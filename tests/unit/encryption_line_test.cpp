#include "unzip/encryption_line.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* line;
    bool encrypted;
};

// Lines as this UnZip's zipinfo -l writes them, and lines that only look alike.
const LineCase kLines[] = {
    {"-rw-r--r--  3.0 unx        6 TX       18 stor 26-Dec-22 05:15 a.txt", true},
    {"-rw-r--r--  3.0 unx        6 tx        6 stor 26-Dec-22 05:15 a.txt", false},
    {"-rw-r--r--  3.0 unx     1234 BX      567 defN 26-Dec-22 05:15 data.bin", true},
    {"-rw-r--r--  3.0 unx     1234 bx      567 defN 26-Dec-22 05:15 data.bin", false},
    {"drwxr-xr-x  3.0 unx        0 bx        0 stor 26-Dec-22 05:15 sub/", false},
    // Tabs separate words as blanks do.
    {"-rw-r--r--\t3.0\tunx\t6\tTX\t18 stor 26-Dec-22 05:15 a.txt", true},
    // The fifth word decides, whatever the name holds.
    {"-rw-r--r--  3.0 unx        6 tx        6 stor 26-Dec-22 05:15 TX BX.txt", false},
    {"-rw-r--r--  3.0 unx        6 9x        6 stor 26-Dec-22 05:15 a.txt", false},
    {"-rw-r--r--  3.0 unx        6 _x        6 stor 26-Dec-22 05:15 a.txt", false},
    // Fewer than five words, and the other lines of a full listing.
    {"-rw-r--r--  3.0 unx        6", false},
    {"", false},
    {"Archive:  mix.zip", false},
    {"Zip file size: 334 bytes, number of entries: 2", false},
    {"2 files, 8 bytes uncompressed, 8 bytes compressed:  0.0%", false},
    // Only A to Z count: a byte above 'Z' or a non-ASCII byte is no mark.
    {"-rw-r--r--  3.0 unx        6 \xc3\x84x        6 stor 26-Dec-22 05:15 a.txt", false},
    {"-rw-r--r--  3.0 unx        6 [x        6 stor 26-Dec-22 05:15 a.txt", false},
    {"-rw-r--r--  3.0 unx        6 Ax", true},
};

TEST(EncryptionLine, FifthWordStartingWithAnUpperCaseLetterMarksEncryption) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(unzip::LineShowsEncrypted(c.line), c.encrypted);
    }
}

}  // namespace
