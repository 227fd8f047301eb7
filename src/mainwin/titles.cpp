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
    std::string cut = text.substr(0, 63);
    // A cut inside a multi-byte character would show a stray byte; step back to its start.
    if (cut.size() < text.size())
        while (!cut.empty() && (static_cast<unsigned char>(text[cut.size()]) & 0xC0) == 0x80)
            cut.pop_back();
    if (state::App.FrameWindow)
        state::App.FrameWindow->setWindowIconText(desktop::DisplayText(cut));
}

}  // namespace mainwin
