// Child processes: the one owner of process starts and waits (DosExecPgm, DosWaitChild).
// Nobody else forks, and nobody changes the program's working directory.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

struct StartResult {
    int error = 0;  // errno of the start, 0 when started
    pid_t pid = -1;
};

// Starts `program` (looked up on PATH when it holds no '/') with `args` as argv[1..].
// With `stdoutFd` >= 0 the child's standard output is that handle from its start; the
// program's own handle 1 is never touched.
StartResult StartProcess(const std::string& program, const std::vector<std::string>& args,
                         int stdoutFd = -1);

struct WaitResult {
    int error = 0;          // errno of the wait
    unsigned termCode = 0;  // 0 for a normal end, else the signal that ended it
    unsigned exitCode = 0;
};
WaitResult WaitProcess(pid_t pid);

// An executable regular file named `name` in one of the PATH folders.
bool FindOnPath(const std::string& name, std::string* found = nullptr);

// Starts a detached program that nobody waits for (the editor, the file manager).
bool StartDetached(const std::string& program, const std::vector<std::string>& args);

}  // namespace platform

namespace platform {

// Opens a folder in the desktop's file manager (recorded, and not opened, under a Recorder).
bool OpenFolder(const std::string& path);

}  // namespace platform
