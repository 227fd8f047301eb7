// Members compressed with methods UnZip 6.0 cannot unpack, among plain ones: the Extract,
// Test and View boxes name each with its method in words, whichever of its three ways
// UnZip says it, and the plain members around them are extracted.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/test_job.h"
#include "support/engine_support.h"
#include "support/test_support.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;

// A member with method 0 holds its own name, so "a.txt" contains "a.txt!\n" and an extracted file
// shows which member it came from. The others hold forty equal bytes as filler, because no test
// expects them to be unpacked.
ts::ZipMember Member(const std::string& name, uint16_t method, uint16_t version) {
    ts::ZipMember m;
    m.name = name;
    m.content = method == 0 ? name + "!\n" : std::string(40, '\x5d');
    m.method = method;
    m.versionNeeded = version;
    return m;
}

// Each test starts with the same mixed archive already listed in the window, and with an empty
// record of boxes.
class UnpackableMethods : public ts::WindowTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, because the lines after it use the window and its recorder.
        ts::WindowTest::SetUp();
        archive = tmp / "methods.zip";
        ts::WriteZip(archive, {
                                  Member("a.txt", 0, 20),
                                  // UnZip says only "need PK compat. v6.3": zipinfo names it.
                                  Member("lzma.bin", 14, 63),
                                  Member("b.txt", 0, 20),
                                  Member("xz.bin", 95, 20),    // "unsupported ... method 95"
                                  Member("ppmd.bin", 98, 20),  // "`PPMd' method not supported"
                                  Member("zstd.bin", 93, 20),
                                  Member("c.txt", 0, 20),
                              });
        List(archive);
        // Whatever the listing recorded is dropped, so the boxes a test reads come from its own
        // job.
        rec.Clear();
    }
    // Kept for the test that hands the path straight to a TestJob instead of going through the
    // window.
    std::string archive;
};

// Builds the whole text of a box, which the tests compare exactly. Without the 7z line, as for
// Zstandard, the text goes from "cannot unpack.\n" straight to the closing blank.
std::string ExtractBox(const std::string& member, const std::string& method, bool sevenZip) {
    return "\nCannot extract:\n \"" + member + "\"\n It is compressed with " + method +
           ", which UnZip 6.0 cannot unpack.\n" +
           (sevenZip ? " 7z x (from the package p7zip-full) can extract it.\n" : "") + " ";
}

TEST_F(UnpackableMethods, ExtractNamesEachMethodAndExtractsThePlainMembers) {
    const std::string dest = tmp / "out";
    ts::MakeDirs(dest);
    Archive().ExtractTarget = dest + "/";
    ASSERT_TRUE(Jobs().StartExtraction(false));
    ASSERT_TRUE(WaitIdle());
    // The whole list is compared, so the boxes must come in archive order, one for each member,
    // with no further box for UnZip's exit code.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              ExtractBox("lzma.bin", "LZMA", true),
                              ExtractBox("xz.bin", "XZ", true),
                              ExtractBox("ppmd.bin", "PPMd", true),
                              ExtractBox("zstd.bin", "Zstandard", false),
                          }));
    // TreeOf is compared as a whole: an empty or partial file left by one of the four refused
    // members would fail here, as would a missing plain one.
    EXPECT_EQ(ts::TreeOf(dest),
              (std::map<std::string, std::string>{
                  {"a.txt", "a.txt!\n"}, {"b.txt", "b.txt!\n"}, {"c.txt", "c.txt!\n"}}));
}

TEST_F(UnpackableMethods, ViewNamesTheMethod) {
    // The LZMA member is the hardest to name, because UnZip's own message gives only the version
    // it needs and not the method.
    SelectMembers({"lzma.bin"});
    Jobs().StartView();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{ExtractBox("lzma.bin", "LZMA", true)});
}

// Unlike Extract, which shows a box for each refused member, Test gathers them all in a single
// message. The job is run directly here, without the window's jobs.
TEST_F(UnpackableMethods, TestNamesEachMethodAndSuggests7zOnce) {
    engine::TestInput in;
    in.archivePath = archive;
    engine::TestJob job(in);
    ts::SinkLog log;
    ts::RunJob(job, log);
    // An ASSERT, because the next line indexes the first message.
    ASSERT_EQ(log.messages.size(), 1u);
    const std::string& text = log.messages[0].text;
    // Each text starts and ends with a line break, so it matches only a complete line of the list.
    // A line with anything added to it would not be found.
    for (const char* line : {"\n lzma.bin: compressed with LZMA, which UnZip 6.0 cannot unpack\n",
                             "\n xz.bin: compressed with XZ, which UnZip 6.0 cannot unpack\n",
                             "\n ppmd.bin: compressed with PPMd, which UnZip 6.0 cannot unpack\n",
                             "\n zstd.bin: compressed with Zstandard, which UnZip 6.0 cannot "
                             "unpack\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "in:\n" << text;
    // The suggestion once, after the list.
    const std::string hint = "\n 7z x (from the package p7zip-full) can extract it.\n\n";
    const size_t at = text.find(hint);
    ASSERT_NE(at, std::string::npos) << text;
    // The second search starts one character after the first hit, so it finds the suggestion only
    // if it was repeated.
    EXPECT_EQ(text.find(hint, at + 1), std::string::npos);
    // zstd.bin is the last refused member in the archive, so a suggestion placed beyond its name
    // comes after the whole list.
    EXPECT_GT(at, text.find("zstd.bin"));
}

}  // namespace
