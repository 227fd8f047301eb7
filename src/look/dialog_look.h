// The common look and behaviour of the program's windows: centring over the owner, the
// dialog font, and the trimmed system menu.
#pragma once

class QWidget;

namespace look {

// Centres a dialog over its owner within the screen, then shows and activates it; every
// dialog does this as it first shows.
void CenterOnOwner(QWidget* dialog);
void ApplyDialogFont(QWidget* window);
// 1 when the WarpSans face is installed, else 0.
int WarpSansAvailable();
// Only Move and Close stay (no restore, size, minimize, maximize, hide).
void TrimSystemMenu(QWidget* dialog);

}  // namespace look
