#include "mainwin/code_page_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <algorithm>

#include "mainwin/client_window.h"
#include "mainwin/file_container.h"

namespace mainwin {

namespace {

QMenu* Submenu(QMenu* popup) {
    for (QAction* a : popup->actions())
        if (a->menu() && a->data().toInt() == static_cast<int>(Command::CodePageMenu))
            return a->menu();
    return nullptr;
}

bool OnRecall(const state::Settings& settings, const std::string& path) {
    const auto& recall = settings.RecallList;
    return std::find(recall.begin(), recall.end(), path) != recall.end();
}

}  // namespace

void AddCodePageMenu(QMenu* popup) {
    QMenu* menu = popup->addMenu("Code &page");
    menu->menuAction()->setData(static_cast<int>(Command::CodePageMenu));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    int index = 0;
    for (util::CodePage page : util::kCodePages) {
        QAction* item = menu->addAction(QString::fromLatin1(util::CodePageTitle(page)));
        item->setData(static_cast<int>(CodePageItem(index++)));
        item->setCheckable(true);
        item->setChecked(page == util::kDefaultCodePage);
        group->addAction(item);
    }
}

void PrepareCodePageMenu(QMenu* popup, const ClientWindow& window) {
    QMenu* menu = Submenu(popup);
    if (menu == nullptr) return;
    menu->menuAction()->setEnabled(!window.Archive().ArchivePath.empty());
    const int checked =
        static_cast<int>(CodePageItem(static_cast<int>(CurrentCodePage(*window.Container()))));
    for (QAction* item : menu->actions()) item->setChecked(item->data().toInt() == checked);
}

bool CodePageCommand(ClientWindow& window, Command command) {
    const int index = CodePageIndex(command);
    if (index < 0 || index >= static_cast<int>(std::size(util::kCodePages))) return false;
    const util::CodePage page = util::kCodePages[index];
    window.Container()->Model()->SetCodePage(page);
    const std::string& archive = window.Archive().ArchivePath;
    if (!archive.empty()) {
        state::CodePageChoices& choices = window.Settings().CodePages;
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

void UseRememberedCodePage(ClientWindow& window, const std::string& path) {
    // A choice lasts while its archive is on the recall list.
    state::CodePageChoices& choices = window.Settings().CodePages;
    for (auto it = choices.begin(); it != choices.end();)
        it = OnRecall(window.Settings(), it->first) ? std::next(it) : choices.erase(it);
    const auto it = choices.find(path);
    window.Container()->Model()->SetCodePage(it == choices.end() ? util::kDefaultCodePage
                                                                 : it->second);
}

}  // namespace mainwin
