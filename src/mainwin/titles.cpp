#include "mainwin/titles.h"

#include <QWidget>

#include "desktop/display_text.h"
#include "state/program.h"
#include "util/paths.h"

namespace mainwin {

void SetArchiveTitle(QWidget* frame, const std::string& archivePath) {
    const std::string title = std::string(state::ProgramName) + " - " + archivePath;
    if (frame) frame->setWindowTitle(desktop::DisplayText(title));
    SetSwitchTitle(frame,
                   std::string(state::ProgramName) + " - " + util::PathFileName(archivePath));
}

void SetSwitchTitle(QWidget* frame, const std::string& text) {
    std::string cut = text.substr(0, 63);
    // A cut inside a multi-byte character would show a stray byte; step back to its start.
    if (cut.size() < text.size())
        while (!cut.empty() && (static_cast<unsigned char>(text[cut.size()]) & 0xC0) == 0x80)
            cut.pop_back();
    if (frame) frame->setWindowIconText(desktop::DisplayText(cut));
}

}  // namespace mainwin
