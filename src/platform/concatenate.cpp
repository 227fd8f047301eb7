/*
 * Builds one new file by copying parts through a single reused buffer. ConcatenateFiles owns the
 * descriptors and opens each part in turn, while CopyInto moves the bytes and tells by the sign of
 * its result which side failed. The first failure ends the loop, and the output is closed before
 * it is removed.
 */
#include "platform/concatenate.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace platform {

namespace {
constexpr size_t kBlock = 1 << 20;

// Appends all of `in` to `outFd`; errno or 0.
int CopyInto(int in, int outFd, std::string& buffer, const std::function<bool()>& keepGoing) {
    for (;;) {
        if (keepGoing && !keepGoing()) return ECANCELED;
        size_t got = 0;
        if (int rc = ReadHandle(in, buffer.data(), buffer.size(), got); rc != 0) return rc;
        if (got == 0) return 0;
        // Negated so the caller can tell the sides apart: a full disk comes back as -ENOSPC and
        // names the output, while a positive EIO from reading names the part.
        if (int rc = WriteHandle(outFd, buffer.data(), got); rc != 0) return -rc;
    }
}
}  // namespace

int ConcatenateFiles(const std::vector<std::string>& parts, const std::string& out,
                     const std::function<bool()>& keepGoing, std::string& failedPath) {
    // An existing entry fails here with EEXIST, and this return comes before the unlink below, so
    // that entry is left alone.
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (outFd < 0) {
        failedPath = out;
        return errno;
    }
    std::string buffer(kBlock, '\0');
    int rc = 0;
    for (const std::string& part : parts) {
        const int in = open(part.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            rc = errno;
            failedPath = part;
            break;
        }
        rc = CopyInto(in, outFd, buffer, keepGoing);
        close(in);
        if (rc < 0) {  // the write failed: the copy is at fault
            rc = -rc;
            failedPath = out;
            break;
        }
        if (rc != 0) {
            failedPath = rc == ECANCELED ? out : part;
            break;
        }
    }
    // close can report a write error that was held back, so success is known only after it; an
    // earlier error is kept.
    if (close(outFd) != 0 && rc == 0) {
        rc = errno;
        failedPath = out;
    }
    if (rc != 0) unlink(out.c_str());
    return rc;
}

bool FolderWritable(const std::string& folder) {
    return !folder.empty() && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace platform
