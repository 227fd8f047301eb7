#include "mainwin/open_archive.h"

#include "filetype/identify.h"
#include "look/error_box.h"
#include "mainwin/window_jobs.h"
#include "mainwin/work_folder.h"
#include "state/program.h"
#include "util/display_text.h"
#include "util/paths.h"
#include "util/translation.h"

namespace mainwin {

namespace {
// The type text of a file that cannot be read at all (it has no name in the type table).
constexpr char kUnreadableType[] = QT_TRANSLATE_NOOP("OpenArchive", "unreadable file");

bool Listable(int type) {
    return type == filetype::kZip1 || type == filetype::kZip2;
}
}  // namespace

bool IsListableArchive(const std::string& path) {
    return Listable(filetype::IdentifyArchive(path));
}

void OpenArchive(const std::string& path, QWidget* owner, WindowJobs& jobs,
                 state::StartPaths& paths, state::Settings& settings,
                 const state::ArchiveState& archive) {
    // One job at a time: the container is disabled and drops are refused meanwhile.
    if (jobs.Running()) return;
    const int type = filetype::IdentifyArchive(path);
    if (!Listable(type)) {
        const std::string name = filetype::ArchiveTypeShownName(type);
        look::ShowError(owner,
                        util::Fill(QCoreApplication::translate(
                                       "OpenArchive", "File:\n\"%1\"\n is arc type: \"%2\"\n "),
                                   {path, !name.empty() ? name
                                                        : util::BytesOf(QCoreApplication::translate(
                                                              "OpenArchive", kUnreadableType))}),
                        true);
        return;
    }
    if (!EnsureWorkDir(owner, paths)) return;
    // The folder moves even when UnZip then refuses the archive.
    std::string& lastFolder = settings.LastFolder;
    lastFolder = util::PathFolder(path);
    util::StripTrailingSeparators(lastFolder);
    if (!jobs.StartOpenJob(path, archive.CommentOnOpen != 0)) {
        look::ShowError(owner,
                        util::BytesOf(QCoreApplication::translate(
                            "OpenArchive", "\nError starting ListZip thread.")),
                        true);
    }
}

}  // namespace mainwin
