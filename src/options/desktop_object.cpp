#include "options/desktop_object.h"

#include <QCoreApplication>

#include "desktop/message_box.h"
#include "util/display_text.h"
#include "util/paths.h"

namespace options {

desktop::DesktopEntry ProgramEntry(const std::string& exePath, const std::string& title,
                                   const std::string& objectId,
                                   const std::vector<std::string>& mimeTypes) {
    desktop::DesktopEntry entry;
    entry.name = title;
    entry.program = exePath;
    entry.workingFolder = util::BootDriveRoot();
    entry.mimeTypes = mimeTypes;
    entry.objectId = objectId;
    // The launcher's menu extracts the archives given, as the file managers' menus do.
    entry.actions = {
        //: An action of Corvane's desktop entry: extract the chosen archives into the folder
        //: that holds each.
        {"extract-here",
         util::BytesOf(QCoreApplication::translate("DesktopObject", "Extract Here")),
         "--extract-here"},
        //: An action of Corvane's desktop entry: choose a folder, then extract the archives
        //: into it.
        {"extract-to", util::BytesOf(QCoreApplication::translate("DesktopObject", "Extract To...")),
         "--extract-ask"},
    };
    return entry;
}

void CreateDesktopObject(QWidget* owner, const std::string& exePath, const std::string& title,
                         const std::string& objectId, const std::vector<std::string>& mimeTypes) {
    const desktop::DesktopEntry entry = ProgramEntry(exePath, title, objectId, mimeTypes);
    const desktop::Answer answer = desktop::MessageBox(
        owner, title,
        util::BytesOf(QCoreApplication::translate("DesktopObject", "Create Desktop Icon ?")),
        desktop::kYesNoQuestion);
    if (answer != desktop::Answer::Yes) return;
    // A failure shows nothing.
    desktop::InstallDesktopEntry(entry, desktop::IfExists::Replace);
}

}  // namespace options
