// Worker threads touch windows only through calls that run on the GUI thread, the way a
// window message sent from another thread would; this is that door.
#pragma once

#include <functional>

namespace platform {

// Runs `fn` on the GUI thread and returns when it has run. On the GUI thread itself, or
// before the application object exists, it runs `fn` directly.
void RunOnGuiThread(const std::function<void()>& fn);

bool OnGuiThread();

}  // namespace platform
