// The start of an extraction from the command line or the file manager: the progress
// window on a display, the terminal line without one, and the exit status.
#pragma once

#include "app/command_line.h"

namespace app {

// Makes the application object (a bare core application without a display, so no Qt
// platform plugin is needed), then runs the command.
int StartExtractCommand(const CommandLine& command, int argc, char** argv);
// The command with the application object already made; `display` chooses the view.
int RunExtractCommand(const CommandLine& command, bool display);

}  // namespace app
