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
    return GroupedNumber(value);
}

std::string GroupedNumber(uint64_t value) {
    // Written from the end: 20 digits and 6 commas at most.
    char buf[32];
    char* at = buf + sizeof buf;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) *--at = ',';
        *--at = static_cast<char>('0' + value % 10);
        value /= 10;
        ++digits;
    } while (value != 0);
    return std::string(at, buf + sizeof buf);
}

}  // namespace util
