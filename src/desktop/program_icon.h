// The program's icon (the main window, the About page, the desktop entry): the sizes made
// from the program's SVG at build time, built into the program.
#pragma once

#include <QIcon>
#include <string>

namespace desktop {

QIcon ProgramIcon();
// Writes the icon as a PNG file; false when it cannot.
bool SaveProgramIcon(const std::string& path, int size = 64);

// The Icon value of a desktop entry for the program at `exePath` when it runs from an
// installed tree: the theme name "corvane" when the desktop searches that tree's data
// folder, else the full path of the installed SVG. Empty when it does not run installed.
std::string InstalledIcon(const std::string& exePath);

}  // namespace desktop
