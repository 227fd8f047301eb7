// The Mode page of the Options notebook: the listing mode and the optional columns.
#pragma once

#include <functional>

class QWidget;

namespace options {

QWidget* ModePage(QWidget* notebook);
// "Change": the page's boxes become ColumnVisible and ListingMode.
void ChangeMode(QWidget* page);

// What the window does after a Change: shows the columns anew and, when the mode changed,
// lists the shown archive again.
using ModeChangeHandler = std::function<void(bool modeChanged)>;
void SetModeChangeHandler(ModeChangeHandler handler);

}  // namespace options
