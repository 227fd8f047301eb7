// The window's side of testing the open archive: the test runs as a job (Escape stops
// it), the status line counts, and its one box reports the end.
#pragma once

namespace mainwin {

// False when no archive is open or another job runs.
bool StartArchiveTest();

}  // namespace mainwin
