#include "state/settings_file.h"

#include "platform/files.h"
#include "state/profile_aside.h"
#include "state/profile_file.h"

namespace state {

namespace {

constexpr char kGroup[] = "Corvane";
// A profile larger than this is not ours to parse or rewrite: it counts as unreadable.
constexpr size_t kProfileLimit = 1 << 20;

// The parent folders of the profile, made as needed (mkdir -p).
void MakeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (!platform::IsDirectory(folder)) platform::MakeDirectory(folder, 0700);
    }
}

}  // namespace

ProfileRead LoadSettings(const std::string& profilePath, Settings& settings) {
    // A profile that cannot be read: defaults, and every column stays shown. A missing one
    // is a first run: defaults, and the columns of the default mode.
    ProfileRead result;
    const platform::LimitedRead read = platform::ReadFileUpTo(profilePath, kProfileLimit);
    if (read.state != platform::ReadState::Ok && read.state != platform::ReadState::Missing) {
        // Kept beside itself, so the end of this run writes a fresh one.
        SetAsideUnreadableProfile(profilePath);
        result.readable = false;
        return result;
    }
    const ProfileFile profile = ProfileFile::Parse(read.data);

    // From the ninth entry up to the first, each put on top: the saved order comes back.
    for (int i = 8; i >= 0; --i)
        PutOnRecall(settings.RecallList, profile.Text(kGroup, std::to_string(i)).value_or(""));
    settings.CodePages = ReadCodePages(profile, settings.RecallList);

    if (auto v = profile.Bytes(kGroup, "Options")) DecodeOptions(*v, settings);
    if (auto v = profile.Bytes(kGroup, "ColVis")) DecodeColumns(*v, settings);
    result.place = profile.Bytes(kGroup, "Swp");
    if (auto v = profile.Bytes(kGroup, "Corvswp")) {
        settings.SavedFrameWords = DecodeFrameWords(*v, settings.SavedFrameWords);
        result.frameWords = true;
    }
    return result;
}

void SaveSettings(const std::string& profilePath, const Settings& settings,
                  const std::optional<SavedPlace>& place) {
    // A profile that exists but cannot be read (one that could not be moved aside, or that
    // is no regular file) is left alone, not replaced. A profile that is a symbolic link
    // stays one: the file at the end of its chain is replaced.
    if (profilePath.empty()) return;
    const std::string path = platform::LinkChainEnd(profilePath);
    if (path.empty()) return;
    const platform::LimitedRead read = platform::ReadFileUpTo(path, kProfileLimit);
    if (read.state != platform::ReadState::Ok && read.state != platform::ReadState::Missing) return;
    ProfileFile profile = ProfileFile::Parse(read.data);

    for (size_t i = 0; i < kRecallSize; ++i)
        profile.SetText(kGroup, std::to_string(i),
                        i < settings.RecallList.size() ? settings.RecallList[i] : std::string());
    profile.SetBytes(kGroup, "Options", EncodeOptions(settings));
    profile.SetBytes(kGroup, "ColVis", EncodeColumns(settings));
    WriteCodePages(profile, settings.CodePages, settings.RecallList);
    if (place) {
        profile.SetBytes(kGroup, "Swp", EncodeSwp(*place));
        profile.SetBytes(kGroup, "Corvswp", EncodeFrameWords(settings.SavedFrameWords));
    }

    MakeFolders(path);
    platform::WriteFileAtomically(path, profile.Serialize());
}

}  // namespace state
