// What every fuzz target shares: a check that stops the run on the input that broke it.
#pragma once

#include <ftw.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition)                                                             \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, \
                         __LINE__);                                                       \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)

namespace fuzz {

// The input as bytes, and a reader that takes small numbers off its front.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}
    const std::string& All() const { return bytes_; }
    // One byte (0 once the input is used up).
    unsigned Byte() { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : 0; }
    // Up to `n` bytes, or up to the first `stop` byte (which is consumed).
    std::string Piece(size_t n, char stop) {
        std::string out;
        while (at_ < bytes_.size() && out.size() < n) {
            const char c = bytes_[at_++];
            if (c == stop) break;
            out += c;
        }
        return out;
    }
    std::string Rest() {
        std::string out = bytes_.substr(at_);
        at_ = bytes_.size();
        return out;
    }

  private:
    std::string bytes_;
    size_t at_ = 0;
};

// A private folder under /tmp for the files a target reads, removed when the run ends.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        char name[] = "/tmp/corvane-fuzz-XXXXXX";
        if (mkdtemp(name) == nullptr) std::abort();
        std::atexit([] {
            nftw(
                ScratchFolder().c_str(),
                [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); },
                16, FTW_DEPTH | FTW_PHYS);
        });
        return std::string(name);
    }();
    return folder;
}

}  // namespace fuzz
