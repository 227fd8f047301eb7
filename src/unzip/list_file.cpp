/*
 * Streams a file to a callback line by line through one getline buffer that grows to fit the
 * longest line.
 */
#include "unzip/list_file.h"

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"

namespace unzip {

bool ReadListLines(const std::string& path, const std::function<bool(const std::string&)>& line,
                   const std::function<void()>& opened) {
    FILE* file = platform::OpenForReadNoFollow(path);
    if (file == nullptr) return false;
    if (opened) opened();
    char* buffer = nullptr;
    size_t capacity = 0;
    for (ssize_t n; (n = getline(&buffer, &capacity, file)) >= 0;) {
        // The length comes from getline's count, so NUL bytes inside a line are kept.
        std::string text(buffer, static_cast<size_t>(n));
        // "a\r\n" is passed on as "a\r".
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (!line(text)) break;
    }
    std::free(buffer);
    std::fclose(file);
    return true;
}

}  // namespace unzip
