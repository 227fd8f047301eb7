// The window's side of testing the open archive: the test runs as one of the window's jobs
// (Escape stops it), the status line counts, and its one box reports the end.
#pragma once

namespace mainwin {

class ClientWindow;

// False when no archive is open or another job runs.
bool StartArchiveTest(ClientWindow& window);

}  // namespace mainwin
