// File-system services: opening, deleting and making files and folders, and the folder
// tests. Return codes are the host's errno values; 0 means success.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace platform {

bool IsDirectory(const std::string& path);    // follows links
bool IsRegularFile(const std::string& path);  // follows links
bool IsSymlink(const std::string& path);
// Size of the file in bytes, -1 when it cannot be queried.
int64_t FileSize(const std::string& path);

int MakeDirectory(const std::string& path, unsigned mode = 0777);
int RemoveDirectory(const std::string& path);
int DeleteFile(const std::string& path);
int MakeSymlink(const std::string& target, const std::string& linkPath);
// Where the symbolic link `path` points, or nothing when it is not one.
std::optional<std::string> ReadSymlink(const std::string& path);
// The absolute path of an existing file with every link and "." or ".." resolved
// (realpath), or empty when it cannot be resolved.
std::string CanonicalPath(const std::string& path);
// Sets the permission bits of `path` (chmod). Returns errno or 0.
int SetFileMode(const std::string& path, unsigned mode);
// Moves `from` to `to` in one step, replacing `to` (rename). Returns errno or 0.
int RenamePath(const std::string& from, const std::string& to);
// Moves `from` (relative to the folder `fromDir`) to `to` (relative to `toDir`) in one
// step, never replacing anything: any entry at `to`, a dangling link too, gives EEXIST.
// Returns errno or 0. kWorkingFolder stands for the working folder.
extern const int kWorkingFolder;
int MoveNoReplace(int fromDir, const std::string& from, int toDir, const std::string& to);

// A private folder of ours: a real directory (not a link), owned by this user, not
// writable by group or others.
enum class PrivateDirState { Ok, Missing, NotDirectory, Symlink, ForeignOwner, OpenToOthers };
PrivateDirState CheckPrivateDirectory(const std::string& path);
// True when others than the owner may create entries in the folder (like /tmp).
bool WritableByOthers(const std::string& path);
unsigned CurrentUserId();

// Low-level handles for the capture of a child's output.
struct PipeEnds {
    int error = 0;
    int readFd = -1;
    int writeFd = -1;
};
PipeEnds CreatePipe();
// Creates or truncates a list file, write-only, never through a symlink.
int OpenListFileForWrite(const std::string& path, int& fd);
// Waits up to `timeoutMs` for `fd` to have bytes to read or its end: 1 when it has, 0 when
// the time passed or a signal came first, -1 when the wait itself failed.
int WaitReadable(int fd, int timeoutMs);
// Reads up to `size` bytes; `got` receives the count (0 at the end).
int ReadHandle(int fd, char* buffer, size_t size, size_t& got);
int WriteHandle(int fd, const char* data, size_t size);
int CloseHandle(int fd);

// Opens a file for reading without following a symlink; nullptr when it cannot.
FILE* OpenForReadNoFollow(const std::string& path);
// A file read through any symbolic links, with a cap on its size. Only a regular file is
// read; opening never waits (a named pipe is refused, not opened for a writer).
enum class ReadState { Ok, Missing, Unreadable, TooLarge };
struct LimitedRead {
    ReadState state = ReadState::Unreadable;
    std::string data;
};
LimitedRead ReadFileUpTo(const std::string& path, size_t limit);
// The path a chain of symbolic links ends at: `path` itself when it is no link; relative
// targets count from the link's own folder. The end may not exist yet (a dangling link).
// Empty when the chain loops or is too long.
std::string LinkChainEnd(const std::string& path);
// Writes `data` to `path` through a temporary file and a rename, so a crash never
// leaves a half-written file. Returns errno or 0.
int WriteFileAtomically(const std::string& path, const std::string& data);

// Removes `path` and, for a folder, everything below it, never following a link.
int RemoveTree(const std::string& path);
// The regular files anywhere below `folder` (links are not followed).
std::vector<std::string> RegularFilesBelow(const std::string& folder);

// The folders inside `folder` by name (bytes), sorted; links to folders included.
std::vector<std::string> SubFolders(const std::string& folder);

// A mounted, ready volume: its root folder and its label (empty when it has none).
struct Volume {
    std::string root;
    std::string label;
};
std::vector<Volume> MountedVolumes();

std::string GetEnv(const char* name);  // empty when unset
std::string HomeFolder();

}  // namespace platform
