// The Open Zipfile dialog: a file dialog filtered to ZIP names.
#pragma once

#include <string>

class QWidget;

namespace dialogs {

inline constexpr char ZipFileFilter[] = "*.zip;*.*.zip;*.*.*.zip;*.*.*.*.zip;*.*.*.*.*.zip";
// What "<Zip Files>" shows: the ZIP names, then the types that are ZIP archives under
// another name (*.jar, *.docx, *.epub, ...).
std::string ZipFilesFilter();

// True with the chosen existing file in `result`.
bool ShowOpenDialog(QWidget* owner, const std::string& startFolder, std::string& result);

// The test on the path the dialog returned: an existing regular file whose full path fits
// the 259 characters of the file-name field is copied into `result` (true); anything else
// sounds the tone, shows "Error accessing" owned by `owner` and gives false. A longer path
// is refused whole, never cut into another one.
bool AcceptChosenPath(QWidget* owner, const std::string& path, std::string& result);

// The folder the dialog starts in: `startFolder` when it is an existing folder, else the
// current folder.
std::string OpenStartFolder(const std::string& startFolder);

}  // namespace dialogs
