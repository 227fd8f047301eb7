#include "mainwin/titles.h"

#include <QWidget>

#include "desktop/display_text.h"
#include "state/app_state.h"
#include "util/paths.h"

namespace mainwin {

void SetArchiveTitle(const std::string& archivePath) {
    const std::string title = std::string(state::ProgramName) + " - " + archivePath;
    if (state::App.FrameWindow) state::App.FrameWindow->setWindowTitle(desktop::DisplayText(title));
    SetSwitchTitle(std::string(state::ProgramName) + " - " + util::PathFileName(archivePath));
}

void SetSwitchTitle(const std::string& text) {
    // Cut at 63 bytes, never inside a character.
    if (state::App.FrameWindow)
        state::App.FrameWindow->setWindowIconText(desktop::DisplayTextCut(text, 63));
}

}  // namespace mainwin
