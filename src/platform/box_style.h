// What a message box shows: its icon, its buttons, which button is the default, and whether
// it holds up the whole program or only its owner. The recorder keeps it, so it lives here;
// the desktop layer names the boxes the program shows.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

enum class BoxIcon { None, Question, Warning, Information, Error };
// Own: buttons of the box's own, given beside the style (OwnButtons).
enum class BoxButtons { Ok, OkCancel, YesNo, Own };
// The button Enter presses; a box with one button has only the first.
enum class DefaultButton { First, Second };
// An owner-modal box blocks its owner window; an application-modal one every window.
enum class BoxModality { Owner, Application };

// The button the user pressed.
enum class Answer { Ok, Cancel, Yes, No };

struct BoxStyle {
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    DefaultButton defaultButton = DefaultButton::First;
    BoxModality modality = BoxModality::Owner;

    friend bool operator==(const BoxStyle&, const BoxStyle&) = default;
};

// The buttons of a box that offers choices of its own, left to right: their texts, the one
// Enter presses and the one Escape presses (indexes into `texts`).
struct OwnButtons {
    std::vector<std::string> texts;
    int defaultIndex = 0;
    int escapeIndex = 0;

    friend bool operator==(const OwnButtons&, const OwnButtons&) = default;
};

// The answer of the default button, what Enter gives (a box of its own buttons: Ok).
Answer DefaultAnswer(const BoxStyle& style);

// "error icon, OK", "question icon, Yes and No", "no icon, OK and Cancel, Cancel as
// default, application-modal": what a test failure prints.
std::ostream& operator<<(std::ostream& out, const BoxStyle& style);
std::ostream& operator<<(std::ostream& out, Answer answer);

}  // namespace platform
