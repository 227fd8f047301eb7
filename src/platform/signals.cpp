/*
 * Turns a signal into a byte on a socket pair, since a handler may only make async-signal-safe
 * calls such as write; a notifier at the other end reads the byte and runs the callback in the
 * event loop.
 */
#include "platform/signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace platform {

namespace {
int g_fds[2] = {-1, -1};

void Handler(int) {
    char c = 1;
    ssize_t ignored = write(g_fds[0], &c, 1);
    (void)ignored;
}
}  // namespace

void OnTerminateSignal(std::function<void()> onSignal) {
    // On failure no handler is installed, so the signals keep their earlier action.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) return;
    auto* notifier =
        new QSocketNotifier(g_fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onSignal] {
        char c;
        ssize_t ignored = read(g_fds[1], &c, 1);
        (void)ignored;
        onSignal();
    });
    struct sigaction sa {};
    sa.sa_handler = Handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

int TerminateSignalFd() {
    return g_fds[1];
}

}  // namespace platform
