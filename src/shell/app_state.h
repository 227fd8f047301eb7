// The program's global state: process-wide variables read and written by every part.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class QWidget;
class QLabel;
class QMenu;

namespace shell {

inline constexpr char ProgramName[] = "Corvane";
inline constexpr char VersionText[] = "Ver 1.0";
inline constexpr char BigOoopsCaption[] = "Corvane Big Oooops";

// The longest text a user may type into a path field.
inline constexpr size_t kFieldLimit = 259;

// A counter shared by the main thread and the workers.
class SharedInt {
  public:
    SharedInt(int32_t v = 0) : v_(v) {}
    SharedInt(const SharedInt& o) : v_(o.v_.load()) {}
    SharedInt& operator=(const SharedInt& o) {
        v_.store(o.v_.load());
        return *this;
    }
    SharedInt& operator=(int32_t v) {
        v_.store(v);
        return *this;
    }
    operator int32_t() const { return v_.load(); }
    int32_t operator++() { return ++v_; }

  private:
    std::atomic<int32_t> v_;
};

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

    // Counters and flags.
    SharedInt BusyFlag = 0;
    SharedInt EntryCount = 0;
    SharedInt ExtractCount = 0;
    int32_t CommentOnOpen = 1;
    int32_t ArchiveType = 0;
};

extern AppState App;

// One message buffer per thread: workers and the main thread never format into the same one.
extern thread_local std::string MessageText;

// Back to the initial values (tests start each case from here).
void ResetAppState();

// printf-style formatting into a std::string, whatever the length.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace shell
