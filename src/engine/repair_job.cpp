#include "engine/repair_job.h"

#include <algorithm>

#include "engine/messages.h"
#include "platform/concatenate.h"
#include "platform/error_text.h"
#include "platform/files.h"
#include "unzip/split_set.h"
#include "unzip/zip_repair.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/translation.h"

namespace engine {

namespace {
constexpr int64_t kMinLimitMs = 5 * 60 * 1000;
// Zip -FF reads every byte once; even a slow disk gives it more than this per second.
constexpr int64_t kBytesPerSecond = 2 * 1024 * 1024;
constexpr int64_t kMaxLimitMs = 24 * 3600 * 1000;

bool Taken(const std::string& path) {
    return platform::FileSize(path) >= 0 || platform::IsSymlink(path) ||
           platform::IsDirectory(path);
}

// The bytes of every part of the set that ends in `lastPart`.
int64_t PartsSize(const std::string& lastPart) {
    int64_t parts = 0;
    for (const std::string& part : unzip::SpannedParts(lastPart))
        parts += std::max<int64_t>(platform::FileSize(part), 0);
    return parts;
}

// A joined copy may be smaller than its parts by what zip drops (the mark at the set's
// start, the parts' numbers in the directory), never by a member's data.
bool ShorterThanParts(const std::string& copy, const std::string& lastPart) {
    const int64_t parts = PartsSize(lastPart);
    return platform::FileSize(copy) < parts - parts / 20;
}

std::string FreePath(const std::string& folder, const std::string& name) {
    std::string path = folder + name;
    for (int n = 2; Taken(path); ++n) path = folder + util::NumberedName(name, n, false);
    return path;
}

// "name.zip" gives "name (repaired).zip"; a leading dot is no extension.
std::string RepairedName(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return fileName + " (repaired)";
    return fileName.substr(0, dot) + " (repaired)" + fileName.substr(dot);
}

std::string RepairingText(const std::string& archive) {
    //: The status line while zip repairs an archive; %1 is its path.
    return util::Fill(QCoreApplication::translate("engine::Repair", "  Repairing a copy of \"%1\""),
                      {archive});
}

std::string JoiningText(const std::string& part) {
    //: The status line while the parts of a split archive are joined; %1 is the part opened.
    return util::Fill(
        QCoreApplication::translate("engine::Repair", "  Joining the parts of \"%1\""), {part});
}

std::string RepairStoppedText() {
    //: The status line after the user stopped a repair.
    return util::Fill(QCoreApplication::translate("engine::Repair", "  Repair stopped"));
}

std::string JoinStoppedText() {
    //: The status line after the user stopped the joining of parts.
    return util::Fill(QCoreApplication::translate("engine::Repair", "  Joining stopped"));
}

std::string CannotRepairText(const std::string& archive) {
    //: A box's first lines, followed by the reason; %1 is the archive's path.
    return util::Fill(QCoreApplication::translate("engine::Repair", "\nCannot repair:\n\"%1\"\n"),
                      {archive});
}

std::string CannotJoinText(const std::string& part) {
    //: A box's first lines, followed by the reason; %1 is the set's last part.
    return util::Fill(
        QCoreApplication::translate("engine::Repair", "\nCannot join the parts of:\n\"%1\"\n"),
        {part});
}
}  // namespace

std::string RepairedCopyPath(const std::string& archivePath, const std::string& workDir) {
    const std::string folder = util::PathFolder(archivePath);
    const std::string name = RepairedName(util::PathFileName(archivePath));
    return FreePath(platform::FolderWritable(folder) ? folder : workDir, name);
}

std::string JoinedCopyPath(const std::string& fileName, const std::string& workDir) {
    return FreePath(workDir, fileName);
}

int ZipTimeLimitMs(int64_t bytes) {
    const int64_t ms = std::max<int64_t>(bytes, 0) / kBytesPerSecond * 1000;
    return static_cast<int>(std::clamp(ms, kMinLimitMs, kMaxLimitMs));
}

int ZipTimeLimitMs(const RepairInput& in) {
    if (in.limitMs > 0) return in.limitMs;
    // A join reads every part, not only the last one it is given.
    return ZipTimeLimitMs(in.work == RepairWork::Repair ? platform::FileSize(in.archivePath)
                                                        : PartsSize(in.archivePath));
}

std::string ZipNeededText() {
    //: A box's text: repairing and joining archives is done by the program zip.
    return util::Fill(QCoreApplication::translate(
        "engine::Repair",
        "\nRepairing an archive or joining its parts needs the program zip (Info-ZIP Zip), "
        "which is not installed.\n Install the package \"zip\" and try again.\n "));
}

std::string MissingPartsText(const std::string& opened, const std::vector<std::string>& missing) {
    constexpr size_t kNamed = 10;
    std::string names;
    for (size_t i = 0; i < missing.size() && i < kNamed; ++i) names += " \"" + missing[i] + "\"\n";
    if (missing.size() > kNamed)
        //: The last line of a long list of missing parts; %1 is the number not listed.
        names += util::Fill(QCoreApplication::translate("engine::Repair", " ... and %1 more\n"),
                            {std::to_string(missing.size() - kNamed)});
    //: A box's text; %1 is the part opened, %2 the list of the parts not found, one a line.
    return util::Fill(QCoreApplication::translate(
                          "engine::Repair",
                          "\nCannot join the parts of:\n\"%1\"\n These parts are missing:\n%2 "),
                      {opened, names});
}

JobResult RepairJob::Run(JobContext& ctx) {
    if (in_.work == RepairWork::JoinNumbered) return Concatenate(ctx);
    return RunZipWork(ctx);
}

JobResult RepairJob::RunZipWork(JobContext& ctx) {
    JobResult result;
    const bool repair = in_.work == RepairWork::Repair;
    if (!unzip::FindZip()) {
        ctx.Show(ErrorMessage(ZipNeededText()));
        return result;
    }
    ctx.Status(repair ? RepairingText(in_.archivePath) : JoiningText(in_.archivePath));
    const int limitMs = ZipTimeLimitMs(in_);
    const unzip::ZipRun run =
        unzip::RunZip(ctx.Children(),
                      repair ? unzip::RepairArgs(in_.archivePath, in_.copyPath)
                             : unzip::JoinArgs(in_.archivePath, in_.copyPath),
                      repair ? unzip::kRepairAnswers : std::string_view(), limitMs, {"20", "20"},
                      [&](const std::string& text) { ctx.Show(ErrorMessage(text)); });
    // Zip 3.0 joins a member that spans more than two parts into a copy cut short, and
    // says nothing: a joined copy holds about every byte of its parts.
    const bool short_ =
        !repair && run.result.Clean() && ShorterThanParts(in_.copyPath, in_.archivePath);
    const bool made = run.result.Clean() && platform::FileSize(in_.copyPath) > 0 && !short_;
    result.stopped = ctx.Stopping();
    if (result.stopped || !made || (repair && run.copied == 0)) platform::DeleteFile(in_.copyPath);
    if (result.stopped) {
        ctx.Status(repair ? RepairStoppedText() : JoinStoppedText());
        return result;
    }
    if (!run.result.started) return result;
    std::string why;
    if (run.askedForPart)
        //: Why zip could not finish: %1 is a part of a split set that is not there.
        why = util::Fill(
            QCoreApplication::translate("engine::Repair",
                                        " zip asked for the part \"%1\", which is not there.\n "),
            {run.missingPart});
    else if (run.timedOut)
        //: Why zip could not finish: %1 is the number of seconds it was given.
        why = util::Fill(
            QCoreApplication::translate("engine::Repair",
                                        " zip had not finished after %1 s and was stopped.\n "),
            {std::to_string(limitMs / 1000)});
    else if (short_)
        //: Why a join failed: zip made a copy with far fewer bytes than the parts hold.
        why = util::Fill(QCoreApplication::translate(
            "engine::Repair",
            " zip made a joined copy shorter than the parts: some members "
            "span too many parts for this zip.\n "));
    else if (!made)
        //: Why zip could not finish: %1 is zip's own last words.
        why = util::Fill(QCoreApplication::translate("engine::Repair", " zip: %1\n "),
                         {run.lastWords});
    else if (repair && run.copied == 0)
        //: Why a repair made nothing: zip found no member in the archive's bytes.
        why = util::Fill(QCoreApplication::translate("engine::Repair",
                                                     " zip found no member it could recover.\n "));
    if (!why.empty()) {
        ctx.Show(ErrorMessage(
            (repair ? CannotRepairText(in_.archivePath) : CannotJoinText(in_.archivePath)) + why));
        return result;
    }
    result.ok = true;
    result.entries = run.copied;
    result.madeCopy = in_.copyPath;
    return result;
}

JobResult RepairJob::Concatenate(JobContext& ctx) {
    JobResult result;
    if (!in_.missing.empty() || in_.parts.empty()) {
        ctx.Show(ErrorMessage(MissingPartsText(in_.archivePath, in_.missing)));
        return result;
    }
    ctx.Status(JoiningText(in_.archivePath));
    std::string failed;
    const int rc = platform::ConcatenateFiles(
        in_.parts, in_.copyPath, [&ctx] { return !ctx.Stopping(); }, failed);
    if (ctx.Stopping()) {
        result.stopped = true;
        ctx.Status(JoinStoppedText());
        return result;
    }
    if (rc != 0) {
        //: A box's text; %1 is the part opened, %2 the file that could not be read or
        //: written, %3 the system's reason and %4 its number.
        ctx.Show(ErrorMessage(util::Fill(
            QCoreApplication::translate(
                "engine::Repair", "\nCannot join the parts of:\n\"%1\"\n \"%2\": %3 (rc = %4)\n "),
            {in_.archivePath, failed, platform::ErrorText(rc), std::to_string(rc)})));
        return result;
    }
    result.ok = true;
    result.madeCopy = in_.copyPath;
    return result;
}

}  // namespace engine
