#include "mainwin/archive_test.h"

#include <algorithm>
#include <memory>

#include "engine/test_job.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"

namespace mainwin {

namespace {

// The members in the archive's order, which is the order the records were listed in: their
// ids follow each other from the first record listed.
unzip::TestProgress ProgressOf(const members::EntryModel::Store& records) {
    unzip::TestProgress progress;
    if (records.empty()) return progress;
    uint32_t first = records[0].id;
    for (const EntryRecord& r : records) first = std::min(first, r.id);
    progress.Resize(records.size());
    for (const EntryRecord& r : records)
        progress.Set(r.id - first, r.pathSize, r.size, !r.Hidden());
    return progress;
}

// Their paths in the same order.
unzip::MemberList PathsOf(const members::EntryModel& model) {
    unzip::MemberList list;
    const members::EntryModel::Store& records = model.Records();
    if (records.empty()) return list;
    uint32_t first = records[0].id;
    for (const EntryRecord& r : records) first = std::min(first, r.id);
    list.bytes = model.Bytes();
    list.paths.resize(records.size());
    for (const EntryRecord& r : records)
        if (r.id - first < list.paths.size()) list.paths[r.id - first] = r.Path();
    return list;
}

}  // namespace

bool StartArchiveTest(WindowJobs& jobs, const state::ArchiveState& archive,
                      const FileContainer& container) {
    const std::string& path = archive.ArchivePath;
    if (path.empty() || jobs.Running()) return false;
    engine::TestInput in;
    in.archivePath = path;
    in.password = archive.Password.For(path);
    // A run member by member (with a password) shows the bar too.
    in.progress = ProgressOf(container.Model()->Records());
    if (jobs.Layout() && jobs.Layout()->Members() == container.Model()->Records().size())
        in.layout = jobs.Layout();
    in.progressEvery = jobs.ProgressEvery();
    if (in.password.empty()) {
        in.members = PathsOf(*container.Model());
        in.work = MemberWork(&container);
    }
    return jobs.StartJob(std::make_unique<engine::TestJob>(std::move(in)), nullptr);
}

}  // namespace mainwin
