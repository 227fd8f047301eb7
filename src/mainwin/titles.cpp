#include "mainwin/titles.h"

#include <QWidget>

#include "platform/display_text.h"
#include "shell/app_state.h"
#include "util/paths.h"

namespace mainwin {

void SetArchiveTitle(const std::string& archivePath) {
    const std::string title = std::string(shell::ProgramName) + " - " + archivePath;
    if (shell::App.FrameWindow)
        shell::App.FrameWindow->setWindowTitle(platform::DisplayText(title));
    SetSwitchTitle(std::string(shell::ProgramName) + " - " + util::PathFileName(archivePath));
}

void SetSwitchTitle(const std::string& text) {
    std::string cut = text.substr(0, 63);
    // A cut inside a multi-byte character would show a stray byte; step back to its start.
    if (cut.size() < text.size())
        while (!cut.empty() && (static_cast<unsigned char>(text[cut.size()]) & 0xC0) == 0x80)
            cut.pop_back();
    if (shell::App.FrameWindow)
        shell::App.FrameWindow->setWindowIconText(platform::DisplayText(cut));
}

}  // namespace mainwin
