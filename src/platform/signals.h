// SIGTERM and SIGINT become a close request handled in the event loop, so a logout or a
// kill still saves the settings and removes the working directory.
#pragma once

#include <functional>

namespace platform {

void CloseOnTerminateSignal(std::function<void()> onSignal);

}  // namespace platform
