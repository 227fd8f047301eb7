#include "state/settings.h"

#include <QWidget>

#include "desktop/screen.h"
#include "platform/files.h"
#include "state/app_state.h"
#include "state/profile_aside.h"
#include "state/profile_blocks.h"
#include "state/profile_file.h"

namespace state {

namespace {

constexpr char kGroup[] = "Corvane";
// A profile larger than this is not ours to parse or rewrite: it counts as unreadable.
constexpr size_t kProfileLimit = 1 << 20;
// Larger than any screen; a saved size beyond it is not a place to restore.
constexpr int kLargestSide = 32767;

bool Sane(const desktop::Place& p) {
    return p.cx > 0 && p.cy > 0 && p.cx <= kLargestSide && p.cy <= kLargestSide &&
           p.x >= -kLargestSide && p.x <= kLargestSide && p.y >= -kLargestSide &&
           p.y <= kLargestSide;
}

// The restore rectangle kept in the frame words, x and y as the signed values they hold.
desktop::Place RestorePlace(const std::array<uint16_t, 6>& w) {
    return {static_cast<int16_t>(w[0]), static_cast<int16_t>(w[1]), w[2], w[3]};
}

uint16_t Word(int v) {
    return static_cast<uint16_t>(static_cast<int16_t>(v));
}

// The parent folders of the profile, made as needed (mkdir -p).
void MakeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (!platform::IsDirectory(folder)) platform::MakeDirectory(folder, 0700);
    }
}

}  // namespace

std::string ProfilePathForUser() {
    std::string base = platform::GetEnv("XDG_CONFIG_HOME");
    if (base.empty() || base[0] != '/') base = platform::HomeFolder() + "/.config";
    return base + "/corvane/corvane.ini";
}

bool LoadSettings() {
    // A profile that cannot be read: defaults, and every column stays shown. A missing one
    // is a first run: defaults, and the columns of the default mode.
    const platform::LimitedRead read = platform::ReadFileUpTo(App.ProfilePath, kProfileLimit);
    if (read.state != platform::ReadState::Ok && read.state != platform::ReadState::Missing) {
        // Kept beside itself, so the end of this run writes a fresh one.
        SetAsideUnreadableProfile(App.ProfilePath);
        return false;
    }
    const ProfileFile profile = ProfileFile::Parse(read.data);

    // From the ninth entry up to the first, each put on top: the saved order comes back.
    for (int i = 8; i >= 0; --i)
        PutOnRecall(App.RecallList, profile.Text(kGroup, std::to_string(i)).value_or(""));

    if (auto v = profile.Bytes(kGroup, "Options")) DecodeOptions(*v, App);
    if (auto v = profile.Bytes(kGroup, "ColVis")) DecodeColumns(*v, App);

    QWidget* frame = App.FrameWindow;
    if (frame == nullptr) return true;
    const std::optional<std::string> swpValue = profile.Bytes(kGroup, "Swp");
    const std::optional<std::string> wordsValue = profile.Bytes(kGroup, "Corvswp");
    SavedPlace swp;
    swp.place = desktop::WindowPlace(frame);
    if (swpValue) swp = DecodeSwp(*swpValue, swp);
    const bool placed = swpValue && Sane(swp.place);
    if (placed) desktop::SetWindowPlace(frame, swp.place);
    if (wordsValue) App.SavedFrameWords = DecodeFrameWords(*wordsValue, App.SavedFrameWords);
    if (placed && (swp.flags & kSwpMaximize) != 0) {
        // Placed at the restore rectangle, then maximized: un-maximizing returns there.
        const desktop::Place restore = RestorePlace(App.SavedFrameWords);
        if (wordsValue && Sane(restore)) desktop::SetWindowPlace(frame, restore);
        frame->setWindowState((frame->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    }
    return true;
}

void SaveSettings() {
    // A profile that exists but cannot be read (one that could not be moved aside, or that
    // is no regular file) is left alone, not replaced. A profile that is a symbolic link
    // stays one: the file at the end of its chain is replaced.
    if (App.ProfilePath.empty()) return;
    const std::string path = platform::LinkChainEnd(App.ProfilePath);
    if (path.empty()) return;
    const platform::LimitedRead read = platform::ReadFileUpTo(path, kProfileLimit);
    if (read.state != platform::ReadState::Ok && read.state != platform::ReadState::Missing) return;
    ProfileFile profile = ProfileFile::Parse(read.data);

    for (size_t i = 0; i < kRecallSize; ++i)
        profile.SetText(kGroup, std::to_string(i),
                        i < App.RecallList.size() ? App.RecallList[i] : std::string());
    profile.SetBytes(kGroup, "Options", EncodeOptions(App));
    profile.SetBytes(kGroup, "ColVis", EncodeColumns(App));

    if (QWidget* frame = App.FrameWindow) {
        SavedPlace swp;
        const Qt::WindowStates state = frame->windowState();
        if (state & Qt::WindowMaximized) swp.flags |= kSwpMaximize;
        if (state & Qt::WindowMinimized) swp.flags |= kSwpMinimize;
        swp.place = desktop::WindowPlace(frame);
        // Where a maximized or minimized frame returns to.
        QRect normal = frame->geometry();
        if ((state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
            frame->normalGeometry().isValid())
            normal = frame->normalGeometry();
        const int y = desktop::ScreenHeight() - normal.y() - normal.height();
        App.SavedFrameWords[0] = Word(normal.x());
        App.SavedFrameWords[1] = Word(y);
        App.SavedFrameWords[2] = Word(normal.width());
        App.SavedFrameWords[3] = Word(normal.height());
        profile.SetBytes(kGroup, "Swp", EncodeSwp(swp));
        profile.SetBytes(kGroup, "Corvswp", EncodeFrameWords(App.SavedFrameWords));
    }

    MakeFolders(path);
    platform::WriteFileAtomically(path, profile.Serialize());
}

}  // namespace state
