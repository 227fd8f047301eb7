// The context menu of entry fields: Cut, Copy, Paste, Delete, Select All.
#pragma once

class QLineEdit;
class QMenu;
class QPoint;

namespace look {

// The menu's commands; each action carries its value as data.
enum class EditCommand {
    Cut = 1098,
    Copy = 1097,
    Paste = 1096,
    Delete = 1095,
    SelectAll = 1094,
};

// Replaces the field's standard context menu by the edit menu; button-2 release focuses it.
void AttachEditMenu(QLineEdit* field);

// The one edit menu (menu 1099), made on first use and kept by the application object for
// the rest of the run.
QMenu* EditMenu();
// Enables the items for `field`: its selection, read-only state, text and the clipboard.
void EnableEditMenuItems(QLineEdit* field, QMenu* menu);
// Pops the menu up for `field` with "Select All" under `globalPos`; its commands go to
// that field.
void ShowEditMenu(QLineEdit* field, const QPoint& globalPos);
// The field the menu was last popped up for, or null.
QLineEdit* EditMenuField();
// Carries out one of the menu's commands on `field`.
void RunEditCommand(QLineEdit* field, EditCommand command);

}  // namespace look
