// The popup menu's items: the original ones in their order, then Recall and Code page, then
// Find... and Test; every item carries its own command, so each command finds its item.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <set>

#include "mainwin/client_window.h"
#include "mainwin/command.h"
#include "support/test_support.h"

namespace {

using PopupItems = ts::WindowTest;

void Collect(QMenu* menu, std::vector<int>& ids) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        ids.push_back(a->data().toInt());
        if (a->menu()) Collect(a->menu(), ids);
    }
}

}  // namespace

TEST_F(PopupItems, TheNewItemsFollowTheOthersAndNoTwoItemsShareACommand) {
    using mainwin::Command;
    std::vector<std::string> texts;
    for (QAction* a : Client()->Popup()->actions()) texts.push_back(a->text().toStdString());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Open &Zipfile", "E&xtract", "&View", "&Sort", "&Options",
                                        "&Recall", "Code &page", "&Find...", "&Test"}));
    std::vector<int> ids;
    Collect(Client()->Popup(), ids);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    for (Command c : {Command::Find, Command::Test}) {
        QAction* item = Client()->MenuItem(c);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->menu(), nullptr);
        EXPECT_EQ(item->parent(), Client()->Popup());
    }
    EXPECT_EQ(Client()->MenuItem(Command::Find)->text().toStdString(), "&Find...");
    EXPECT_EQ(Client()->MenuItem(Command::Test)->text().toStdString(), "&Test");
    // Enabled as an archive with members is shown.
    Client()->PrepareMenu();
    EXPECT_FALSE(Client()->MenuItem(Command::Find)->isEnabled());
    EXPECT_FALSE(Client()->MenuItem(Command::Test)->isEnabled());
    const std::string archive = tmp / "one.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "a"}});
    List(archive);
    Client()->PrepareMenu();
    EXPECT_TRUE(Client()->MenuItem(Command::Find)->isEnabled());
    EXPECT_TRUE(Client()->MenuItem(Command::Test)->isEnabled());
}
