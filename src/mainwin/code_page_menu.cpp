/*
 * Adds the code page items to the popup and ties each to a page by its position in
 * util::kCodePages. The page in use lives in the container's model; the check marks are copied
 * from it whenever the menu is prepared. The choices map remembers a page by archive path: a
 * command writes to it, and listing an archive reads it back.
 */
#include "mainwin/code_page_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <algorithm>

#include "mainwin/file_container.h"

namespace mainwin {

namespace {

QMenu* Submenu(QMenu* popup) {
    // Found by its id, since the title is translated.
    for (QAction* a : popup->actions())
        if (a->menu() && a->data().toInt() == static_cast<int>(Command::CodePageMenu))
            return a->menu();
    return nullptr;
}

bool OnRecall(const std::vector<std::string>& recall, const std::string& path) {
    return std::find(recall.begin(), recall.end(), path) != recall.end();
}

}  // namespace

void AddCodePageMenu(QMenu* popup) {
    QMenu* menu = popup->addMenu(QCoreApplication::translate("CodePageMenu", "Code &page"));
    menu->menuAction()->setData(static_cast<int>(Command::CodePageMenu));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    int index = 0;
    for (util::CodePage page : util::kCodePages) {
        QAction* item = menu->addAction(util::CodePageTitle(page));
        item->setData(static_cast<int>(CodePageItem(index++)));
        item->setCheckable(true);
        item->setChecked(page == util::kDefaultCodePage);
        group->addAction(item);
    }
}

void PrepareCodePageMenu(QMenu* popup, const std::string& archivePath,
                         const FileContainer& container) {
    QMenu* menu = Submenu(popup);
    if (menu == nullptr) return;
    menu->menuAction()->setEnabled(!archivePath.empty());
    // The page's enum value serves as its item index, so it must equal the page's position in
    // util::kCodePages: value 2 checks item 703.
    const int checked =
        static_cast<int>(CodePageItem(static_cast<int>(CurrentCodePage(container))));
    for (QAction* item : menu->actions()) item->setChecked(item->data().toInt() == checked);
}

bool CodePageCommand(FileContainer& container, const std::string& archive,
                     state::CodePageChoices& choices, Command command) {
    const int index = CodePageIndex(command);
    // The second test guards the table, whose size is independent of the id range 701 to 710.
    if (index < 0 || index >= static_cast<int>(std::size(util::kCodePages))) return false;
    const util::CodePage page = util::kCodePages[index];
    container.Model()->SetCodePage(page);
    if (!archive.empty()) {
        // The default page is stored as no entry, which UseRememberedCodePage reads back as the
        // default.
        if (page == util::kDefaultCodePage)
            choices.erase(archive);
        else
            choices[archive] = page;
    }
    return true;
}

util::CodePage CurrentCodePage(const FileContainer& container) {
    return container.Model()->CodePage();
}

// Pruning precedes the lookup, so a `path` missing from `recall` loses its own choice and gets the
// default page.
void UseRememberedCodePage(FileContainer& container, state::CodePageChoices& choices,
                           const std::vector<std::string>& recall, const std::string& path) {
    // A choice lasts while its archive is on the recall list.
    for (auto it = choices.begin(); it != choices.end();)
        it = OnRecall(recall, it->first) ? std::next(it) : choices.erase(it);
    const auto it = choices.find(path);
    container.Model()->SetCodePage(it == choices.end() ? util::kDefaultCodePage : it->second);
}

}  // namespace mainwin
