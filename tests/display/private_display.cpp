#include "display/private_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace ts {

namespace {

bool OnPath(const char* tool) {
    const std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Starts `argv` with standard input, output and error on /dev/null and `extraFd` (if any)
// as descriptor 3, `env` added to this process's environment. The child ends with this
// process, even when a test run is killed.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            int extraFd = -1) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd) dup2(null, fd);
    if (extraFd >= 0) dup2(extraFd, 3);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    execvp(args[0], args.data());
    _exit(127);
}

void End(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
    for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo"}) {
        if (!OnPath(tool)) {
            error_ = std::string("needs ") + tool + " (scripts/deps installs it)";
            return;
        }
    }
    // Xvfb picks a free display itself and writes its number to descriptor 3, so tests
    // running side by side never fight over one.
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe for Xvfb";
        return;
    }
    server_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                    {}, fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (server_ < 0 || number.empty()) {
        error_ = "Xvfb did not start";
        return;
    }
    name_ = ":" + number;

    // A configuration folder of its own: the host user's openbox settings stay out.
    char tmpl[] = "/tmp/corvane-openbox-XXXXXX";
    if (mkdtemp(tmpl) != nullptr) config_ = tmpl;
    manager_ = Spawn({"openbox", "--sm-disable"},
                     {"DISPLAY=" + name_, "XDG_CONFIG_HOME=" + config_, "HOME=" + config_});
    if (manager_ < 0) {
        error_ = "openbox did not start";
        return;
    }
    // The window manager announces itself on the root window once it manages the screen.
    const std::string query =
        "xprop -display " + name_ + " -root _NET_SUPPORTING_WM_CHECK 2>/dev/null";
    for (int i = 0; i < 200; ++i) {
        if (Output(query).find("window id") != std::string::npos) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    error_ = "openbox did not take the screen";
}

PrivateDisplay::~PrivateDisplay() {
    End(manager_);
    End(server_);
    if (!config_.empty()) std::system(("rm -rf '" + config_ + "'").c_str());
}

bool WindowViewable(unsigned long windowId) {
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", windowId);
    return Output(std::string("xwininfo -id ") + id + " 2>/dev/null")
               .find("Map State: IsViewable") != std::string::npos;
}

}  // namespace ts
