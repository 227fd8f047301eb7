#include "unzip/line_splitter.h"

#include <cstring>

namespace unzip {

void LineSplitter::Add(const char* data, size_t size) {
    const char* end = data + size;
    // A line begun in an earlier read is finished first; the others are handed on in place.
    if (!pending_.empty()) {
        const char* nl = static_cast<const char*>(std::memchr(data, '\n', size));
        if (nl == nullptr) {
            pending_.append(data, size);
            return;
        }
        pending_.append(data, static_cast<size_t>(nl - data));
        line_(pending_);
        pending_.clear();
        data = nl + 1;
    }
    while (data < end) {
        const char* nl =
            static_cast<const char*>(std::memchr(data, '\n', static_cast<size_t>(end - data)));
        if (nl == nullptr) break;
        line_(std::string_view(data, static_cast<size_t>(nl - data)));
        data = nl + 1;
    }
    pending_.append(data, static_cast<size_t>(end - data));
}

void LineSplitter::Finish() {
    if (!pending_.empty()) line_(pending_);
    pending_.clear();
}

}  // namespace unzip
