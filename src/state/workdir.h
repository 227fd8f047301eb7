// The private working directory that holds every list file and temporary copy.
#pragma once

namespace state {

// Chooses TempBase and makes (or safely reuses) WorkDir; shows the start-up failure
// message and returns false when it cannot.
bool PrepareWorkDir();
// True when WorkDir exists, re-creating it if it has vanished.
bool EnsureWorkDir();
// An executable `unzip` on PATH.
bool FindUnzip();
// Removes our temporary files, then the working directory if nothing else is left in it
// (another running Corvane may still use it).
void RemoveTemporaryFiles();

}  // namespace state
