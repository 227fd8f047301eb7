#include "unzip/listing.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "mainwin/container.h"
#include "mainwin/member_focus.h"
#include "mainwin/recall.h"
#include "mainwin/titles.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/workers.h"
#include "unzip/args.h"
#include "unzip/exit_messages.h"
#include "unzip/header_comment.h"
#include "unzip/list_file.h"
#include "unzip/runner.h"
#include "util/numbers.h"

namespace unzip {

namespace {

// Records go to the container in batches, so a long listing is not spent on GUI round trips.
constexpr size_t kBatch = 500;
// Above this many files the status line shows the count as it grows.
constexpr int kQuietCount = 100;

void InsertBatch(std::vector<mainwin::EntryRecord>& batch) {
    if (!batch.empty()) {
        mainwin::InsertRecords(std::move(batch));
        batch.clear();
    }
    const int count = shell::App.EntryCount;
    if (count > kQuietCount)
        mainwin::SetStatusText(shell::Format(
            "  Sorting  %s files", util::FormatCount(static_cast<uint32_t>(count)).c_str()));
}

}  // namespace

void ListZip(std::string archivePath) {
    shell::AppState& app = shell::App;
    mainwin::EnableContainer(false);
    app.BusyFlag = 1;
    app.EntryCount = 0;
    const std::string listFile = app.WorkDir + "unzip.lst";
    // The mode is read once, so the run's layout and the parser agree.
    const int mode = app.ListingMode;
    const RunResult run =
        UnzipRun(app.ClientWindow, ListingArgs(mode, archivePath), listFile, {"5", "2"},
                 mode != 0 ? LineDialect::ShortListing : LineDialect::VerboseListing);
    if (run.waited && run.exitCode != 0) UnzipExitMessage(archivePath, run.exitCode);
    ReadListFile(app.ClientWindow, listFile);
    ReadHeader(app.ClientWindow, archivePath);
    mainwin::SetArchiveTitle(archivePath);
    mainwin::AddRecall(archivePath);
    app.BusyFlag = 0;
    mainwin::EnableContainer(true);
    mainwin::FocusMemberList();
}

bool StartListZip(const std::string& archivePath) {
    return shell::StartWorker([path = archivePath] { ListZip(path); });
}

void ReadListFile(platform::Window* owner, const std::string& listPath) {
    const bool mode1 = shell::App.ListingMode != 0;
    std::vector<mainwin::EntryRecord> batch;
    batch.reserve(kBatch);
    const bool read = ReadListLines(
        listPath,
        [&](const std::string& line) {
            mainwin::EntryRecord record = mode1 ? ParseMode1Line(line) : ParseMode2Line(line);
            if (!record.filtered) ++shell::App.EntryCount;
            batch.push_back(std::move(record));
            if (batch.size() >= kBatch) InsertBatch(batch);
            return true;
        },
        // The old records go only once the list file could be opened.
        [] { mainwin::RemoveAllRecords(); });
    if (!read) {
        shell::MessageText = "Opening list file.";
        platform::MessageBox(owner, shell::ProgramName, shell::MessageText,
                             platform::MbOk | platform::MbError | platform::MbMoveable);
        return;
    }
    InsertBatch(batch);
    mainwin::InvalidateDetails();
    mainwin::ClearFirstSelection();
    platform::DeleteFile(listPath);
}

}  // namespace unzip
