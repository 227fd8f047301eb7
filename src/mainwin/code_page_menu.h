// The popup menu's "Code page" submenu: how the open archive's names that are not UTF-8
// read, on screen and on disk, remembered for each archive of the recall list.
#pragma once

#include <string>
#include <vector>

#include "mainwin/command.h"
#include "state/code_page_profile.h"
#include "util/code_pages.h"

class QMenu;

namespace mainwin {

class FileContainer;

// Appends the submenu, one checkable item per page.
void AddCodePageMenu(QMenu* popup);
// Checks the page of `container`; the submenu is enabled while an archive (`archivePath`)
// is listed.
void PrepareCodePageMenu(QMenu* popup, const std::string& archivePath,
                         const FileContainer& container);
// A code page item: the container shows the names in that page at once, and the choice
// is kept for the archive in `choices`. False for any other command.
bool CodePageCommand(FileContainer& container, const std::string& archivePath,
                     state::CodePageChoices& choices, Command command);

// The page the container's names are shown in (extraction and View write them so).
util::CodePage CurrentCodePage(const FileContainer& container);
// Before `path` is listed: the page remembered for it in `choices`, if it is still on the
// recall list (the choices of archives no longer on it go).
void UseRememberedCodePage(FileContainer& container, state::CodePageChoices& choices,
                           const std::vector<std::string>& recall, const std::string& path);

}  // namespace mainwin
