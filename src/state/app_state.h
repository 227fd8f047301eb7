// The window's state: settings, paths and counters, read and written on the GUI thread only.
// Jobs get copies of what they need when they start.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "util/code_pages.h"
#include "util/text.h"

class QWidget;
class QLabel;
class QMenu;

namespace state {

using util::Format;
using util::ProgramName;
inline constexpr char VersionText[] = "Ver 1.0";
inline constexpr char BigOoopsCaption[] = "Corvane Big Oooops";

// The recall list holds the last nine archives listed.
inline constexpr size_t kRecallSize = 9;

// The longest text a user may type into a path field.
inline constexpr size_t kFieldLimit = 259;

enum ExtractOption { kSelectedFiles = 0, kAllFiles, kOverwrite, kFolderNames, kCheckOut };
enum OptionalColumn {
    kColMethod = 0,
    kColSize,
    kColRatio,
    kColDate,
    kColTime,
    kColCrc32,
    kColEAs,
    kColACLs
};

struct AppState {
    // Windows (owned by Qt's parent tree; touched on the GUI thread only).
    QWidget* FrameWindow = nullptr;
    QWidget* ClientWindow = nullptr;   // a mainwin::ClientWindow
    QWidget* FileContainer = nullptr;  // a mainwin::FileContainer
    QLabel* StatusLine = nullptr;
    QMenu* PopupMenu = nullptr;
    // The recall entries, item 0 the most recent; at most nine.
    std::vector<std::string> RecallList;
    // The code page chosen for an archive of the recall list (the default is not kept).
    std::map<std::string, util::CodePage> CodePages;
    int32_t MenuHeight = 0;

    // Paths and other texts.
    std::string ExePath;
    std::string ProfilePath;
    std::string TempBase;
    std::string WorkDir;
    std::string ArchivePath;
    std::string PendingOpenPath;
    std::string CommentFile;
    std::string PasswordListFile;
    std::string ViewCopyPath;
    std::string ExtractTarget;
    std::string TotalsText;

    // Settings, kept in the profile.
    std::string EditorPath = "xdg-open";
    std::string LastFolder = "?:\\";
    std::string ExtractFolder;  // the home folder until one is chosen
    std::array<std::string, 9> ExtractHistory{};
    std::array<int32_t, 5> ExtractOptions{0, 1, 0, 1, 0};
    std::array<int32_t, 8> ColumnVisible{1, 1, 1, 1, 1, 1, 1, 1};
    int32_t ListingMode = 1;
    std::array<uint16_t, 6> SavedFrameWords{};

    // Counters and flags. BusyFlag mirrors the run owner: 1 while a job runs.
    int32_t BusyFlag = 0;
    int32_t EntryCount = 0;
    int32_t ExtractCount = 0;
    int32_t CommentOnOpen = 1;
    int32_t ArchiveType = 0;
};

extern AppState App;

// The text of the box being shown.
extern thread_local std::string MessageText;

// Puts `path` on top of the recall list (every equal entry goes first), at most nine.
void PutOnRecall(std::vector<std::string>& list, const std::string& path);

// Back to the initial values (tests start each case from here).
void ResetAppState();

}  // namespace state
