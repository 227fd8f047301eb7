#include "platform/terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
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
