#include "unzip/view.h"

#include "mainwin/container.h"
#include "mainwin/member_focus.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "unzip/args.h"
#include "unzip/editor.h"
#include "unzip/exit_messages.h"
#include "unzip/runner.h"
#include "util/paths.h"

namespace unzip {

int ViewSelectedMember(platform::Window* owner) {
    const std::vector<mainwin::EntryRecord> selected = mainwin::SelectedRecords();
    if (selected.empty()) return 0;
    ViewMember(owner, selected.front().MemberPath());
    return 1;
}

void ViewMember(platform::Window* owner, const std::string& memberPath) {
    const std::string archivePath = shell::App.ArchivePath;
    const Args args = ViewArgs(archivePath, memberPath, shell::App.WorkDir);
    // At most one view copy exists; a file still held by the editor simply stays.
    if (!shell::App.ViewCopyPath.empty()) platform::DeleteFile(shell::App.ViewCopyPath);
    mainwin::EnableContainer(false);
    shell::App.BusyFlag = 1;
    const RunResult run = UnzipRun(owner, args, "", {"4", "4"});
    if (run.waited && run.exitCode != 0) UnzipExitMessage(archivePath, run.exitCode);
    // Option j put the copy straight into the working directory.
    shell::App.ViewCopyPath = shell::App.WorkDir + CopyFileName(memberPath);
    // Started in every case, also after an UnZip error: it then shows a missing file.
    StartEditor(shell::App.EditorPath, shell::App.ViewCopyPath);
    shell::App.BusyFlag = 0;
    mainwin::EnableContainer(true);
    mainwin::FocusMemberList();
}

}  // namespace unzip
