// The popup menu's "Code page" submenu: how the open archive's names that are not UTF-8
// read, on screen and on disk, remembered for each archive of the recall list.
#pragma once

#include <string>

#include "util/code_pages.h"

class QMenu;

namespace mainwin {

// Appends the submenu, one checkable item per page.
void AddCodePageMenu(QMenu* popup);
// Checks the open archive's page; the submenu is enabled while an archive is listed.
void PrepareCodePageMenu(QMenu* popup);
// Items 701 to 710: the container shows the names in that page at once, and the choice
// is kept for the archive. False for any other command.
bool CodePageCommand(int commandId);

// The page the open archive's names are shown in (extraction and View write them so).
util::CodePage CurrentCodePage();
// Before `path` is listed: the page remembered for it, if it is still on the recall list.
void UseRememberedCodePage(const std::string& path);

}  // namespace mainwin
