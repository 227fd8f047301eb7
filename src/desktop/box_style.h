// The message boxes the program shows, by what the user sees in them.
#pragma once

#include "platform/box_style.h"

namespace desktop {

using platform::Answer;
using platform::BoxButtons;
using platform::BoxIcon;
using platform::BoxModality;
using platform::BoxStyle;
using platform::DefaultButton;
using platform::OwnButtons;

// The box most failures show: the error icon and OK.
inline constexpr BoxStyle kErrorBox{BoxIcon::Error, BoxButtons::Ok};
// The error box of a failed start, before any window: it holds up the whole program.
inline constexpr BoxStyle kAppModalErrorBox{BoxIcon::Error, BoxButtons::Ok, DefaultButton::First,
                                            BoxModality::Application};
// A report without an icon and with OK, such as UnZip's exit-code messages.
inline constexpr BoxStyle kNoticeBox{BoxIcon::None, BoxButtons::Ok};
// A question with the question icon, Yes and No; Yes is the default.
inline constexpr BoxStyle kYesNoQuestion{BoxIcon::Question, BoxButtons::YesNo,
                                         DefaultButton::First};
// A question with the question icon and buttons of its own (OwnButtons).
inline constexpr BoxStyle kChoiceBox{BoxIcon::Question, BoxButtons::Own};

}  // namespace desktop
