#include "options/desktop_object.h"

#include "desktop/desktop.h"
#include "desktop/message_box.h"
#include "util/paths.h"

namespace options {

std::string SetupString(const std::string& exePath, const std::string& objectId,
                        const std::vector<std::string>& filters) {
    std::string joined;
    for (size_t i = 0; i < filters.size(); ++i) joined += (i ? "," : "") + filters[i];
    return "PROGTYPE=PM;EXENAME=" + exePath + ";OBJECTID=" + objectId + ";NORENAME= YES" +
           ";ASSOCFILTER=" + joined + ";STARTUPDIR=" + util::BootDriveRoot();
}

void CreateDesktopObject(QWidget* owner, const std::string& exePath, const std::string& title,
                         const std::string& objectId, const std::vector<std::string>& filters) {
    const std::string setup = SetupString(exePath, objectId, filters);
    const desktop::Answer answer =
        desktop::MessageBox(owner, title, "Create Desktop Icon ?", desktop::kYesNoQuestion);
    if (answer != desktop::Answer::Yes) return;
    // A failure shows nothing.
    desktop::CreateObject("WPProgram", title, setup, "<WP_DESKTOP>", desktop::CoReplaceIfExists);
}

}  // namespace options
