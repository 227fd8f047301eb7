// The common look and behaviour of the program's windows: centring over the owner, the
// dialog font, and the trimmed system menu.
#pragma once

class QFont;
class QWidget;

namespace look {

// Centres a dialog over its owner within the screen, then shows and activates it; every
// dialog does this as it first shows.
void CenterOnOwner(QWidget* dialog);
// The desktop's fonts: its general font (every dialog's), the same in bold (the member list
// and the status line), its small font, and a large bold title.
QFont DesktopFont();
QFont StrongFont();
QFont SmallFont();
QFont TitleFont();
void ApplyDialogFont(QWidget* window);
// Only Move and Close stay (no restore, size, minimize, maximize, hide).
void TrimSystemMenu(QWidget* dialog);

}  // namespace look
