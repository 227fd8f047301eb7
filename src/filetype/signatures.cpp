/*
 * Compares the first bytes of a file with one signature entry and answers with a pair of types, or
 * with zeros when the entry does not fit.
 */
#include "filetype/signatures.h"

namespace filetype {

SignatureMatch Signature::Match(const HeaderProbe& header) const {
    for (size_t i = 0; bytes[i] != '\0'; ++i) {
        if (i >= kProbeBytes || header.bytes[i] != static_cast<uint8_t>(bytes[i])) return {};
    }
    return {type, sfxType};
}

SignatureMatch LhaSignature::Match(const HeaderProbe& header) const {
    const uint8_t* h = header.bytes;
    const size_t n = h[0];
    unsigned sum = 0;
    for (size_t i = 2; i < n + 2; ++i) sum += h[i];  // n + 1 <= 256 < the buffer size
    if ((sum & 0xFF) != h[1]) return {};
    if (h[2] != static_cast<uint8_t>(bytes[0]) || h[3] != static_cast<uint8_t>(bytes[1]) ||
        h[4] != static_cast<uint8_t>(bytes[2]) || h[6] != static_cast<uint8_t>(bytes[3]))
        return {};
    // "-lh5-" has '5' in h[5], above '1', and gives 12 and 20; "-lh1-" gives 11 and 19.
    if (h[5] > '1') return {12, 20};
    return {11, 19};
}

SignatureMatch PakSignature::Match(const HeaderProbe& header) const {
    const uint8_t* h = header.bytes;
    if (h[0] != 0x1A) return {};
    if (h[1] == 10 || h[1] == 11) return {3, 17};
    // 10 and 11 are already gone, so 0 to 9 and 12 to 20 are left for 1 and 15.
    if (h[1] > 20) return {2, 16};
    return {1, 15};
}

}  // namespace filetype
