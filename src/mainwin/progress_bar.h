// The bar beside the status line while a job runs: how far it has got, the time left and
// the rate go in its text, so a screen reader reads them with its value; its name says what
// runs. The status line keeps its counts.
#pragma once

#include <QString>

#include "engine/job.h"

class QProgressBar;

namespace mainwin {

// Shows `reading` on `bar`; a reading with nothing to set the work against (no total), or
// of work that is over, hides it.
void ShowProgress(QProgressBar* bar, const engine::ProgressReading& reading);
void HideProgress(QProgressBar* bar);

// What runs, as the bar's accessible name: "Extracting", "Testing", ...
QString ProgressName(engine::ProgressReading::Work work);
// "12 s left", "3 min 5 s left", "2 h 10 min left".
QString TimeLeftText(double seconds);
// Bytes a second in the units of the free-space box ("12.3 MB/s"); records a second as a
// count.
QString RateText(double rate, engine::ProgressReading::Unit unit);
// The bar's text: the percentage (Qt's "%p"), then the time left and the rate once known.
QString ProgressFormat(const engine::ProgressReading& reading);

}  // namespace mainwin
