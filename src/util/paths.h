// Path and string helpers for POSIX paths held as bytes. A full path starts with '/';
// the separator is '/'; the root "/" stands where a bare drive root stood.
#pragma once

#include <cstddef>
#include <string>

namespace util {

struct PathParts {
    std::string drive;  // always empty on this host
    std::string folder;
    std::string baseName;
    std::string extension;
};

// "/" on this host.
std::string BootDriveRoot();

// Appends '/' unless the path is empty or already ends in one. With a `size` the result
// must fit a buffer of that many bytes (length + 1 < size), else nothing changes.
void AppendSeparator(std::string& path, size_t size);
void AppendSeparator(std::string& path);
// Removes trailing '/' but never empties a path: "/" and "///" stay "/".
void StripTrailingSeparators(std::string& path);

// Full path ('/' first) of an existing folder; trailing separators are ignored.
bool DirectoryExists(const std::string& path);
// Full path ('/' first) of an existing regular file.
bool FileExists(const std::string& path);

PathParts SplitPath(const std::string& path);
std::string PathBaseName(const std::string& path);
std::string PathFileName(const std::string& path);
std::string PathFolder(const std::string& path);

// The `n`th name for something called `name` when that name is taken (n >= 2): a folder
// "proj" gives "proj (2)", a file "only.txt" gives "only (2).txt"; a leading dot is no
// extension (".profile (2)"). n below 2 gives `name` itself.
std::string NumberedName(const std::string& name, int n, bool folder);
// Moves `from` (relative to the folder descriptor `fromDir`) into the folder `toDir` under
// `name`, or the first free NumberedName when that is taken: nothing is ever replaced, and
// a link in the way counts as taken. The name it got goes to `placed`. Returns errno or 0.
int MoveToFreeName(int fromDir, const std::string& from, int toDir, const std::string& name,
                   bool folder, std::string& placed);

// Removes trailing CR, LF and blanks, then leading blanks (tabs stay).
void TrimBlanks(std::string& text);

}  // namespace util
