// The desktop program object of Corvane.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace options {

// "PROGTYPE=PM;EXENAME=...;OBJECTID=...;NORENAME= YES;ASSOCFILTER=...;STARTUPDIR=..."
std::string SetupString(const std::string& exePath, const std::string& objectId,
                        const std::vector<std::string>& filters);
// Asks "Create Desktop Icon ?"; on Yes creates (or replaces) the object on the desktop.
void CreateDesktopObject(QWidget* owner, const std::string& exePath, const std::string& title,
                         const std::string& objectId, const std::vector<std::string>& filters);

}  // namespace options
