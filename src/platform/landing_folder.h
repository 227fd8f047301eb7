// The folders an extraction without the window lands in: the target made with its
// parents, a private folder inside it that the members are extracted into first, and the
// moves from there to free names.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Makes `path` and its missing parents, as mkdir -p does; the folders it made go to `made`,
// outermost first. Returns errno or 0.
int MakeFolderPath(const std::string& path, std::vector<std::string>* made = nullptr);
// Removes the folders of `made` (of MakeFolderPath), innermost first, each only while empty.
void RemoveMadeFolders(const std::vector<std::string>& made);
// Makes a new folder inside `parent` that only this user may enter (mode 0700), with a
// name no one else uses; its name goes to `name`. Returns errno or 0.
int MakePrivateFolder(const std::string& parent, std::string& name);
// Opens a folder for moves relative to it; -1 with errno when it cannot. With `followLink`
// off, a link at the last step is refused (a folder of the program's own); on, it is
// followed (a folder the user named, which may be a link to one).
int OpenFolderHandle(const std::string& path, bool followLink);
// Whether anything has this path, a dangling link too (lstat).
bool PathTaken(const std::string& path);
// The mode a folder made now would get: 0777 without the process's umask.
unsigned NewFolderMode();

}  // namespace platform
