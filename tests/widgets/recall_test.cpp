/*
 * Checks the list of recently used archives and the menu items that show it. Adding a path changes
 * settings.RecallList and the numbered item texts together, so the first test compares both after
 * a series of additions. The second sends the items' commands through the window and looks at the
 * boxes recorded for paths that can't be opened, then at the members listed for one that can.
 */
#include "mainwin/recall.h"

#include <QAction>

#include "control_ids/control_ids.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/open_archive.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

class Recall : public ts::WindowTest {
  protected:
    std::string Item(int i) {
        return Client()->MenuItem(mainwin::RecallItem(i))->text().toStdString();
    }
};

}  // namespace

TEST_F(Recall, NewestFirstWithoutDuplicatesAndNineAtMost) {
    Client()->Recall().Add("/a.zip");
    Client()->Recall().Add("/b.zip");
    // Adding a known path moves it to the front and makes no second entry.
    Client()->Recall().Add("/a.zip");
    EXPECT_EQ(settings.RecallList, (std::vector<std::string>{"/a.zip", "/b.zip"}));
    EXPECT_EQ(Item(0), "&1. /a.zip");
    EXPECT_EQ(Item(1), "&2. /b.zip");
    EXPECT_EQ(Item(2), "&3. ");

    // Ten new paths follow the two already there; only the newest nine stay, so n0 falls off along
    // with a and b.
    for (int i = 0; i < 10; ++i) Client()->Recall().Add("/n" + std::to_string(i) + ".zip");
    ASSERT_EQ(settings.RecallList.size(), 9u);
    EXPECT_EQ(settings.RecallList.front(), "/n9.zip");
    EXPECT_EQ(settings.RecallList.back(), "/n1.zip");
    EXPECT_EQ(Item(8), "&9. /n1.zip");

    Client()->Recall().Add("/x.zip");
    Client()->Recall().Add("/X.ZIP");  // letter case makes another entry
    EXPECT_EQ(settings.RecallList[0], "/X.ZIP");
    EXPECT_EQ(settings.RecallList[1], "/x.zip");

    Client()->Recall().Add("/R&D/a.zip");  // an '&' of a path is no mnemonic
    EXPECT_EQ(Item(0), "&1. /R&&D/a.zip");
}

TEST_F(Recall, ChoosingAnEntry) {
    const std::string withBlanks = tmp / "my old archive.zip";
    ts::MakeZip(withBlanks, tmp / "src", {{"inside.txt", "i"}});
    // Each addition pushes the earlier ones down: the relative path ends in slot 0, the deleted
    // archive in slot 1, this one in slot 2, and slot 3 stays empty.
    Client()->Recall().Add(withBlanks);
    Client()->Recall().Add(tmp / "deleted.zip");
    Client()->Recall().Add("relative/entry.zip");

    Client()->Command(mainwin::RecallItem(3));  // an empty slot
    EXPECT_TRUE(rec.Events().empty());

    Client()->Command(mainwin::RecallItem(0));
    Client()->Command(mainwin::RecallItem(1));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "\nCannot locate:\n \"relative/entry.zip\"\n ",
                              "\nCannot locate:\n \"" + tmp / "deleted.zip" + "\"\n ",
                          }));
    EXPECT_EQ(settings.RecallList.size(), 3u);  // the entries stay

    Client()->Command(mainwin::RecallItem(2));
    // The list of members is complete only once the window is idle. Opening has by then moved the
    // archive from slot 2 to the front.
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Archive().ArchivePath, withBlanks);
    EXPECT_EQ(settings.RecallList[0], withBlanks);
    ASSERT_EQ(mainwin::AllRecords(Container()).size(), 1u);
    EXPECT_EQ(mainwin::AllRecords(Container())[0].pszName, "inside.txt");
}
