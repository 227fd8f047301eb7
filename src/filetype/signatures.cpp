#include "filetype/signatures.h"

namespace filetype {

ArchiveType Archive::match(const HeaderProbe& header) {
    for (size_t i = 0; signature[i] != '\0'; ++i) {
        if (i >= kProbeBytes || header.bytes[i] != static_cast<uint8_t>(signature[i])) return 0;
    }
    return type;
}

ArchiveType LhaArchive::match(const HeaderProbe& header) {
    const uint8_t* h = header.bytes;
    const size_t n = h[0];
    unsigned sum = 0;
    for (size_t i = 2; i < n + 2; ++i) sum += h[i];  // n + 1 <= 256 < the buffer size
    if ((sum & 0xFF) != h[1]) return 0;
    if (h[2] != static_cast<uint8_t>(signature[0]) || h[3] != static_cast<uint8_t>(signature[1]) ||
        h[4] != static_cast<uint8_t>(signature[2]) || h[6] != static_cast<uint8_t>(signature[3]))
        return 0;
    if (h[5] > '1') {
        sfxType = 20;
        return 12;
    }
    sfxType = 19;
    return 11;
}

ArchiveType PakArchive::match(const HeaderProbe& header) {
    const uint8_t* h = header.bytes;
    if (h[0] != 0x1A) return 0;
    if (h[1] == 10 || h[1] == 11) {
        sfxType = 17;
        return 3;
    }
    if (h[1] > 20) {
        sfxType = 16;
        return 2;
    }
    sfxType = 15;
    return 1;
}

}  // namespace filetype
