// The program's run from start-up to the end: returns the exit status.
#pragma once

namespace shell {

int RunCorvane(int argc, char** argv);
// Steps 2 to 16 with the application object already made (tests call this in-process).
int StartCorvane(int argc, char** argv);

// Colours and fonts of the status line and the container.
void StyleMainWindow();
// The end of the application: settings, temporary files, the working directory. Runs once.
void EndOfApplication();

}  // namespace shell
