// The program's run from start-up to the end: returns the exit status.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "state/settings_file.h"
#include "state/start_paths.h"

class QWidget;

namespace mainwin {
class ClientWindow;
}

namespace app {

// What one run owns: the start-up paths, the settings and the main window, which borrows
// the other two for its life.
struct Session {
    state::StartPaths paths;
    state::Settings settings = state::DefaultSettings();
    std::unique_ptr<QWidget> frame;
    std::optional<std::string> readPlace;  // the frame's place record the profile held
    bool ended = false;                    // the orderly end has run

    mainwin::ClientWindow* Client() const;
};

int RunCorvane(int argc, char** argv);
// The run with the application object already made, in `session` (tests call this
// in-process and read the session afterwards).
int StartCorvane(Session& session, int argc, char** argv);

// Reads the profile and shows it: the recall items, the columns and the frame's place.
void LoadAndApplySettings(Session& session);
// Writes the settings and the frame's place to the profile.
void SaveSettings(Session& session);
// Colours and fonts of the status line and the container.
void StyleMainWindow(mainwin::ClientWindow* client);
// The orderly end: the running job stopped and joined, the settings written, the
// temporary files and the working directory removed. Runs once.
void EndOfApplication(Session& session);

}  // namespace app
