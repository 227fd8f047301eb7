// The application object, made without Qt's abort when no window system can be reached.
#pragma once

#include <QApplication>
#include <memory>

namespace desktop {

// Makes the application object. When Qt cannot open its platform (an unreachable display,
// a missing platform plugin) it prints one line on standard error and ends the process with
// `statusWithoutWindow`, instead of Qt's own text and an abort. Messages Qt gives while it
// starts are passed on once it has. Null when the object cannot be made for another reason.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv, int statusWithoutWindow = 1);

// Closes the box or dialog that waits for an answer, as Escape would; nothing when none does.
void CloseModalWindow();

}  // namespace desktop
