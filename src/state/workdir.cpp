#include "state/workdir.h"

#include "desktop/message_box.h"
#include "engine/drag_out_job.h"
#include "engine/view_job.h"
#include "platform/files.h"
#include "platform/process.h"
#include "state/app_state.h"
#include "unzip/archive_link.h"
#include "util/paths.h"

namespace state {

namespace {

bool UsableTempBase(const std::string& value) {
    return util::DirectoryExists(value);
}

// Makes the folder with mode 0700, or accepts an existing one only when it is ours alone:
// /tmp is shared, and a folder planted there by somebody else must never be used.
bool MakePrivateFolder(const std::string& path) {
    if (platform::MakeDirectory(path, 0700) != 0 &&
        platform::CheckPrivateDirectory(path) != platform::PrivateDirState::Ok)
        return false;
    return platform::CheckPrivateDirectory(path) == platform::PrivateDirState::Ok;
}

}  // namespace

bool PrepareWorkDir() {
    App.TempBase = util::BootDriveRoot() + "tmp";
    for (const char* name : {"TMP", "TEMP", "TMPDIR"}) {
        std::string value = platform::GetEnv(name);
        if (UsableTempBase(value)) {
            App.TempBase = value;
            break;
        }
    }
    util::AppendSeparator(App.TempBase);
    std::string folder = "_Corvane";
    if (platform::WritableByOthers(App.TempBase))
        folder += "-" + std::to_string(platform::CurrentUserId());
    App.WorkDir = App.TempBase + folder;
    if (MakePrivateFolder(App.WorkDir)) {
        util::AppendSeparator(App.WorkDir);
        unzip::SetArchiveLinkFolder(App.WorkDir);
        return true;
    }
    MessageText = Format("Error creating temp working directory.\n\"%s\"\n ", App.WorkDir.c_str());
    desktop::MessageBox(
        nullptr, BigOoopsCaption, MessageText,
        desktop::MbOk | desktop::MbError | desktop::MbSystemModal | desktop::MbMoveable);
    return false;
}

bool EnsureWorkDir() {
    std::string dir = App.WorkDir;
    util::StripTrailingSeparators(dir);
    if (!dir.empty() && platform::CheckPrivateDirectory(dir) == platform::PrivateDirState::Ok)
        return true;
    if (PrepareWorkDir()) return true;
    desktop::Beep(1750, 100);
    MessageText = Format("Error accessing: \n\"%s\"\n ", App.WorkDir.c_str());
    desktop::MessageBox(App.ClientWindow, ProgramName, MessageText, desktop::MbErrorBox);
    return false;
}

bool FindUnzip() {
    return platform::FindOnPath("unzip");
}

void RemoveTemporaryFiles() {
    for (const std::string* path : {&App.ViewCopyPath, &App.CommentFile, &App.PasswordListFile})
        if (!path->empty()) platform::DeleteFile(*path);
    if (!App.WorkDir.empty()) engine::RemoveViewFolder(App.WorkDir + "view/");
    if (!App.WorkDir.empty()) engine::RemoveViewFolder(App.WorkDir + engine::kDragOutFolderName);
    unzip::RemoveArchiveLinks();
    std::string dir = App.WorkDir;
    util::StripTrailingSeparators(dir);
    if (!dir.empty()) platform::RemoveDirectory(dir);
}

}  // namespace state
