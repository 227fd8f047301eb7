// The program's icon (the main window, the About page, the desktop entry).
#pragma once

#include <QIcon>
#include <string>

namespace platform {

QIcon ProgramIcon();
// Writes the icon as a PNG file; false when it cannot.
bool SaveProgramIcon(const std::string& path, int size = 64);

}  // namespace platform
