// What a message box shows: its icon, its buttons, which button is the default, and whether
// it holds up the whole program or only its owner. The recorder keeps it, so it lives here;
// the desktop layer names the boxes the program shows.
#pragma once

#include <iosfwd>

namespace platform {

enum class BoxIcon { None, Question, Warning, Information, Error };
// Cancel: only Cancel, beside the box's own extra button (an offer the user may decline).
enum class BoxButtons { Ok, OkCancel, YesNo, Cancel };
// The button Enter presses; a box with one button has only the first.
enum class DefaultButton { First, Second };
// An owner-modal box blocks its owner window; an application-modal one every window.
enum class BoxModality { Owner, Application };

// The button the user pressed.
// Action: the box's own extra button, such as "Repair a copy".
enum class Answer { Ok, Cancel, Yes, No, Action };

struct BoxStyle {
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    DefaultButton defaultButton = DefaultButton::First;
    BoxModality modality = BoxModality::Owner;

    friend bool operator==(const BoxStyle&, const BoxStyle&) = default;
};

// The answer of the default button, what Enter gives.
Answer DefaultAnswer(const BoxStyle& style);

// "error icon, OK", "question icon, Yes and No", "no icon, OK and Cancel, Cancel as
// default, application-modal": what a test failure prints.
std::ostream& operator<<(std::ostream& out, const BoxStyle& style);
std::ostream& operator<<(std::ostream& out, Answer answer);

}  // namespace platform
