/*
 * Sets up the private working folder, checks it during the run and clears it at the end.
 * PrepareWorkDir also hands the folder to the archive links, so it must succeed before a link is
 * asked for. At the end the contents go first and the folder last.
 */
#include "state/workdir.h"

#include "engine/drag_out_job.h"
#include "engine/view_job.h"
#include "platform/files.h"
#include "platform/process.h"
#include "unzip/archive_link.h"
#include "util/paths.h"

namespace state {

namespace {

// Makes the folder with mode 0700, or accepts an existing one only when it is ours alone:
// /tmp is shared, and a folder planted there by somebody else must never be used.
bool MakePrivateFolder(const std::string& path) {
    if (platform::MakeDirectory(path, 0700) != 0 &&
        platform::CheckPrivateDirectory(path) != platform::PrivateDirState::Ok)
        return false;
    return platform::CheckPrivateDirectory(path) == platform::PrivateDirState::Ok;
}

}  // namespace

bool PrepareWorkDir(StartPaths& paths) {
    paths.TempBase = util::BootDriveRoot() + "tmp";
    // The first variable naming an existing folder wins: with TMP unset and TEMP "/var/tmp", the
    // base is "/var/tmp/".
    for (const char* name : {"TMP", "TEMP", "TMPDIR"}) {
        std::string value = platform::GetEnv(name);
        if (util::DirectoryExists(value)) {
            paths.TempBase = value;
            break;
        }
    }
    util::AppendSeparator(paths.TempBase);
    std::string folder = "_Corvane";
    // In a shared base the user id keeps users apart: user 1000 gets "_Corvane-1000".
    if (platform::WritableByOthers(paths.TempBase))
        folder += "-" + std::to_string(platform::CurrentUserId());
    paths.WorkDir = paths.TempBase + folder;
    // The separator is added only after this succeeds; on failure the link folder is not set
    // either.
    if (!MakePrivateFolder(paths.WorkDir)) return false;
    util::AppendSeparator(paths.WorkDir);
    unzip::SetArchiveLinkFolder(paths.WorkDir);
    return true;
}

bool WorkDirUsable(const StartPaths& paths) {
    std::string dir = paths.WorkDir;
    util::StripTrailingSeparators(dir);
    return !dir.empty() && platform::CheckPrivateDirectory(dir) == platform::PrivateDirState::Ok;
}

void RemoveTemporaryFiles(const std::string& workDir, const std::vector<std::string>& files) {
    for (const std::string& path : files)
        if (!path.empty()) platform::DeleteFile(path);
    // With an empty workDir these paths would be relative to the current folder.
    if (!workDir.empty()) engine::RemoveViewFolder(workDir + "view/");
    if (!workDir.empty()) engine::RemoveViewFolder(workDir + engine::kDragOutFolderName);
    ReleaseWorkDir(workDir);
}

void ReleaseWorkDir(const std::string& workDir) {
    // The links lie in the working folder, so they must go before it can be empty.
    unzip::RemoveArchiveLinks();
    std::string dir = workDir;
    util::StripTrailingSeparators(dir);
    if (!dir.empty()) platform::RemoveDirectory(dir);
}

}  // namespace state
