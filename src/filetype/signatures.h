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

class Archive {
  public:
    Archive(ArchiveType type, ArchiveType sfxType, int32_t offset, const char* signature)
        : type(type), sfxType(sfxType), offset(offset), signature(signature) {}
    virtual ~Archive() = default;

    // > 0 when the entry recognises the header, else 0.
    virtual ArchiveType match(const HeaderProbe& header);

    ArchiveType type;
    ArchiveType sfxType;
    int32_t offset;
    const char* signature;
};

class LhaArchive : public Archive {
  public:
    LhaArchive(int32_t offset, const char* signature) : Archive(0, 0, offset, signature) {}
    ArchiveType match(const HeaderProbe& header) override;
};

class PakArchive : public Archive {
  public:
    explicit PakArchive(int32_t offset) : Archive(0, 0, offset, "") {}
    ArchiveType match(const HeaderProbe& header) override;
};

}  // namespace filetype
