// Archives written byte for byte, for names that `zip` never writes: a chosen host system
// ("version made by") and the UTF-8 flag, with the name's bytes exactly as given; a member
// may be encrypted with the traditional PKWARE scheme, or claim another compression method.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ts {

enum class ZipHost : uint8_t { Fat = 0, Unix = 3 };

struct ZipMember {
    std::string name;  // stored bytes
    std::string content;
    ZipHost host = ZipHost::Unix;
    bool utf8 = false;          // general-purpose flag bit 11
    std::string password = {};  // not empty: the data encrypted with it (flag bit 0)
    // The method the headers name; the data are written as given all the same (a member
    // of a method UnZip cannot unpack needs no real data to be refused).
    uint16_t method = 0;
    uint16_t versionNeeded = 20;
};

// A stored (uncompressed) archive: local headers, central directory, end record.
void WriteZip(const std::string& path, const std::vector<ZipMember>& members);
// The CRC-32 of ZIP (the polynomial 0xEDB88320) of `data`.
uint32_t Crc32(const std::string& data);

}  // namespace ts
