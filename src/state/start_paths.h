// The paths the start-up finds: the program, its profile and the private working folder.
// The start-up owns them; the window reads them and may make the working folder again.
#pragma once

#include <string>

namespace state {

struct StartPaths {
    std::string ExePath;
    std::string ProfilePath;
    std::string TempBase;  // ends in '/'
    std::string WorkDir;   // ends in '/' once made
};

}  // namespace state
