/*
 * Extracts members on a worker thread, with one UnZip run per accepted record. Walk asks the
 * container for the record after the last id, skips members the guard refuses and hands the others
 * to UnzipExtract. That method disables the container and sets the busy flag, runs UnZip, reports
 * a failure and then undoes both. The running count in shell::App links the two: Walk raises it,
 * and the status text shows it.
 */
#include "unzip/extract.h"

#include "mainwin/container.h"
#include "mainwin/member_focus.h"
#include "platform/files.h"
#include "platform/gui_thread.h"
#include "shell/app_state.h"
#include "shell/workers.h"
#include "unzip/args.h"
#include "unzip/exit_messages.h"
#include "unzip/extract_guard.h"
#include "unzip/runner.h"
#include "util/numbers.h"
#include "util/paths.h"

namespace unzip {

namespace {

constexpr unsigned kErrorBox = platform::MbOk | platform::MbError | platform::MbMoveable;

// Shared texts that the GUI thread may change while a worker runs are read there.
std::string ReadOnGuiThread(const std::string& text) {
    std::string copy;
    // The lambda writes to a local by reference, so this relies on RunOnGuiThread returning only
    // after the lambda has run.
    platform::RunOnGuiThread([&] { copy = text; });
    return copy;
}

void ShowExtractedCount() {
    const int32_t count = shell::App.ExtractCount;
    const std::string countText = util::FormatCount(static_cast<uint32_t>(count));
    const std::string target = ReadOnGuiThread(shell::App.ExtractTarget);
    shell::MessageText = shell::Format(
        count > 1 ? "  %s files extracted to => \"%s\"" : "  %s file extracted to => \"%s\"",
        countText.c_str(), target.c_str());
    mainwin::SetStatusText(shell::MessageText);
}

// The walk over the container's current state, one UnZip run per record.
void Walk(const ExtractJob& job, mainwin::WalkStep (*next)(uint64_t), const char* goneText) {
    shell::App.ExtractCount = 0;
    // The letter j in the options drops folder names: with -qqoj the guard tests the target file,
    // with -qqo the folders on the way to it.
    const bool folderNames = job.options.find('j') == std::string::npos;
    std::string destination = job.destination;
    // The guard expects no trailing separator: /tmp/out/ becomes /tmp/out.
    util::StripTrailingSeparators(destination);
    for (uint64_t after = 0;;) {
        const mainwin::WalkStep step = next(after);
        if (step.status == mainwin::WalkStatus::Gone) {
            shell::MessageText = goneText;
            platform::MessageBox(shell::App.ClientWindow, shell::ProgramName, shell::MessageText,
                                 kErrorBox);
            return;
        }
        if (step.status == mainwin::WalkStatus::End) return;
        // Must come before the refusal's `continue`; otherwise the same refused record would be
        // asked for again without end.
        after = step.record.id;
        const std::string member = step.record.MemberPath();
        if (MemberLeavesDestination(member, destination, folderNames)) {
            ShowExtractRefusal(member, destination);
            ShowExtractedCount();
            continue;
        }
        // Folder entries have an empty name and are extracted without being counted. The count
        // rises before the run because UnzipExtract shows it at its end.
        if (!step.record.pszName.empty()) ++shell::App.ExtractCount;
        // A fresh copy for each run, since UnzipExtract strips separators in the string it is
        // given.
        std::string target = job.destination;
        UnzipExtract(job.options, job.archivePath, member, target);
    }
}

}  // namespace

// Overwrite 1 with folderNames 0 gives -qqoj; 0 with 1 gives -qqn. Either o or n is present, so
// UnZip does not stop to ask about an existing file.
std::string BuildExtractOptions(int overwrite, int folderNames) {
    std::string options = "-qq";
    options += overwrite != 0 ? "o" : "n";
    if (folderNames == 0) options += "j";
    return options;
}

void ExtractSelected(ExtractJob job) {
    Walk(job, mainwin::NextSelectedRecord, "Error Unzip Selected Files!\n ");
}

void ExtractAll(ExtractJob job) {
    Walk(job, mainwin::NextRecord, "Error Unzip All Files!");
}

bool StartExtraction(ExtractJob job, bool selectedOnly) {
    // The worker owns the job's strings, so the caller's may go away; `mutable` lets them be moved
    // on.
    return shell::StartWorker([job = std::move(job), selectedOnly]() mutable {
        if (selectedOnly)
            ExtractSelected(std::move(job));
        else
            ExtractAll(std::move(job));
        mainwin::FocusMemberList();
    });
}

void UnzipExtract(const std::string& options, const std::string& archivePath,
                  const std::string& memberPath, std::string& destination) {
    // "/" stays "/": an empty destination would make UnZip extract into our current folder.
    util::StripTrailingSeparators(destination);
    const Args args = ExtractArgs(options, archivePath, memberPath, destination);
    const std::string viewCopy = ReadOnGuiThread(shell::App.ViewCopyPath);
    if (!viewCopy.empty()) platform::DeleteFile(viewCopy);
    mainwin::EnableContainer(false);
    shell::App.BusyFlag = 1;
    ShowExtracting(memberPath);
    const RunResult run = UnzipRun(shell::App.ClientWindow, args, "", {"2", "2"});
    // The exit code counts only if the run was waited for. An error is shown but not returned, so
    // Walk continues with the next record.
    if (run.waited && run.exitCode != 0) UnzipExitMessage(archivePath, run.exitCode);
    ShowExtractedCount();
    shell::App.BusyFlag = 0;
    mainwin::EnableContainer(true);
}

void ShowExtracting(const std::string& memberPath) {
    shell::MessageText = shell::Format("  Extracting - \"%s\"", memberPath.c_str());
    mainwin::SetStatusText(shell::MessageText);
}

}  // namespace unzip
