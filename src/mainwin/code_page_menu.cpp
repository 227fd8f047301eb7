#include "mainwin/code_page_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <algorithm>

#include "mainwin/file_container.h"
#include "resources/maindef.h"
#include "state/app_state.h"

using state::App;

namespace mainwin {

namespace {

EntryModel* Model() {
    auto* container = static_cast<FileContainer*>(App.FileContainer);
    return container ? container->Model() : nullptr;
}

QMenu* Submenu(QMenu* popup) {
    for (QAction* a : popup->actions())
        if (a->menu() && a->data().toInt() == id::MenuCodePage) return a->menu();
    return nullptr;
}

bool OnRecall(const std::string& path) {
    return std::find(App.RecallList.begin(), App.RecallList.end(), path) != App.RecallList.end();
}

}  // namespace

void AddCodePageMenu(QMenu* popup) {
    QMenu* menu = popup->addMenu("Code &page");
    menu->menuAction()->setData(id::MenuCodePage);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    int commandId = id::CmdCodePageFirst;
    for (util::CodePage page : util::kCodePages) {
        QAction* item = menu->addAction(QString::fromLatin1(util::CodePageTitle(page)));
        item->setData(commandId++);
        item->setCheckable(true);
        item->setChecked(page == util::kDefaultCodePage);
        group->addAction(item);
    }
}

void PrepareCodePageMenu(QMenu* popup) {
    QMenu* menu = Submenu(popup);
    if (menu == nullptr) return;
    menu->menuAction()->setEnabled(!App.ArchivePath.empty());
    const int checked = id::CmdCodePageFirst + static_cast<int>(CurrentCodePage());
    for (QAction* item : menu->actions()) item->setChecked(item->data().toInt() == checked);
}

bool CodePageCommand(int commandId) {
    if (commandId < id::CmdCodePageFirst || commandId > id::CmdCodePageLast) return false;
    const util::CodePage page = util::kCodePages[commandId - id::CmdCodePageFirst];
    if (EntryModel* model = Model()) model->SetCodePage(page);
    if (!App.ArchivePath.empty()) {
        if (page == util::kDefaultCodePage)
            App.CodePages.erase(App.ArchivePath);
        else
            App.CodePages[App.ArchivePath] = page;
    }
    return true;
}

util::CodePage CurrentCodePage() {
    const EntryModel* model = Model();
    return model ? model->CodePage() : util::kDefaultCodePage;
}

void UseRememberedCodePage(const std::string& path) {
    // A choice lasts while its archive is on the recall list.
    for (auto it = App.CodePages.begin(); it != App.CodePages.end();)
        it = OnRecall(it->first) ? std::next(it) : App.CodePages.erase(it);
    const auto it = App.CodePages.find(path);
    if (EntryModel* model = Model())
        model->SetCodePage(it == App.CodePages.end() ? util::kDefaultCodePage : it->second);
}

}  // namespace mainwin
