// The one open sequence, used by the Open Zipfile command, the drop, the open request and
// the recall command.
#pragma once

#include <string>

#include "state/archive_state.h"
#include "state/settings.h"
#include "state/start_paths.h"

class QWidget;

namespace mainwin {

class WindowJobs;

// Lists `path` as one of `jobs`, its boxes owned by `owner`; the settings' LastFolder moves
// to the archive's folder, and the comment shows when `archive` asks for it on an open.
void OpenArchive(const std::string& path, QWidget* owner, WindowJobs& jobs,
                 state::StartPaths& paths, state::Settings& settings,
                 const state::ArchiveState& archive);
// A ZIP archive that OpenArchive would accept (also the drag-over test).
bool IsListableArchive(const std::string& path);

}  // namespace mainwin
