// The Open Zipfile dialog: a file dialog filtered to ZIP names.
#pragma once

#include <string>

class QWidget;

namespace dialogs {

inline constexpr char ZipFileFilter[] = "*.zip;*.*.zip;*.*.*.zip;*.*.*.*.zip;*.*.*.*.*.zip";

// True with the chosen existing file in `result`.
bool ShowOpenDialog(QWidget* owner, const std::string& startFolder, std::string& result);

}  // namespace dialogs
