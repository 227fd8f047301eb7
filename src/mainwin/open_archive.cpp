#include "mainwin/open_archive.h"

#include <optional>

#include "desktop/box_style.h"
#include "desktop/message_box.h"
#include "engine/repair_job.h"
#include "filetype/identify.h"
#include "look/error_box.h"
#include "mainwin/window_jobs.h"
#include "mainwin/window_sink.h"
#include "mainwin/work_folder.h"
#include "state/program.h"
#include "unzip/split_set.h"
#include "unzip/zip_repair.h"
#include "util/display_text.h"
#include "util/paths.h"
#include "util/text.h"
#include "util/translation.h"

namespace mainwin {

namespace {
// The type text of a file that cannot be read at all (it has no name in the type table).
constexpr char kUnreadableType[] = QT_TRANSLATE_NOOP("OpenArchive", "unreadable file");

bool Listable(int type) {
    return type == filetype::kZip1 || type == filetype::kZip2;
}

// A part of a split set opens as the archive its parts make: when the user takes the
// offer, the parts are joined into the working folder and the joined copy is opened. True
// when `path` is such a part (whatever the user answered).
void ShowNotListable(QWidget* owner, const std::string& path, int type) {
    const std::string name = filetype::ArchiveTypeShownName(type);
    look::ShowError(owner,
                    util::Fill(QCoreApplication::translate(
                                   "OpenArchive", "File:\n\"%1\"\n is arc type: \"%2\"\n "),
                               {path, !name.empty() ? name
                                                    : util::BytesOf(QCoreApplication::translate(
                                                          "OpenArchive", kUnreadableType))}),
                    true);
}

bool OfferJoin(const std::string& path, QWidget* owner, WindowJobs& jobs, state::StartPaths& paths,
               const state::ArchiveState& archive) {
    const std::optional<unzip::NumberedSet> numbered = unzip::NumberedSetOf(path);
    const std::optional<std::string> spanned = numbered ? std::nullopt : unzip::SpannedSetEnd(path);
    if (!numbered && !spanned) {
        // A part of a set made by zip -s whose last part is not there: UnZip and zip need it.
        const std::optional<std::string> end = unzip::MissingSpannedEnd(path);
        if (!end) return false;
        look::ShowError(owner, engine::MissingPartsText(path, {*end}), true);
        return true;
    }
    if (numbered && !numbered->missing.empty()) {
        look::ShowError(owner, engine::MissingPartsText(path, numbered->missing), true);
        return true;
    }
    const std::string text =
        numbered
            //: A box's text; %1 is the file opened, %2 the number of parts found.
            ? util::Fill(QCoreApplication::translate(
                             "OpenArchive",
                             "File:\n\"%1\"\n is one of %2 parts of a split file.\n Join the "
                             "parts to open the archive they make.\n "),
                         {path, std::to_string(numbered->parts.size())})
            //: A box's text; %1 is the file opened, one part of a set made by zip -s.
            : util::Fill(QCoreApplication::translate(
                             "OpenArchive",
                             "File:\n\"%1\"\n is one part of an archive split into parts, which "
                             "UnZip cannot read as they are.\n Join the parts to open the archive "
                             "they make.\n "),
                         {path});
    if (spanned && !unzip::FindZip()) {
        look::ShowError(owner, text + engine::ZipNeededText().substr(1), true);
        return true;
    }
    if (desktop::MessageBox(owner, util::ProgramName, text, desktop::kOfferBox, std::string(),
                            OfferLabel(engine::Offer::JoinParts)) != desktop::Answer::Action)
        return true;
    if (!EnsureWorkDir(owner, paths)) return true;
    engine::RepairInput in;
    if (numbered) {
        in.work = engine::RepairWork::JoinNumbered;
        in.archivePath = path;
        in.parts = numbered->parts;
        in.copyPath = engine::JoinedCopyPath(numbered->stem, paths.WorkDir);
    } else {
        in.work = engine::RepairWork::JoinSpanned;
        in.archivePath = *spanned;
        in.copyPath = engine::JoinedCopyPath(util::PathFileName(*spanned), paths.WorkDir);
    }
    // The joined parts are identified like any file opened: a split file may hold another
    // kind of archive.
    const bool commentOnOpen = archive.CommentOnOpen != 0;
    auto open = [owner, &jobs, commentOnOpen](const std::string& copy) {
        const int type = filetype::IdentifyArchive(copy);
        if (!Listable(type))
            ShowNotListable(owner, copy, type);
        else
            jobs.StartOpenJob(copy, commentOnOpen);
    };
    if (!jobs.StartRepair(std::move(in), open))
        look::ShowError(owner,
                        util::BytesOf(QCoreApplication::translate(
                            "OpenArchive", "\nError starting ListZip thread.")),
                        true);
    return true;
}
}  // namespace

bool IsListableArchive(const std::string& path) {
    return Listable(filetype::IdentifyArchive(path)) || unzip::NumberedSetOf(path).has_value();
}

void OpenArchive(const std::string& path, QWidget* owner, WindowJobs& jobs,
                 state::StartPaths& paths, state::Settings& settings,
                 const state::ArchiveState& archive) {
    // One job at a time: the container is disabled and drops are refused meanwhile.
    if (jobs.Running()) return;
    if (OfferJoin(path, owner, jobs, paths, archive)) return;
    const int type = filetype::IdentifyArchive(path);
    if (!Listable(type)) {
        ShowNotListable(owner, path, type);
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
