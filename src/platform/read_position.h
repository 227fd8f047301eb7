// How far another process has read a file: the offset of its descriptor on that file, as
// /proc shows it. A run that prints nothing while it reads a file can still show progress.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class ReadPosition {
  public:
    // The file is the one `path` names now (a later rename or swap does not fool it).
    explicit ReadPosition(const std::string& path);

    // The offset of the first descriptor of `pid` open on the file; nothing while it has
    // none, or when /proc cannot tell.
    std::optional<uint64_t> Of(pid_t pid);

  private:
    bool known_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    pid_t pid_ = -1;
    int fd_ = -1;  // the descriptor last found open on the file in pid_
};

}  // namespace platform
