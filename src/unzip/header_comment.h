// The two small runs around every opening: the comment (shown in the editor when there is
// one) and the totals in the status line.
#pragma once

#include <string>

#include "platform/message_box.h"

namespace unzip {

void ReadComment(platform::Window* owner, const std::string& archivePath);
void ReadHeader(platform::Window* owner, const std::string& archivePath);
void ReadHeaderList(platform::Window* owner, const std::string& listFile);
// Turns one totals line into TotalsText and shows it in the status line.
void ShowTotals(const std::string& line);
// The status text for a totals line and the program's own file count (pure).
std::string TotalsStatusText(const std::string& line, int entryCount);

}  // namespace unzip
