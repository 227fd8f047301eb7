// The context menu of entry fields: Cut, Copy, Paste, Delete, Select All.
#pragma once

class QLineEdit;
class QMenu;
class QPoint;

namespace look {

// Replaces the field's standard context menu by the edit menu; button-2 release focuses it.
void AttachEditMenu(QLineEdit* field);

// The one edit menu (menu 1099), made on first use and kept for the rest of the run. Each
// action carries its command id (id::EditCut ... id::EditSelectAll) as data.
QMenu* EditMenu();
// Enables the items for `field`: its selection, read-only state, text and the clipboard.
void EnableEditMenuItems(QLineEdit* field, QMenu* menu);
// Pops the menu up for `field` with "Select All" under `globalPos`; its commands go to
// that field.
void ShowEditMenu(QLineEdit* field, const QPoint& globalPos);
// The field the menu was last popped up for, or null.
QLineEdit* EditMenuField();
// Carries out one of the menu's commands on `field`.
void EditCommand(QLineEdit* field, int command);

}  // namespace look
