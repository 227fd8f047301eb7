// The common look and behaviour of the program's windows: title-bar pointers, centring
// over the owner, the dialog font, and the trimmed system menu.
#pragma once

class QWidget;

namespace controls {

// The open hand over a title bar and the closed hand while a button is down there.
void SubclassTitleBar(QWidget* titleBar);
// Centres a dialog over its owner within the screen, then shows and activates it.
void CenterOnOwner(QWidget* dialog);
void ApplyDialogFont(QWidget* window);
int WarpSansAvailable();
// Only Move and Close stay (no restore, size, minimize, maximize, hide).
void TrimSystemMenu(QWidget* dialog);

}  // namespace controls
