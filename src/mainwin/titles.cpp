/*
 * Builds two texts for a window from the program name and an archive path, a full title and a
 * short icon text.
 */
#include "mainwin/titles.h"

#include <QWidget>

#include "state/program.h"
#include "util/display_text.h"
#include "util/paths.h"

namespace mainwin {

void SetArchiveTitle(QWidget* frame, const std::string& archivePath) {
    const std::string title = std::string(state::ProgramName) + " - " + archivePath;
    if (frame) frame->setWindowTitle(util::DisplayText(title));
    // Uses the file name alone, so a long folder cannot fill the 63 bytes.
    SetSwitchTitle(frame,
                   std::string(state::ProgramName) + " - " + util::PathFileName(archivePath));
}

void SetSwitchTitle(QWidget* frame, const std::string& text) {
    // Cut at 63 bytes, never inside a character.
    if (frame) frame->setWindowIconText(util::DisplayTextCut(text, 63));
}

}  // namespace mainwin
