/*
 * Puts a box style and an answer into words for a stream, and works out which answer the default
 * button gives. Printing a style joins the texts of IconName and ButtonsName, then asks
 * DefaultAnswer and AnswerName for the default only when it is the second button. Nothing is
 * stored: each result follows from the arguments alone.
 */
#include "platform/box_style.h"

#include <ostream>

namespace platform {

namespace {

// None leaves the switch and shares the last return with values outside the enum, so a text comes
// back in every case. ButtonsName and AnswerName do the same with Ok.
const char* IconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Question:
            return "question icon";
        case BoxIcon::Warning:
            return "warning icon";
        case BoxIcon::Information:
            return "information icon";
        case BoxIcon::Error:
            return "error icon";
        case BoxIcon::None:
            break;
    }
    return "no icon";
}

const char* ButtonsName(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::OkCancel:
            return "OK and Cancel";
        case BoxButtons::YesNo:
            return "Yes and No";
        case BoxButtons::Own:
            return "buttons of its own";
        case BoxButtons::Ok:
            break;
    }
    return "OK";
}

const char* AnswerName(Answer answer) {
    switch (answer) {
        case Answer::Cancel:
            return "Cancel";
        case Answer::Yes:
            return "Yes";
        case Answer::No:
            return "No";
        case Answer::Ok:
            break;
    }
    return "OK";
}

}  // namespace

// Second matters only where the style names two buttons: YesNo with Second gives No, but Ok with
// Second still gives Ok.
Answer DefaultAnswer(const BoxStyle& style) {
    const bool second = style.defaultButton == DefaultButton::Second;
    switch (style.buttons) {
        case BoxButtons::OkCancel:
            return second ? Answer::Cancel : Answer::Ok;
        case BoxButtons::YesNo:
            return second ? Answer::No : Answer::Yes;
        case BoxButtons::Own:
        case BoxButtons::Ok:
            break;
    }
    return Answer::Ok;
}

std::ostream& operator<<(std::ostream& out, const BoxStyle& style) {
    out << IconName(style.icon) << ", " << ButtonsName(style.buttons);
    // A first-button default is not printed. An Ok box set to Second reads "second button",
    // because its DefaultAnswer is Ok and would hide the odd setting.
    if (style.defaultButton == DefaultButton::Second)
        out << ", "
            << (style.buttons == BoxButtons::Ok ? "second button"
                                                : AnswerName(DefaultAnswer(style)))
            << " as default";
    if (style.modality == BoxModality::Application) out << ", application-modal";
    return out;
}

std::ostream& operator<<(std::ostream& out, Answer answer) {
    return out << AnswerName(answer);
}

}  // namespace platform
