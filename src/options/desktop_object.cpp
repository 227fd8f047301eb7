#include "options/desktop_object.h"

#include "platform/desktop.h"
#include "platform/message_box.h"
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
    const int answer =
        platform::MessageBox(owner, title, "Create Desktop Icon ?",
                             platform::MbYesNo | platform::MbQuery | platform::MbMoveable);
    if (answer != platform::MbidYes) return;
    // A failure shows nothing.
    platform::CreateObject("WPProgram", title, setup, "<WP_DESKTOP>", platform::CoReplaceIfExists);
}

}  // namespace options
