// The one door for message boxes and tones. Engine code calls these; the GUI shows them
// (on the GUI thread, whichever thread asks) or an installed Recorder takes them.
#pragma once

#include <string>

class QWidget;

namespace platform {

using Window = QWidget;

// Style bits as the program composes them (0x4040, 0x4000, 0x4014, 0x5040, ...).
enum MbStyle : unsigned {
    MbOk = 0x0000,
    MbOkCancel = 0x0001,
    MbYesNo = 0x0004,
    MbIconQuestion = 0x0010,
    MbIconExclamation = 0x0020,
    MbIconAsterisk = 0x0030,
    MbIconHand = 0x0040,
    MbSystemModal = 0x1000,
    MbMoveable = 0x4000,
};
inline constexpr unsigned MbError = MbIconHand;
inline constexpr unsigned MbQuery = MbIconQuestion;

// Answers as numbers.
inline constexpr int MbidOk = 1;
inline constexpr int MbidCancel = 2;
inline constexpr int MbidYes = 6;
inline constexpr int MbidNo = 7;

// Shows `text` exactly as formatted, captioned `caption`; returns the button pressed.
// `owner` may be null (the desktop).
int MessageBox(Window* owner, const std::string& caption, const std::string& text, unsigned style);

// DosBeep(hz, ms): the alarm tone before many boxes.
void Beep(int hz, int ms);
// WinAlarm(WA_WARNING): the warning alarm of UnZip's exit-code messages.
void WarningAlarm();

}  // namespace platform
