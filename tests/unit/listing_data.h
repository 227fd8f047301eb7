// The recorded UnZip output under tests/data, line by line.
#pragma once

#include <string>
#include <vector>

#include "support/test_support.h"

namespace listing_data {

inline std::vector<std::string> Lines(const std::string& name) {
    const std::string path = std::string(CORVANE_TEST_DATA) + "/" + name;
    const std::string text = ts::ReadFile(path);
    EXPECT_FALSE(text.empty()) << "missing recorded output " << path;
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The member paths of the recorded archive, in listing order.
inline std::vector<std::string> RecordedPaths() {
    return {
        "a.txt",    "docs/",           "docs/readme.txt",
        "p[1].txt", "10:30 notes.txt", "*.txt",
        "a b/",     "a b/c:d.txt",     std::string(200, 'd') + "/" + std::string(100, 'f') + ".txt",
        "-d"};
}

}  // namespace listing_data
