// Names from archives written byte for byte, listed by the real unzip: the container
// shows their letters, the records, the arguments and the recall list keep the bytes.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QWidget>

#include "control_ids/control_ids.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "state/program.h"
#include "support/test_support.h"
#include "support/zip_writer.h"

using ts::ZipHost;

namespace {

class MemberLetters : public ts::WindowTest {
  protected:
    // What the Name column shows for the record listed as `name`, as UTF-8.
    std::string Shown(const std::string& name) {
        auto* model = Container()->Model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->RecordAtRow(row).pszName == name)
                return model->data(model->index(row, 0), Qt::DisplayRole)
                    .toString()
                    .toUtf8()
                    .toStdString();
        return "(not listed)";
    }
};

TEST_F(MemberLetters, TheContainerShowsTheLettersAndTheRecordsKeepTheBytes) {
    struct Case {
        const char* what;
        ts::ZipMember member;
        std::string listed;  // the bytes UnZip prints, kept by the record
        std::string shown;   // UTF-8
    };
    const Case cases[] = {
        {"DOS host, code page 437, printed as ISO-8859-1",
         {"M\x81\x8e\x99\x9a.txt", "dos", ZipHost::Fat},
         "M\xfc\xc4\xd6\xdc.txt",
         "M\xc3\xbc\xc3\x84\xc3\x96\xc3\x9c.txt"},
        {"Unix host, Latin-1 bytes",
         {"caf\xe9.txt", "latin", ZipHost::Unix},
         "caf\xe9.txt",
         "caf\xc3\xa9.txt"},
        {"UTF-8 flag",
         {"\xc3\xbc\xe2\x82\xac.txt", "utf8", ZipHost::Unix, true},
         "\xc3\xbc\xe2\x82\xac.txt",
         "\xc3\xbc\xe2\x82\xac.txt"},
        {"a tab, printed in caret form",
         {"tab\tname.txt", "tab", ZipHost::Unix},
         "tab^Iname.txt",
         "tab^Iname.txt"},
        {"DEL, printed as itself",
         {"del\x7f.txt", "del", ZipHost::Unix},
         "del\x7f.txt",
         "del\xe2\x90\xa1.txt"},
        {"a C1 control as a Latin-1 byte",
         {"c1\x85.txt", "c1", ZipHost::Unix},
         "c1\x85.txt",
         "c1\xef\xbf\xbd.txt"},
        {"a C1 control in UTF-8",
         {"nel\xc2\x85.txt", "nel", ZipHost::Unix, true},
         "nel\xc2\x85.txt",
         "nel\xef\xbf\xbd.txt"},
    };
    std::vector<ts::ZipMember> members;
    for (const Case& c : cases) members.push_back(c.member);
    const std::string archive = tmp / "arch\xe9.zip";
    ts::WriteZip(archive, members);
    List(archive);
    EXPECT_TRUE(rec.Boxes().empty()) << (rec.Boxes().empty() ? "" : rec.Boxes()[0].text);
    ASSERT_EQ(Archive().EntryCount, static_cast<int>(std::size(cases)));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shown(c.listed), c.shown);
        // The record's bytes name the member: extracted alone, it is that member.
        const std::string dest = tmp / ("out-" + c.member.content);
        ts::MakeDirs(dest);
        Archive().ExtractTarget = dest + "/";
        SelectMembers({c.listed});
        rec.Clear();
        ASSERT_TRUE(Jobs().StartExtraction(true));
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(rec.Boxes().empty()) << (rec.Boxes().empty() ? "" : rec.Boxes()[0].text);
        EXPECT_EQ(ts::ExtractedCount(StatusText()), 1);
    }

    // The archive path: its bytes in the recall list, its letters in the titles and menu.
    ASSERT_FALSE(settings.RecallList.empty());
    EXPECT_EQ(settings.RecallList[0], archive);
    const std::string letters = tmp / "arch\xc3\xa9.zip";
    EXPECT_EQ(Frame()->windowTitle().toUtf8().toStdString(), "Corvane - " + letters);
    EXPECT_EQ(Frame()->windowIconText().toUtf8().toStdString(), "Corvane - arch\xc3\xa9.zip");
    EXPECT_EQ(Client()->MenuItem(mainwin::Command::RecallFirst)->text().toUtf8().toStdString(),
              "&1. " + letters);
}

TEST_F(MemberLetters, BidiControlsAreDrawnAsMarksNeverObeyed) {
    // "photo<RLO>gpj.exe" would show as "photoexe.jpg" if the override were obeyed.
    const std::string spoof = "photo\xe2\x80\xaegpj";
    const std::string mark = "photo\xe2\x97\x82gpj";
    const std::string folder = tmp / "in";
    ts::MakeDirs(folder);
    const std::string archive = folder + "/" + spoof + ".zip";
    ts::WriteZip(archive, {{spoof + ".exe", "x", ZipHost::Unix, true}});
    List(archive);
    ASSERT_EQ(Archive().EntryCount, 1);
    EXPECT_EQ(Shown(spoof + ".exe"), mark + ".exe");
    EXPECT_EQ(Frame()->windowTitle().toUtf8().toStdString(),
              "Corvane - " + folder + "/" + mark + ".zip");
    EXPECT_EQ(Frame()->windowIconText().toUtf8().toStdString(), "Corvane - " + mark + ".zip");
    // The status line, as an extraction names the member it writes.
    mainwin::SetStatusText(Client()->StatusLine(), "  Extracting - \"" + spoof + ".exe\"");
    EXPECT_EQ(Client()->StatusLine()->text().toUtf8().toStdString(),
              "  Extracting - \"" + mark + ".exe\"");
    EXPECT_EQ(mainwin::StatusText(Client()->StatusLine()), "  Extracting - \"" + mark + ".exe\"");
}

TEST_F(MemberLetters, TheSwitchTitleIsCutOnALetter) {
    // "Corvane - " and 52 letters: the 53rd, two bytes in UTF-8, would be split at 63.
    const std::string name = std::string(52, 'n') + "\xc3\xa9.zip";
    const std::string archive = tmp / name;
    ts::WriteZip(archive, {{"a.txt", "a", ZipHost::Unix}});
    List(archive);
    EXPECT_EQ(Frame()->windowIconText().toUtf8().toStdString(),
              "Corvane - " + std::string(52, 'n'));
}

}  // namespace
