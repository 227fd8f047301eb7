#include "mainwin/recall.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "desktop/display_text.h"
#include "desktop/message_box.h"
#include "look/error_box.h"
#include "mainwin/client_window.h"
#include "mainwin/open_archive.h"
#include "resources/maindef.h"
#include "state/app_state.h"
#include "util/paths.h"

using state::App;

namespace mainwin {

std::string RecallItemText(size_t index) {
    const std::string entry = index < App.RecallList.size() ? App.RecallList[index] : "";
    return state::Format("~%u. %s", static_cast<unsigned>(index + 1), entry.c_str());
}

void UpdateRecallMenu() {
    auto* client = static_cast<ClientWindow*>(App.ClientWindow);
    if (client == nullptr) return;
    for (size_t i = 0; i < kRecallSize; ++i) {
        QAction* item = client->MenuItem(id::CmdRecallFirst + static_cast<int>(i));
        if (item == nullptr) continue;
        const std::string entry = i < App.RecallList.size() ? App.RecallList[i] : "";
        // "~" is the mnemonic; an '&' of the path must show as itself.
        QString path = desktop::DisplayText(entry).replace('&', "&&");
        item->setText(QString("&%1. ").arg(i + 1) + path);
    }
}

void AddRecall(const std::string& path) {
    state::PutOnRecall(App.RecallList, path);
    UpdateRecallMenu();
}

void RecallCommand(QWidget* owner, int commandId) {
    const size_t index = static_cast<size_t>(commandId - id::CmdRecallFirst);
    if (index >= App.RecallList.size() || App.RecallList[index].empty()) return;  // empty slot
    const std::string path = App.RecallList[index];
    if (util::FileExists(path)) {
        OpenArchive(owner, path);
        return;
    }
    look::ShowError(owner, state::Format("\nCannot locate:\n \"%s\"\n ", path.c_str()));
}

}  // namespace mainwin
