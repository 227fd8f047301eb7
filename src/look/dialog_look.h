// The common look and behaviour of the program's windows: title-bar pointers, centring
// over the owner, the dialog font, and the trimmed system menu.
#pragma once

class QWidget;

namespace look {

// The open hand over a title bar and the closed hand while a button is down there. Takes
// any widget standing for a title bar; null (a frame whose title bar the window manager
// draws) is ignored.
void SubclassTitleBar(QWidget* titleBar);
// A window's own title-bar widget (a direct child named "TitleBar"), or null when the
// window manager draws the title bar.
QWidget* TitleBarOf(QWidget* window);
// Centres a dialog over its owner within the screen, then shows and activates it.
void CenterOnOwner(QWidget* dialog);
// What every dialog does as it first shows: the title-bar pointers, then the centring.
void PlaceDialog(QWidget* dialog);
void ApplyDialogFont(QWidget* window);
int WarpSansAvailable();
// Only Move and Close stay (no restore, size, minimize, maximize, hide).
void TrimSystemMenu(QWidget* dialog);

}  // namespace look
