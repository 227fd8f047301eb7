// The pure readers behind repair, join and the unpackable methods: part names, the end
// record's disk, zip's recorded words, UnZip's and zipinfo's method names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "filetype/end_record.h"
#include "unzip/line_splitter.h"
#include "unzip/member_failures.h"
#include "unzip/methods.h"
#include "unzip/split_set.h"
#include "unzip/zip_repair.h"

namespace {

// The refused names mark the edges: two digits, seven digits, the number 000, a letter among the
// digits, and no stem. `width` keeps what `number` loses: "data.0002" is number 2 with width 4,
// and the width later tells sets apart.
TEST(PartNames, ANumberedPartIsThreeDigitsOrMoreAfterAStem) {
    struct Case {
        const char* name;
        bool part;
        const char* stem;
        unsigned number;
        size_t width;
    };
    const Case cases[] = {
        {"n.zip.001", true, "n.zip", 1, 3}, {"n.zip.017", true, "n.zip", 17, 3},
        {"data.0002", true, "data", 2, 4},  {"n.zip", false, "", 0, 0},
        {"n.zip.01", false, "", 0, 0},      {".001", false, "", 0, 0},
        {"n.zip.000", false, "", 0, 0},     {"n.zip.0a1", false, "", 0, 0},
        {"n.zip.1234567", false, "", 0, 0}, {"a.b.c.123", true, "a.b.c", 123, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto n = unzip::NumberedPartName(c.name);
        ASSERT_EQ(n.has_value(), c.part);
        // A refused name leaves the optional empty, so there is nothing to compare.
        if (!c.part) continue;
        EXPECT_EQ(n->stem, c.stem);
        EXPECT_EQ(n->number, c.number);
        EXPECT_EQ(n->width, c.width);
    }
}

TEST(PartNames, TheSetRunsFromOneToTheHighestAndNamesTheGaps) {
    // The names are out of order and mixed with strangers on purpose. Only 1, 3 and 5 have the
    // stem "n.zip" and width 3; "n.zip.0004" has width 4, so 4 is reported missing along with 2,
    // and "n.zip.002x" does not fill the gap.
    const std::vector<std::string> folder = {"n.zip.003",  "n.zip.001", "other.zip.002",
                                             "n.zip.0004", "n.zip.005", "n.zip",
                                             "n.zip.002x"};
    // The set is asked for from its part 3, yet it must reach down to 1 and up to 5. Found parts
    // carry the folder, missing ones the bare name.
    const unzip::NumberedSet set =
        unzip::NumberedSetFrom("/d/", *unzip::NumberedPartName("n.zip.003"), folder);
    EXPECT_EQ(set.stem, "n.zip");
    // Parts of another width or stem are another set's.
    EXPECT_EQ(set.parts,
              (std::vector<std::string>{"/d/n.zip.001", "/d/n.zip.003", "/d/n.zip.005"}));
    EXPECT_EQ(set.missing, (std::vector<std::string>{"n.zip.002", "n.zip.004"}));
}

// Makes the 22 fixed bytes and the comment: 4 of signature, 8 for the two disk numbers and two
// entry counts of 1, 8 of zeros, and 2 for the comment's length.
std::string EndRecord(uint16_t disk, uint16_t centralDisk, const std::string& comment) {
    std::string r = "PK\5\6";
    for (uint16_t v : {disk, centralDisk, uint16_t{1}, uint16_t{1}}) {
        r.push_back(static_cast<char>(v & 0xFF));
        r.push_back(static_cast<char>(v >> 8));
    }
    r += std::string(8, '\0');  // the directory's size and offset
    r.push_back(static_cast<char>(comment.size() & 0xFF));
    r.push_back(static_cast<char>(comment.size() >> 8));
    return r + comment;
}

TEST(EndRecords, TheRecordThatEndsTheFileGivesTheDisk) {
    struct Case {
        const char* what;
        std::string tail;
        bool found;
        uint16_t disk;
    };
    const std::string data(100, 'x');
    // Disks count from 0, so the last of four is 3. The commented case gives the two disk fields
    // different values, so reading the wrong one shows. A record cut to 21 of its 22 bytes is not
    // found, while bytes after the comment do not hide a whole one.
    const Case cases[] = {
        {"single", data + EndRecord(0, 0, ""), true, 0},
        {"last of four", data + EndRecord(3, 3, ""), true, 3},
        {"with a comment", data + EndRecord(2, 1, "hello"), true, 2},
        // A comment holding a signature: the record whose comment reaches the end wins.
        {"signature in the comment", data + EndRecord(4, 4, EndRecord(9, 9, "") + "zz"), true, 4},
        {"comment length wrong", data + EndRecord(5, 5, "") + "trailing", true, 5},
        {"cut record", data + EndRecord(6, 6, "").substr(0, 21), false, 0},
        {"none", data, false, 0},
        {"empty", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = filetype::FindEndRecord(c.tail);
        ASSERT_EQ(r.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(r->disk, c.disk);
        }
    }
}

// A file that cannot be opened gives an empty string and no error, so a wrong name shows only in
// the expectations of the test that reads it.
std::string Data(const char* name) {
    std::ifstream in(std::string(CORVANE_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

unzip::ZipOutputReader Read(const std::string& output) {
    unzip::ZipOutputReader reader;
    // The splitter calls back into `reader`, which is declared first so that it outlives the
    // splitter.
    unzip::LineSplitter splitter([&reader](std::string_view line) { reader.Line(line); });
    splitter.Add(output.data(), output.size());
    // Passes on the text that has no line feed yet, which is where a question waiting for an
    // answer stands.
    reader.Pending(splitter.Pending());
    splitter.Finish();
    return reader;
}

TEST(ZipWords, ARepairCountsTheMembersCopied) {
    // The count of 3 belongs to this data file; another recording needs its own number.
    const unzip::ZipOutputReader r = Read(Data("zip_ff_cut.txt"));
    EXPECT_EQ(r.Copied(), 3);
    EXPECT_FALSE(r.AskedForPart());
}

TEST(ZipWords, AQuestionForAMissingPartIsSeenAndThePartNamed) {
    const std::string output = Data("zip_join_missing_part.txt");
    // Also when the output stops at the question, before its line feed.
    const std::string question = " or ENTER  (try reading this split again): ";
    const size_t first = output.find(question);
    ASSERT_NE(first, std::string::npos);
    // The first text is the whole output; the second stops right after the question. Both must
    // give the same part and count, so neither may depend on what follows the question.
    for (const std::string& cut : {output, output.substr(0, first + question.size())}) {
        const unzip::ZipOutputReader r = Read(cut);
        EXPECT_TRUE(r.AskedForPart());
        EXPECT_EQ(r.MissingPart(), "/home/user/sets/sp.z01");
        EXPECT_EQ(r.Copied(), 1);
    }
}

TEST(Methods, UnZipsReasonsAndZipinfosColumnGiveTheMethodInWords) {
    struct Case {
        const char* reason;
        const char* method;
    };
    // UnZip names a method by number or by word, and both forms must lead to the same name. A
    // number must be whole, so "14x" gives nothing, and neither do the unlisted 7 and WavPack.
    const Case reasons[] = {
        {"unsupported compression method 14", "LZMA"},
        {"unsupported compression method 93", "Zstandard"},
        {"unsupported compression method 95", "XZ"},
        {"unsupported compression method 98", "PPMd"},
        {"unsupported compression method 99", "AES"},
        {"unsupported compression method 7", ""},
        {"unsupported compression method 14x", ""},
        {"`LZMA' method not supported", "LZMA"},
        {"`PPMd' method not supported", "PPMd"},
        {"`WavPack' method not supported", ""},
        {"need PK compat. v6.3 (can do v4.6)", ""},
    };
    for (const Case& c : reasons)
        EXPECT_EQ(unzip::UnpackableMethodOf(c.reason), c.method) << c.reason;
    // The version refusal gave no method above, so it has a check of its own, which must not take
    // a method refusal for one.
    EXPECT_TRUE(unzip::NeedsNewerVersion("need PK compat. v6.3 (can do v4.6)"));
    EXPECT_FALSE(unzip::NeedsNewerVersion("unsupported compression method 14"));

    // Here `reason` holds a whole zipinfo line. The method must come from its column: "u093" gives
    // Zstandard although the member's name ends in "lzma", and "defN" gives nothing for a member
    // called "lzma". The archive's heading and totals give nothing either.
    const Case lines[] = {
        {"-rw-r--r--  6.3 unx      120 b- lzma 80-Jan-01 00:00 l.bin", "LZMA"},
        {"-rw-r--r--  6.3 unx        5 b- u093 80-Jan-01 00:00 a name with lzma", "Zstandard"},
        {"-rw-r--r--  2.0 unx        5 b- ppmd 80-Jan-01 00:00 p", "PPMd"},
        {"-rw-r--r--  2.0 unx        5 b- u099 80-Jan-01 00:00 a", "AES"},
        {"-rw-r--r--  3.0 unx        5 tx defN 80-Jan-01 00:00 lzma", ""},
        {"Zip file size: 312 bytes, number of entries: 3", ""},
        {"3 files, 132 bytes uncompressed, 32 bytes compressed:  75.8%", ""},
    };
    for (const Case& c : lines) EXPECT_EQ(unzip::ZipinfoLineMethod(c.reason), c.method) << c.reason;
}

TEST(Methods, ASkippedMemberCarriesItsMethod) {
    struct Case {
        const char* line;
        unzip::FailureKind kind;
        const char* method;
    };
    // Method 99 has a failure kind of its own and leaves `method` empty, whereas 95 is Unsupported
    // and named XZ. The version refusal is Unsupported too, with no method to name.
    const Case cases[] = {
        {"   skipping: l.bin                   `LZMA' method not supported",
         unzip::FailureKind::Unsupported, "LZMA"},
        {"   skipping: x.bin                   unsupported compression method 95",
         unzip::FailureKind::Unsupported, "XZ"},
        {"   skipping: a.bin                   unsupported compression method 99",
         unzip::FailureKind::Aes, ""},
        {"   skipping: v.bin                   need PK compat. v6.3 (can do v4.6)",
         unzip::FailureKind::Unsupported, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new reader for each line keeps one case from affecting the next.
        unzip::FailureReader reader;
        const auto f = reader.Line(c.line, "");
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->kind, c.kind);
        EXPECT_EQ(f->method, c.method);
    }
    // The message is compared whole, with its line feeds and spaces, so a change of wording has to
    // be made here as well.
    EXPECT_EQ(unzip::FailureText({"l.bin", unzip::FailureKind::Unsupported, "", "Zstandard"}),
              "\nCannot extract:\n \"l.bin\"\n It is compressed with Zstandard, which UnZip 6.0 "
              "cannot unpack.\n ");
}

}  // namespace
