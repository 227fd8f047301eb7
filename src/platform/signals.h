// SIGTERM, SIGINT and SIGHUP become a call in the event loop, so a logout or a kill still
// saves the settings and removes the working directory.
#pragma once

#include <functional>

namespace platform {

void OnTerminateSignal(std::function<void()> onSignal);

}  // namespace platform
