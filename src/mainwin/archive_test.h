// The window's side of testing the open archive: the test runs as one of the window's jobs
// (Escape stops it), the status line counts, and its one box reports the end.
#pragma once

#include "state/archive_state.h"

namespace mainwin {

class FileContainer;
class WindowJobs;

// Tests the archive of `archive`, counting over the records of `container`. False when no
// archive is open or another job runs.
bool StartArchiveTest(WindowJobs& jobs, const state::ArchiveState& archive,
                      const FileContainer& container);

}  // namespace mainwin
