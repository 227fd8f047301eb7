// Message-box style bits and answers as the program composes them (0x4040, 0x4000, ...).
#pragma once

namespace desktop {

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
// The error box most failures show.
inline constexpr unsigned MbErrorBox = MbOk | MbError | MbMoveable;

inline constexpr int MbidOk = 1;
inline constexpr int MbidCancel = 2;
inline constexpr int MbidYes = 6;
inline constexpr int MbidNo = 7;

}  // namespace desktop
