// SIGTERM, SIGINT and SIGHUP become a call in the event loop, so a logout or a kill still
// saves the settings and removes the working directory.
#pragma once

#include <functional>

namespace platform {

void OnTerminateSignal(std::function<void()> onSignal);
// A descriptor that becomes readable once such a signal came and until the event loop has
// taken it: a wait outside the event loop (a question at the terminal) watches it too.
// -1 before OnTerminateSignal.
int TerminateSignalFd();

}  // namespace platform
