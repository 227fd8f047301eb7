// The popup menu's "Code page" submenu: how the open archive's names that are not UTF-8
// read, on screen and on disk, remembered for each archive of the recall list.
#pragma once

#include <string>

#include "mainwin/command.h"
#include "util/code_pages.h"

class QMenu;

namespace mainwin {

class ClientWindow;
class FileContainer;

// Appends the submenu, one checkable item per page.
void AddCodePageMenu(QMenu* popup);
// Checks the open archive's page; the submenu is enabled while an archive is listed.
void PrepareCodePageMenu(QMenu* popup, const ClientWindow& window);
// A code page item: the container shows the names in that page at once, and the choice
// is kept for the archive. False for any other command.
bool CodePageCommand(ClientWindow& window, Command command);

// The page the container's names are shown in (extraction and View write them so).
util::CodePage CurrentCodePage(const FileContainer& container);
// Before `path` is listed: the page remembered for it, if it is still on the recall list.
void UseRememberedCodePage(ClientWindow& window, const std::string& path);

}  // namespace mainwin
