#include "mainwin/archive_test.h"

#include <memory>

#include "engine/test_job.h"
#include "mainwin/client_window.h"
#include "mainwin/window_jobs.h"

namespace mainwin {

bool StartArchiveTest(ClientWindow& window) {
    const std::string& archive = window.Archive().ArchivePath;
    if (archive.empty() || window.Jobs().Running()) return false;
    engine::TestInput in;
    in.archivePath = archive;
    in.password = window.Archive().Password.For(archive);
    return window.Jobs().StartJob(std::make_unique<engine::TestJob>(std::move(in)), nullptr);
}

}  // namespace mainwin
