/*
 * Makes the working directory and tells the user in a box when that fails. EnsureWorkDir tests the
 * directory first and goes through MakeWorkDir only when the test fails, so a usable directory
 * costs one check and shows nothing.
 */
#include "mainwin/work_folder.h"

#include "desktop/message_box.h"
#include "util/translation.h"
#include "state/program.h"
#include "state/workdir.h"
#include "util/display_text.h"

namespace mainwin {

bool MakeWorkDir(state::StartPaths& paths) {
    if (state::PrepareWorkDir(paths)) return true;
    desktop::MessageBox(
        nullptr, util::BytesOf(QCoreApplication::translate("Program", state::BigOoopsCaption)),
        util::Fill(QCoreApplication::translate("WorkFolder",
                                               "Error creating temp working directory.\n\"%1\"\n "),
                   {paths.WorkDir}),
        desktop::kAppModalErrorBox);
    return false;
}

bool EnsureWorkDir(QWidget* owner, state::StartPaths& paths) {
    if (state::WorkDirUsable(paths)) return true;
    // A failed retry has already shown MakeWorkDir's box, which has no owner, before the tone
    // sounds and the second box opens over the window.
    if (MakeWorkDir(paths)) return true;
    desktop::AlertTone();
    desktop::MessageBox(
        owner, state::ProgramName,
        util::Fill(QCoreApplication::translate("WorkFolder", "Error accessing: \n\"%1\"\n "),
                   {paths.WorkDir}),
        desktop::kErrorBox);
    return false;
}

}  // namespace mainwin
