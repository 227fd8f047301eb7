// Test in the popup menu: UnZip tests the whole open archive as a job, the status line
// counts, and one box tells the end: all sound, or which members failed and why.
#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <thread>

#include "desktop/box_style.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "util/text.h"

namespace {

using ts::Crc32;

// Every file below `dir`, with its size: a test must leave them as they were.
std::map<std::string, uintmax_t> Files(const std::string& dir) {
    std::map<std::string, uintmax_t> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        out[e.path().string()] = e.is_regular_file() ? e.file_size() : 0;
    return out;
}

class ArchiveTest : public ts::WindowTest {
  protected:
    // Three stored files (so their bytes can be found and changed) and a folder.
    std::string Make() {
        const std::string path = tmp / "tested.zip";
        ts::MakeZip(path, tmp / "src",
                    {{"a.txt", "first member"},
                     {"docs/", ""},
                     {"docs/b.txt", kSecond},
                     {"c.txt", "third member"}},
                    "-0");
        List(path);
        return path;
    }
    void RunTest() {
        Client()->PrepareMenu();
        ASSERT_TRUE(Client()->MenuItem(mainwin::Command::Test)->isEnabled());
        Client()->Command(mainwin::Command::Test);
        ASSERT_TRUE(WaitIdle());
    }
    static constexpr const char* kSecond = "the second member, to be damaged";
};

}  // namespace

TEST_F(ArchiveTest, ASoundArchiveHasNoErrorsAndNothingIsWritten) {
    const std::string archive = Make();
    const auto before = Files(tmp.path());
    RunTest();
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text, "\nNo errors detected in 3 files\n ");
    EXPECT_EQ(rec.Boxes()[0].style, desktop::kNoticeBox);
    EXPECT_EQ(StatusText(), "  3 files tested");
    EXPECT_EQ(Files(tmp.path()), before);
    EXPECT_TRUE(Container()->isEnabled());
}

TEST_F(ArchiveTest, ACorruptedMemberIsNamedWithUnZipsReason) {
    const std::string archive = Make();
    std::string bytes = ts::ReadFile(archive);
    const size_t at = bytes.find(kSecond);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 4] = 'X';
    ts::WriteFile(archive, bytes);
    const std::string damaged = bytes.substr(at, std::string(kSecond).size());
    RunTest();
    ASSERT_EQ(rec.Boxes().size(), 1u);
    const std::string expected =
        util::Format(
            "\nErrors detected in 1 of 3 files:\n docs/b.txt: bad CRC %08x  (should be "
            "%08x)\n\n",
            Crc32(damaged), Crc32(kSecond)) +
        "UnZip Error: \nA generic error in the zipfile format was detected. Processing may have "
        "completed successfully anyway; some broken zipfiles created by other archivers have "
        "simple work-arounds.\n\nZip File:\n\"" +
        archive + "\"\n\n";
    EXPECT_EQ(rec.Boxes()[0].text, expected);
    EXPECT_EQ(rec.Boxes()[0].style, desktop::kErrorBox);
    EXPECT_EQ(StatusText(), "  3 files tested");
}

TEST_F(ArchiveTest, ATruncatedArchiveShowsUnZipsWordsAndItsExitCode) {
    const std::string archive = Make();
    const std::string bytes = ts::ReadFile(archive);
    ts::WriteFile(archive, bytes.substr(0, bytes.size() / 2));
    RunTest();
    ASSERT_EQ(rec.Boxes().size(), 1u);
    const std::string expected =
        "\nErrors detected in\n\"" + archive +
        "\":\n End-of-central-directory signature not found.  Either this file is not a "
        "zipfile, or it constitutes one disk of a multi-part archive.  In the latter case the "
        "central directory and zipfile comment will be found on the last disk(s) of this "
        "archive.\n unzip:  cannot find zipfile directory in one of " +
        archive + " or " + archive + ".zip, and cannot find " + archive +
        ".ZIP, period.\n\nUnZip Error: \nUnknown error: Error code = 9\n\nZip File:\n\"" + archive +
        "\"\n\n";
    EXPECT_EQ(rec.Boxes()[0].text, expected);
    EXPECT_EQ(StatusText(), "  0 files tested");
}

TEST_F(ArchiveTest, EscapeStopsATestWithoutABox) {
    const std::string archive = Make();
    const std::string bytes = ts::ReadFile(archive);
    const size_t secondEnd = bytes.find(kSecond) + std::string(kSecond).size();
    const struct Case {
        const char* what;
        std::string script;
        const char* counted;
    } cases[] = {
        // UnZip's quiet run prints nothing for sound members: the count comes from how far
        // it has read, here just past the second file's data.
        {"the quiet run, part way",
         "if [ \"$1\" = -tqq ]; then { dd bs=" + std::to_string(secondEnd) +
             " count=1 of=/dev/null 2>/dev/null; exec sleep 60; } < \"$2\"; fi\n"
             "exec \"$REAL_UNZIP\" \"$@\"\n",
         "  2 files tested"},
        // A quiet run that fails is run again member by member, which then never ends.
        {"the run member by member",
         "if [ \"$1\" = -tqq ]; then exit 2; fi\n"
         "if [ \"$1\" = -t ]; then \"$REAL_UNZIP\" \"$@\"; exec sleep 60; fi\n"
         "exec \"$REAL_UNZIP\" \"$@\"\n",
         "  3 files tested"},
    };
    Frame()->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ts::FakeUnzip fake(tmp, c.script);
        rec.Clear();
        Client()->Command(mainwin::Command::Test);
        ASSERT_TRUE(ts::WaitUntil([&] { return StatusText() == c.counted; }));
        EXPECT_TRUE(Jobs().Running());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &escape);
        ASSERT_TRUE(WaitIdle(3000));
        EXPECT_EQ(StatusText(), std::string("  Stopped:") + (c.counted + 1));
        EXPECT_TRUE(rec.Boxes().empty());
    }
}

// The short listing gives no compressed sizes: the members' lengths tell that the work is
// large enough for quiet runs at once, one per part of the members.
TEST_F(ArchiveTest, LargeMembersAreTestedByRunsAtOnce) {
    const std::string path = tmp / "large.zip";
    std::vector<ts::ZipMember> members;
    for (int i = 0; i < 3; ++i)
        members.push_back({"part" + std::to_string(i), std::string(12u << 20, 'a' + i)});
    ts::WriteZip(path, members);
    List(path);
    const std::string log = tmp / "starts.log";
    ts::FakeUnzip recording(
        tmp, "echo \"$1\" >> " + ts::ShellQuote(log) + "\nexec \"$REAL_UNZIP\" \"$@\"\n");
    RunTest();
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text, "\nNo errors detected in 3 files\n ");
    const unsigned runs = std::min(2u, std::max(std::thread::hardware_concurrency(), 1u));
    std::string expected;
    for (unsigned i = 0; i < runs; ++i) expected += "-tqq\n";
    EXPECT_EQ(ts::ReadFile(log), expected);
}
