#include "mainwin/member_focus.h"

#include <QTableView>

#include "mainwin/file_container.h"
#include "platform/gui_thread.h"
#include "shell/app_state.h"

namespace mainwin {

void FocusMemberList() {
    platform::RunOnGuiThread([] {
        auto* container = static_cast<FileContainer*>(shell::App.FileContainer);
        if (container == nullptr || !container->isEnabled()) return;
        // The Name pane: the pane the user reads first, and one of the two that carry the
        // list's keys.
        container->NameView()->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace mainwin
