// The private working directory that holds every list file and temporary copy.
#pragma once

namespace shell {

// Chooses TempBase and makes (or safely reuses) WorkDir; shows the start-up failure
// message and returns false when it cannot.
bool PrepareWorkDir();
// True when WorkDir exists, re-creating it if it has vanished.
bool EnsureWorkDir();
// An executable `unzip` on PATH.
bool FindUnzip();
// The temporary files and the working directory go; a folder that still holds something
// of another instance stays.
void RemoveTemporaryFiles();

}  // namespace shell
