// The folders an extraction without the window lands in: the target made with its
// parents, a private folder inside it that the members are extracted into first, and the
// moves from there to free names.
#pragma once

#include <string>

namespace platform {

// Makes `path` and its missing parents, as mkdir -p does. Returns errno or 0.
int MakeFolderPath(const std::string& path);
// Makes a new folder inside `parent` that only this user may enter (mode 0700), with a
// name no one else uses; its name goes to `name`. Returns errno or 0.
int MakePrivateFolder(const std::string& parent, std::string& name);
// Opens a folder for moves relative to it, never through a link at the last step; -1 with
// errno when it cannot.
int OpenFolderHandle(const std::string& path);
// Whether anything has this path, a dangling link too (lstat).
bool PathTaken(const std::string& path);
// The mode a folder made now would get: 0777 without the process's umask.
unsigned NewFolderMode();

}  // namespace platform
