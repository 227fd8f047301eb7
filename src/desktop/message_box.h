// The one door for message boxes and tones, on the GUI thread: the screen shows them, or an
// active Recorder takes them. Jobs reach them through their sink.
#pragma once

#include <string>

#include "desktop/box_style.h"

class QWidget;

namespace desktop {

using Window = QWidget;

// Shows `text` exactly as formatted, captioned `caption`, with the icon, buttons, default
// button and modality of `style`; returns the button pressed (Escape presses Cancel or No,
// or the one OK). `owner` may be null (the desktop). Non-empty `details` (a long list) go
// into a scrollable part of the box behind its "Show Details..." button.
Answer MessageBox(Window* owner, const std::string& caption, const std::string& text,
                  const BoxStyle& style, const std::string& details = {});
// The same box with `buttons` of its own (the style's icon and modality; its buttons are
// BoxButtons::Own): returns the index of the button pressed. Escape, or closing the box,
// presses the escape button.
int MessageBox(Window* owner, const std::string& caption, const std::string& text,
               const BoxStyle& style, const OwnButtons& buttons, const std::string& details = {});

// The short alarm tone before many boxes: 1750 Hz for 100 ms, recorded as "1750,100"; on
// the screen it is the desktop's bell.
void AlertTone();
// The warning alarm of UnZip's exit-code messages.
void WarningAlarm();

}  // namespace desktop
