#include "util/numbers.h"

namespace util {

std::string& GroupDigits(std::string& text) {
    if (text.size() < 4) return text;
    for (size_t p = text.size() - 3; p >= 1; p -= 3) {
        text.insert(p, 1, ',');
        if (p < 4) break;
    }
    return text;
}

std::string FormatCount(uint32_t value) {
    std::string s = std::to_string(value);
    return GroupDigits(s);
}

}  // namespace util
