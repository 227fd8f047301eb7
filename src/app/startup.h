// The program's run from start-up to the end: returns the exit status.
#pragma once

namespace app {

int RunCorvane(int argc, char** argv);
// The run with the application object already made (tests call this in-process).
int StartCorvane(int argc, char** argv);

// Reads the profile and shows it: the recall items and the columns.
void LoadAndApplySettings();
// Colours and fonts of the status line and the container.
void StyleMainWindow();
// The orderly end: the running job stopped and joined, the settings written, the
// temporary files and the working directory removed. Runs once.
void EndOfApplication();

}  // namespace app
