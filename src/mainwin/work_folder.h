// The working directory as the user meets it: made at start, made again when it has gone,
// and the boxes that say when it cannot be.
#pragma once

#include "state/start_paths.h"

class QWidget;

namespace mainwin {

// Makes the working directory; shows the start-up failure box and returns false when it
// cannot.
bool MakeWorkDir(state::StartPaths& paths);
// True when the working directory exists, making it again if it has vanished; a failure
// sounds the tone and shows "Error accessing", owned by `owner`.
bool EnsureWorkDir(QWidget* owner, state::StartPaths& paths);

}  // namespace mainwin
