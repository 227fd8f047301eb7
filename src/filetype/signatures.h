// Signature entries that tell an archive's type from its first bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace filetype {

using ArchiveType = int32_t;

inline constexpr ArchiveType kUnreadable = -1;
inline constexpr ArchiveType kUnknown = 0;
inline constexpr ArchiveType kZip1 = 13;
inline constexpr ArchiveType kZip2 = 14;
inline constexpr ArchiveType kExe = 23;
inline constexpr int kTypeCount = 24;

// An LHA level-0/1 header is at most 2 + 255 bytes; the probe reads that much so the
// header checksum never reaches outside the buffer.
inline constexpr size_t kProbeBytes = 257;

struct HeaderProbe {
    uint8_t bytes[kProbeBytes + 1] = {};  // the last byte is always 0
    size_t length = 0;                    // bytes read from the file
};

// What an entry recognised: the header's type, and the type of the same archive behind a
// self-extracting program. A type of 0 when it recognises nothing.
struct SignatureMatch {
    ArchiveType type = 0;
    ArchiveType sfxType = 0;
};

// Bytes at the start of the header, the same signature at `offset` of a self-extractor.
struct Signature {
    ArchiveType type;
    ArchiveType sfxType;
    int32_t offset;
    const char* bytes;
    SignatureMatch Match(const HeaderProbe& header) const;
};

// An LHA header: its checksum, then the method's name; the level byte tells LHarc from LHA.
struct LhaSignature {
    int32_t offset;
    const char* bytes;  // "-lz-", "-lh-": the method's letter is not compared
    SignatureMatch Match(const HeaderProbe& header) const;
};

// A PAK or ARC header: 0x1A, then the method byte tells ARC, ARC6 and PAK apart.
struct PakSignature {
    int32_t offset;
    SignatureMatch Match(const HeaderProbe& header) const;
};

}  // namespace filetype
