#include "mainwin/open_archive.h"

#include "archive/identify.h"
#include "desktop/message_box.h"
#include "look/error_box.h"
#include "mainwin/window_jobs.h"
#include "state/app_state.h"
#include "state/workdir.h"
#include "util/paths.h"

using state::App;
using state::Format;
using state::MessageText;

namespace mainwin {

namespace {
// The type text of a file that cannot be read at all (it has no name in the type table).
constexpr char kUnreadableType[] = "unreadable file";
}  // namespace

bool IsListableArchive(const std::string& path) {
    App.ArchiveType = archive::IdentifyArchive(path);
    return App.ArchiveType == archive::kZip1 || App.ArchiveType == archive::kZip2;
}

void OpenArchive(QWidget* owner, const std::string& path) {
    // One job at a time: the container is disabled and drops are refused meanwhile.
    if (JobRunning()) return;
    if (!IsListableArchive(path)) {
        const char* name = archive::ArchiveTypeName(App.ArchiveType);
        look::ShowError(owner,
                        Format("File:\n\"%s\"\n is arc type: \"%s\"\n ", path.c_str(),
                               name ? name : kUnreadableType),
                        true);
        return;
    }
    if (!state::EnsureWorkDir()) return;
    // The folder moves even when UnZip then refuses the archive.
    App.LastFolder = util::PathFolder(path);
    util::StripTrailingSeparators(App.LastFolder);
    if (!StartOpenJob(path, App.CommentOnOpen != 0)) {
        look::ShowError(owner, "\nError starting ListZip thread.", true);
    }
}

}  // namespace mainwin
