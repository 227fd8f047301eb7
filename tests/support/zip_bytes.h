// Archives written byte by byte, for names that `zip` on this host cannot make: another
// host's separators, a DOS code page, the UTF-8 flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ts {

struct RawMember {
    std::string name;  // the bytes stored
    std::string content;
    uint8_t host = 3;  // "version made by" host: 0 FAT, 3 Unix
    bool utf8 = false;  // general-purpose flag bit 11
};

// A stored (uncompressed) archive of `members`.
void WriteRawZip(const std::string& path, const std::vector<RawMember>& members);

}  // namespace ts
