// The frame's title and its task-list title (the window's icon text) name the archive.
#pragma once

#include <string>

class QWidget;

namespace mainwin {

void SetArchiveTitle(QWidget* frame, const std::string& archivePath);
// The task-list title, cut at 63 characters.
void SetSwitchTitle(QWidget* frame, const std::string& text);

}  // namespace mainwin
