// A display of the test's own: Xvfb on a free display number with openbox managing its
// windows, so dialogs meet a real window manager as they do on a desktop.
#pragma once

#include <sys/types.h>

#include <string>

namespace ts {

class PrivateDisplay {
  public:
    // Starts both and waits until the window manager has taken the screen.
    PrivateDisplay();
    // Ends what it started, the window manager first.
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool Ready() const { return error_.empty(); }
    // Why the display could not be had (a missing tool, a server that did not start).
    const std::string& Error() const { return error_; }
    // ":<n>", for DISPLAY.
    const std::string& Name() const { return name_; }

  private:
    std::string name_;
    std::string error_;
    std::string config_;  // the window manager's private configuration folder
    pid_t server_ = -1;
    pid_t manager_ = -1;
};

// The X map state of a window as the server reports it: true when it is mapped and every
// ancestor is too, so it can be seen.
bool WindowViewable(unsigned long windowId);

}  // namespace ts
