#include "mainwin/archive_test.h"

#include <algorithm>
#include <memory>

#include "engine/test_job.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"

namespace mainwin {

namespace {

// What a Test needs of the records, in the archive's order (the order they were listed in)
// and in one walk over them: where their data lie and which are files, their paths, and
// the work each is.
struct TestMembers {
    unzip::TestProgress progress;
    unzip::MemberList paths;
    std::vector<uint64_t> work;
};

TestMembers MembersOf(const members::EntryModel& model, bool withPaths) {
    TestMembers out;
    const members::EntryModel::Store& records = model.Records();
    if (records.empty()) return out;
    const uint32_t first = model.FirstId();
    const size_t n = records.size();
    out.progress.Resize(n);
    if (withPaths) {
        out.paths.bytes = model.Bytes();
        out.paths.paths.resize(n);
        out.work.resize(n);
    }
    for (const EntryRecord& r : records) {
        const size_t at = r.id - first;
        if (at >= n) continue;
        out.progress.Set(at, r.pathSize, r.size, !r.Hidden());
        if (!withPaths) continue;
        out.paths.paths[at] = r.Path();
        out.work[at] = std::max(r.length, r.size);
    }
    return out;
}

}  // namespace

bool StartArchiveTest(WindowJobs& jobs, const state::ArchiveState& archive,
                      const FileContainer& container) {
    const std::string& path = archive.ArchivePath;
    if (path.empty() || jobs.Running()) return false;
    engine::TestInput in;
    in.archivePath = path;
    in.password = archive.Password.For(path);
    // A run member by member (with a password) shows the bar too; runs at once need the
    // members' paths and work.
    TestMembers members = MembersOf(*container.Model(), in.password.empty());
    in.progress = std::move(members.progress);
    if (jobs.Layout() && jobs.Layout()->Members() == container.Model()->Records().size())
        in.layout = jobs.Layout();
    in.progressEvery = jobs.ProgressEvery();
    if (in.password.empty()) {
        in.members = std::move(members.paths);
        in.work = std::move(members.work);
    }
    return jobs.StartJob(std::make_unique<engine::TestJob>(std::move(in)), nullptr);
}

}  // namespace mainwin
