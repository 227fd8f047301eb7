#include "mainwin/recall.h"

#include <QAction>

#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/open_archive.h"
#include "resources/maindef.h"
#include "shell/app_state.h"
#include "support/test_support.h"

using shell::App;

namespace {

class Recall : public ts::WindowTest {
  protected:
    std::string Item(int i) {
        return Client()->MenuItem(id::CmdRecallFirst + i)->text().toStdString();
    }
};

}  // namespace

TEST_F(Recall, NewestFirstWithoutDuplicatesAndNineAtMost) {
    mainwin::AddRecall("/a.zip");
    mainwin::AddRecall("/b.zip");
    mainwin::AddRecall("/a.zip");
    EXPECT_EQ(App.RecallList, (std::vector<std::string>{"/a.zip", "/b.zip"}));
    EXPECT_EQ(Item(0), "&1. /a.zip");
    EXPECT_EQ(Item(1), "&2. /b.zip");
    EXPECT_EQ(Item(2), "&3. ");
    EXPECT_EQ(mainwin::RecallItemText(2), "~3. ");

    for (int i = 0; i < 10; ++i) mainwin::AddRecall("/n" + std::to_string(i) + ".zip");
    ASSERT_EQ(App.RecallList.size(), 9u);
    EXPECT_EQ(App.RecallList.front(), "/n9.zip");
    EXPECT_EQ(App.RecallList.back(), "/n1.zip");
    EXPECT_EQ(Item(8), "&9. /n1.zip");

    mainwin::AddRecall("/x.zip");
    mainwin::AddRecall("/X.ZIP");  // letter case makes another entry
    EXPECT_EQ(App.RecallList[0], "/X.ZIP");
    EXPECT_EQ(App.RecallList[1], "/x.zip");

    mainwin::AddRecall("/R&D/a.zip");  // an '&' of a path is no mnemonic
    EXPECT_EQ(Item(0), "&1. /R&&D/a.zip");
}

TEST_F(Recall, ChoosingAnEntry) {
    const std::string withBlanks = tmp / "my old archive.zip";
    ts::MakeZip(withBlanks, tmp / "src", {{"inside.txt", "i"}});
    mainwin::AddRecall(withBlanks);
    mainwin::AddRecall(tmp / "deleted.zip");
    mainwin::AddRecall("relative/entry.zip");

    mainwin::RecallCommand(Client(), id::CmdRecallFirst + 3);  // an empty slot
    EXPECT_TRUE(rec.Events().empty());

    mainwin::RecallCommand(Client(), id::CmdRecallFirst + 0);
    mainwin::RecallCommand(Client(), id::CmdRecallFirst + 1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "\nCannot locate:\n \"relative/entry.zip\"\n ",
                              "\nCannot locate:\n \"" + tmp / "deleted.zip" + "\"\n ",
                          }));
    EXPECT_EQ(App.RecallList.size(), 3u);  // the entries stay

    Client()->Command(id::CmdRecallFirst + 2);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(App.ArchivePath, withBlanks);
    EXPECT_EQ(App.RecallList[0], withBlanks);
    ASSERT_EQ(mainwin::AllRecords().size(), 1u);
    EXPECT_EQ(mainwin::AllRecords()[0].Name(), "inside.txt");
}
