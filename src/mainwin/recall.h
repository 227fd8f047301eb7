// The recall list: the last nine archives listed, most recent first, as the items of the
// popup menu's Recall submenu. The list itself is a setting; the menu belongs to the window.
#pragma once

#include <string>
#include <vector>

#include "state/settings.h"

class QMenu;
class QAction;
class QWidget;

namespace mainwin {

using state::kRecallSize;

class RecallMenu {
  public:
    // Adds the nine items to `menu`; `list` is the settings' recall list.
    RecallMenu(QMenu* menu, std::vector<std::string>& list);

    // Puts `path` on top (every equal entry goes first) and rewrites the nine items.
    void Add(const std::string& path);
    // Rewrites the items from the list.
    void Update();
    // The entry of item `index` (0 to 8); empty for an empty slot.
    std::string Entry(size_t index) const;
    const std::vector<std::string>& List() const { return list_; }

  private:
    QMenu* menu_;
    std::vector<std::string>& list_;
};

}  // namespace mainwin
