// Conversion of bytes in a multi-byte legacy character set to UTF-8, through the C
// library's iconv (Qt's core converts only UTF and Latin-1).
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct Converted {
    std::string utf8;
    bool complete = true;  // false when some bytes were no character of the set
};

// `bytes` read in the iconv character set `charset` (such as "CP932"); a byte that
// starts no valid character becomes U+FFFD. Converters are kept per thread.
Converted ToUtf8(const char* charset, std::string_view bytes);

}  // namespace platform
