#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/recorder.h"

extern char** environ;

namespace platform {

StartResult StartProcess(const std::string& program, const std::vector<std::string>& args,
                         int stdoutFd) {
    StartResult result;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        result.error = rc;
        return result;
    }
    result.pid = pid;
    return result;
}

WaitResult WaitProcess(pid_t pid) {
    WaitResult result;
    int status = 0;
    for (;;) {
        pid_t r = waitpid(pid, &status, 0);
        if (r == pid) break;
        if (r < 0 && errno == EINTR) continue;
        result.error = errno;
        return result;
    }
    if (WIFEXITED(status)) {
        result.exitCode = static_cast<unsigned>(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
        result.termCode = static_cast<unsigned>(WTERMSIG(status));
    } else {
        result.termCode = 1;
    }
    return result;
}

bool FindOnPath(const std::string& name, std::string* found) {
    std::string path = GetEnv("PATH");
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string dir = path.substr(start, end - start);
        if (dir.empty()) dir = ".";
        std::string candidate = dir + "/" + name;
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            if (found) *found = candidate;
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool StartDetached(const std::string& program, const std::vector<std::string>& args) {
    if (auto* rec = ActiveRecorder()) {
        Event e;
        e.kind = EventKind::Editor;
        e.text = program;
        e.args = args;
        rec->Record(e);
    }
    // A shell starts the program in the background and ends at once: the program is
    // nobody's child of ours, and its arguments pass as bytes, one argv element each.
    std::vector<std::string> shArgs = {"-c", "\"$0\" \"$@\" &", program};
    shArgs.insert(shArgs.end(), args.begin(), args.end());
    StartResult start = StartProcess("/bin/sh", shArgs);
    if (start.error != 0) return false;
    WaitResult wait = WaitProcess(start.pid);
    return wait.error == 0 && wait.termCode == 0 && wait.exitCode == 0;
}

}  // namespace platform

namespace platform {

bool OpenFolder(const std::string& path) {
    if (auto* rec = ActiveRecorder()) {
        Event e;
        e.kind = EventKind::Folder;
        e.text = path;
        rec->Record(e);
        return true;
    }
    std::vector<std::string> shArgs = {"-c", "\"$0\" \"$@\" &", "xdg-open", path};
    StartResult start = StartProcess("/bin/sh", shArgs);
    return start.error == 0 && WaitProcess(start.pid).error == 0;
}

}  // namespace platform
