// The words and figures of an extraction's progress, the same in the window and on the
// terminal: how much is done, the rate and the time left.
#pragma once

#include <string>

#include "engine/job.h"

namespace batch {

struct ProgressTexts {
    int permille = -1;     // of the bar; -1 while there is nothing to set the work against
    std::string done;      // "12.3 MB of 40.0 MB", or "12.3 MB" without a total
    std::string rate;      // "3.4 MB/s", empty until known
    std::string timeLeft;  // "0:05 left", empty until known
};

ProgressTexts TextsOf(const engine::ProgressReading& reading);
// "0:05", "12:34", "1:02:03".
std::string DurationText(double seconds);
// A message's text on one line: its lines trimmed and joined by blanks.
std::string OneLine(const std::string& text);

}  // namespace batch
