// The context menu of entry fields: Cut, Copy, Paste, Delete, Select All.
#pragma once

class QLineEdit;

namespace controls {

void AttachEditMenu(QLineEdit* field);

}  // namespace controls
