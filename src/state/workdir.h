// The private working directory that holds every list file and temporary copy.
#pragma once

#include <string>
#include <vector>

#include "state/start_paths.h"

namespace state {

// Chooses TempBase and makes (or safely reuses) WorkDir in `paths`; false when it cannot.
bool PrepareWorkDir(StartPaths& paths);
// True when WorkDir exists as the private folder it was made as.
bool WorkDirUsable(const StartPaths& paths);
// Removes these temporary files, the view folder and the archive links, then the working
// directory if nothing else is left in it (another running Corvane may still use it).
void RemoveTemporaryFiles(const std::string& workDir, const std::vector<std::string>& files);
// Removes this process's archive links, then the working directory if nothing else is left
// in it: the end of a run that shares the folder with a window (whose view and drag-out
// folders stay).
void ReleaseWorkDir(const std::string& workDir);

}  // namespace state
