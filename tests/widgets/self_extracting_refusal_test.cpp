// A self-extracting archive made on Linux gets the refusal every self-extracting archive
// gets: the tone and its type by name, and it is neither listed nor accepted for a drop.
#include <gtest/gtest.h>

#include "desktop/box_style.h"
#include "mainwin/open_archive.h"
#include "platform/recorder.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {
class SelfExtracting : public ts::WindowTest {};
}  // namespace

TEST_F(SelfExtracting, ALinuxStubWithAZipIsRefusedByName) {
    const std::string stub = "/usr/bin/unzipsfx";
    if (ts::Shell("test -x " + stub) != 0) GTEST_SKIP() << "no " << stub << " (package unzip)";
    ts::MakeZip(tmp / "a.zip", tmp / "src", {{"readme.txt", "hello hello hello hello"}});
    const std::string sfx = tmp / "setup";
    ASSERT_EQ(ts::Shell("cat " + stub + " " + ts::ShellQuote(tmp / "a.zip") + " > " +
                        ts::ShellQuote(sfx) + " && zip -q -A " + ts::ShellQuote(sfx)),
              0);
    EXPECT_FALSE(mainwin::IsListableArchive(sfx));
    rec.Clear();
    mainwin::OpenArchive(Client(), sfx);
    ASSERT_TRUE(WaitIdle());
    const auto events = rec.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, platform::EventKind::Beep);
    EXPECT_EQ(events[1].text, "File:\n\"" + sfx + "\"\n is arc type: \"SFXZIP 2.x\"\n ");
    EXPECT_EQ(events[1].style, desktop::kErrorBox);
    EXPECT_TRUE(Archive().ArchivePath.empty());
    EXPECT_EQ(Archive().EntryCount, 0);
}
