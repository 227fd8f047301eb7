// The program's desktop entry.
#pragma once

#include <string>
#include <vector>

#include "desktop/desktop.h"

class QWidget;

namespace options {

// The entry of the program at `exePath`, named `title`, found again by `objectId`, opening
// files of `mimeTypes`; it starts in the root folder, and offers Extract Here and Extract
// To... for the files it is given.
desktop::DesktopEntry ProgramEntry(const std::string& exePath, const std::string& title,
                                   const std::string& objectId,
                                   const std::vector<std::string>& mimeTypes);
// Asks "Create Desktop Icon ?"; on Yes installs that entry in the applications and the
// desktop folders, replacing one from before.
void CreateDesktopObject(QWidget* owner, const std::string& exePath, const std::string& title,
                         const std::string& objectId, const std::vector<std::string>& mimeTypes);

}  // namespace options
