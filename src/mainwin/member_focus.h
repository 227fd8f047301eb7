// The keyboard focus belongs to the member list after every piece of work the user
// started from it: a listing or an extraction disables the list (which drops its focus),
// and a dialog or a view takes the focus away.
#pragma once

namespace mainwin {

// Gives the member list the keyboard focus, so the next key (the Menu key and Shift+F10
// among them) reaches it. Any thread may call it; nothing happens while the list is
// disabled or absent.
void FocusMemberList();

}  // namespace mainwin
