#include "platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/signals.h"

namespace platform {

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

int StandardErrorColumns() {
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

std::optional<std::string> ReadSecretFromTerminal(const std::string& prompt) {
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    termios saved{};
    const bool isTty = tcgetattr(fd, &saved) == 0;
    if (isTty) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    // The prompt only once the echo is off: what is typed after it is kept and unseen.
    ssize_t ignored = write(fd, prompt.data(), prompt.size());
    std::string line;
    bool ended = false;
    char c = 0;
    for (;;) {
        // Ctrl-C or a terminate signal ends the question as no answer; the signal itself is
        // left for the event loop, which cancels the run.
        pollfd waits[2] = {{fd, POLLIN, 0}, {TerminateSignalFd(), POLLIN, 0}};
        const int ready = poll(waits, waits[1].fd >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready > 0 && (waits[1].revents & POLLIN) != 0) {
            ended = true;
            line.clear();
            break;
        }
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ended = true;
            break;
        }
        if (c == '\n') break;
        line.push_back(c);
    }
    // Back as it was, keeping what is typed ahead for whatever reads next.
    if (isTty) tcsetattr(fd, TCSANOW, &saved);
    (void)ignored;
    close(fd);
    if (ended && line.empty()) return std::nullopt;
    return line;
}

}  // namespace platform
