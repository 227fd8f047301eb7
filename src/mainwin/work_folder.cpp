#include "mainwin/work_folder.h"

#include "desktop/message_box.h"
#include "state/program.h"
#include "state/workdir.h"

namespace mainwin {

bool MakeWorkDir(state::StartPaths& paths) {
    if (state::PrepareWorkDir(paths)) return true;
    desktop::MessageBox(
        nullptr, state::BigOoopsCaption,
        state::Format("Error creating temp working directory.\n\"%s\"\n ", paths.WorkDir.c_str()),
        desktop::kAppModalErrorBox);
    return false;
}

bool EnsureWorkDir(QWidget* owner, state::StartPaths& paths) {
    if (state::WorkDirUsable(paths)) return true;
    if (MakeWorkDir(paths)) return true;
    desktop::AlertTone();
    desktop::MessageBox(owner, state::ProgramName,
                        state::Format("Error accessing: \n\"%s\"\n ", paths.WorkDir.c_str()),
                        desktop::kErrorBox);
    return false;
}

}  // namespace mainwin
