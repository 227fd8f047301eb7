// How an extraction without the main window ends, as the program's exit status.
#pragma once

namespace batch {

enum class ExitStatus : int {
    Extracted = 0,    // every member is out
    SomeFailed = 1,   // some members failed or were refused; the good ones are out
    NothingDone = 2,  // missing, unreadable, not a ZIP, does not fit, or cancelled
};

// With several archives the worst counts.
inline ExitStatus Worse(ExitStatus a, ExitStatus b) {
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

}  // namespace batch
