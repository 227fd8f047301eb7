#include "mainwin/open_archive.h"

#include "archive/identify.h"
#include "mainwin/container.h"
#include "platform/message_box.h"
#include "shell/app_state.h"
#include "shell/workdir.h"
#include "unzip/header_comment.h"
#include "unzip/listing.h"
#include "unzip/runner.h"
#include "util/paths.h"

using shell::App;
using shell::Format;
using shell::MessageText;

namespace mainwin {

namespace {
constexpr unsigned kErrorBox = platform::MbOk | platform::MbError | platform::MbMoveable;
// The type text of a file that cannot be read at all (it has no name in the type table).
constexpr char kUnreadableType[] = "unreadable file";
}  // namespace

bool IsListableArchive(const std::string& path) {
    App.ArchiveType = archive::IdentifyArchive(path);
    return App.ArchiveType == archive::kZip1 || App.ArchiveType == archive::kZip2;
}

void OpenArchive(QWidget* owner, const std::string& path) {
    if (!IsListableArchive(path)) {
        const char* name = archive::ArchiveTypeName(App.ArchiveType);
        platform::Beep(1750, 100);
        MessageText = Format("File:\n\"%s\"\n is arc type: \"%s\"\n ", path.c_str(),
                             name ? name : kUnreadableType);
        platform::MessageBox(owner, shell::ProgramName, MessageText, kErrorBox);
        return;
    }
    if (!shell::EnsureWorkDir()) return;
    // The folder moves even when UnZip then refuses the archive.
    App.LastFolder = util::PathFolder(path);
    util::StripTrailingSeparators(App.LastFolder);
    if (!unzip::ProbeArchive(path)) return;
    App.ArchivePath = path;
    SetStatusText(Format("  Accessing - \"%s\"", App.ArchivePath.c_str()));
    if (App.CommentOnOpen != 0) unzip::ReadComment(owner, App.ArchivePath);
    if (!unzip::StartListZip(App.ArchivePath)) {
        platform::Beep(1750, 100);
        platform::MessageBox(owner, shell::ProgramName, "\nError starting ListZip thread.",
                             kErrorBox);
    }
}

}  // namespace mainwin
