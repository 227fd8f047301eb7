#include "unzip/header_comment.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "mainwin/container.h"
#include "platform/files.h"
#include "platform/gui_thread.h"
#include "shell/app_state.h"
#include "unzip/args.h"
#include "unzip/editor.h"
#include "unzip/list_file.h"
#include "unzip/listing_parser.h"
#include "unzip/runner.h"
#include "util/numbers.h"

namespace unzip {

namespace {

constexpr size_t kTotalsWords = 9;

bool StartsWithDigit(const std::string& text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

}  // namespace

void ReadComment(platform::Window* owner, const std::string& archivePath) {
    shell::AppState& app = shell::App;
    mainwin::EnableContainer(false);
    app.BusyFlag = 1;
    app.CommentFile = app.WorkDir + "Archive_Comment";
    UnzipRun(owner, CommentArgs(archivePath), app.CommentFile, {"1", "1"});
    // An archive without a comment leaves an empty file, and no editor is started.
    if (platform::FileSize(app.CommentFile) > 0) StartEditor(app.EditorPath, app.CommentFile);
    app.BusyFlag = 0;
    mainwin::EnableContainer(true);
}

void ReadHeader(platform::Window* owner, const std::string& archivePath) {
    shell::AppState& app = shell::App;
    mainwin::EnableContainer(false);
    app.BusyFlag = 1;
    const std::string listFile = app.WorkDir + "header.lst";
    UnzipRun(owner, HeaderArgs(archivePath), listFile, {"6", "3"});
    ReadHeaderList(owner, listFile);
    app.BusyFlag = 0;
    mainwin::EnableContainer(true);
}

void ReadHeaderList(platform::Window* owner, const std::string& listFile) {
    // Every line is taken for a totals line: the last one decides what is shown.
    if (!ReadListLines(listFile, [](const std::string& line) {
            ShowTotals(line);
            return true;
        })) {
        shell::MessageText = "\nOpening list file.\n ";
        platform::MessageBox(owner, shell::ProgramName, shell::MessageText,
                             platform::MbOk | platform::MbError | platform::MbMoveable);
        return;
    }
    platform::DeleteFile(listFile);
}

void ShowTotals(const std::string& line) {
    const std::string text = TotalsStatusText(line, shell::App.EntryCount);
    // TotalsText is read by the window too: written on its thread.
    platform::RunOnGuiThread([&] { shell::App.TotalsText = text; });
    mainwin::SetStatusText(text);
}

std::string TotalsStatusText(const std::string& line, int entryCount) {
    std::vector<std::string> w;
    for (const Word& word : SplitWords(line, kTotalsWords))
        w.push_back(line.substr(word.start, word.end - word.start));
    w.resize(kTotalsWords);
    // UnZip's message about an empty archive (or any text without a byte count).
    if (!StartsWithDigit(w[2])) {
        w[2] = "0";
        w[5] = "0";
        w[8] = "0.0%";
    }
    w[0] = util::FormatCount(static_cast<uint32_t>(entryCount < 0 ? 0 : entryCount));
    util::GroupDigits(w[2]);
    util::GroupDigits(w[5]);
    return shell::Format("  %s %s %s bytes uncompressed, %s bytes compressed:  %s", w[0].c_str(),
                         w[1].c_str(), w[2].c_str(), w[5].c_str(), w[8].c_str());
}

}  // namespace unzip
