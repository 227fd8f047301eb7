#include "mainwin/archive_test.h"

#include <memory>

#include "engine/run_owner.h"
#include "engine/test_job.h"
#include "mainwin/container.h"
#include "mainwin/window_jobs.h"
#include "mainwin/window_sink.h"
#include "state/app_state.h"

namespace mainwin {

bool StartArchiveTest() {
    if (state::App.ArchivePath.empty() || JobRunning()) return false;
    engine::TestInput in;
    in.archivePath = state::App.ArchivePath;
    return Runs().Start(
        std::make_unique<engine::TestJob>(std::move(in)),
        std::make_unique<WindowSink>([](const engine::JobResult&) { FocusMemberList(); }));
}

}  // namespace mainwin
