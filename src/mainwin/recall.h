// The recall list: the last nine archives listed, most recent first, as the items of the
// popup menu's Recall submenu.
#pragma once

#include <string>

#include "state/app_state.h"

class QWidget;

namespace mainwin {

using state::kRecallSize;

// Puts `path` on top (every equal entry goes first) and rewrites the nine menu items.
void AddRecall(const std::string& path);
// The text of Recall item `index` (0 to 8) as the user reads it: "~1. /path" with '&'.
std::string RecallItemText(size_t index);
// The choice of item 600 to 608.
void RecallCommand(QWidget* owner, int commandId);
// Rewrites the menu items from the list.
void UpdateRecallMenu();

}  // namespace mainwin
