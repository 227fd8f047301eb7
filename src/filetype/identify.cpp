#include "filetype/identify.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "util/translation.h"

namespace filetype {

namespace {
//: The type a refusal names for a file of no kind it knows.
constexpr char kUnknownName[] = QT_TRANSLATE_NOOP("filetype::Type", "Unknown");
}  // namespace

// Only "Unknown" is a word; the others are the formats' own names.
const char* const ArchiveTypeNames[kTypeCount] = {
    kUnknownName, "ARC",    "ARC6",   "PAK",      "ZOO",    "HPACK",      "RAR",        "UC2",
    "SQZ",        "ARJ",    "LARC",   "LHARC",    "LHA",    "ZIP 1.x",    "ZIP 2.x",    "SFXARC",
    "SFXARC6",    "SFXPAK", "SFXARJ", "SFXLHARC", "SFXLHA", "SFXZIP 1.x", "SFXZIP 2.x", "EXE",
};

const char* ArchiveTypeName(ArchiveType type) {
    if (type < 0 || type >= kTypeCount) return nullptr;
    return ArchiveTypeNames[type];
}

std::string ArchiveTypeShownName(ArchiveType type) {
    const char* name = ArchiveTypeName(type);
    if (name == nullptr) return {};
    return type == 0 ? util::Fill(QCoreApplication::translate("filetype::Type", name)) : name;
}

namespace {

// The tables, in the order the detector walks them.
constexpr Signature kPlainSignatures[] = {
    {13, 0, 0, "PK\x03\x04"},  {9, 0, 0, "\x60\xEA"}, {4, 0, 0, "ZOO"},   {5, 0, 0, "HPAK"},
    {6, 0, 0, "Rar!\x1A\x07"}, {7, 0, 0, "UC2\x1A"},  {8, 0, 0, "HLSQZ"},
};

constexpr LhaSignature kLhaSignatures[] = {{0, "-lz-"}, {0, "-lh-"}};

// After the plain and LHA tables, the last test of a file that is no program.
constexpr PakSignature kPakSignature = {0};

constexpr Signature kSfxSignatures[] = {
    {13, 21, 12784, "PK\x03\x04\x0A"}, {14, 22, 12784, "PK\x03\x04\x14"},
    {14, 22, 15563, "PK\x03\x04"},     {14, 22, 15770, "PK\x03\x04"},
    {13, 21, 28374, "PK\x03\x04\x0A"}, {13, 21, 22785, "PK\x03\x04\x0A"},
    {13, 21, 3002, "PK\x03\x04\x0A"},  {14, 22, 3002, "PK\x03\x04\x14"},
    {14, 22, 15588, "PK\x03\x04\x14"}, {9, 18, 14778, "\x60\xEA"},
    {9, 18, 5393, "\x60\xEA"},         {9, 18, 14858, "\x60\xEA"},
    {9, 18, 5329, "\x60\xEA"},         {9, 18, 15106, "\x60\xEA"},
    {9, 18, 1268, "\x60\xEA"},
};

constexpr LhaSignature kSfxLhaSignatures[] = {
    {1619, "-lh-"}, {1945, "-lh-"}, {1637, "-lh-"}, {1636, "-lh-"}, {22961, "-lh-"},
};

constexpr PakSignature kSfxPakSignatures[] = {{9758}, {6867}};

size_t ReadProbe(FILE* f, HeaderProbe& probe) {
    std::memset(probe.bytes, 0, sizeof probe.bytes);
    probe.length = std::fread(probe.bytes, 1, kProbeBytes, f);
    return probe.length;
}

// The self-extractor's type when `entry` is found at its offset, else 0.
template <typename Entry>
ArchiveType ProbeEntry(FILE* f, long fileSize, HeaderProbe& probe, const Entry& entry) {
    if (entry.offset > fileSize) return 0;
    std::memset(probe.bytes, 0, sizeof probe.bytes);
    if (std::fseek(f, entry.offset, SEEK_SET) != 0) return 0;
    if (ReadProbe(f, probe) == 0) return 0;
    if (const SignatureMatch m = entry.Match(probe); m.type > 0) return m.sfxType;
    return 0;
}

// Unsigned field of `width` bytes at `at` of the probe, in the byte order of the ELF file.
uint64_t Field(const HeaderProbe& probe, size_t at, size_t width, bool bigEndian) {
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) {
        const uint8_t b = probe.bytes[at + (bigEndian ? i : width - 1 - i)];
        v = (v << 8) | b;
    }
    return v;
}

bool IsElf(const HeaderProbe& probe) {
    return probe.length >= 52 &&
           std::memcmp(probe.bytes,
                       "\x7F"
                       "ELF",
                       4) == 0 &&
           (probe.bytes[4] == 1 || probe.bytes[4] == 2) &&
           (probe.bytes[5] == 1 || probe.bytes[5] == 2);
}

// The end of an ELF program's own bytes: the furthest of its section table and its
// segments. Self-extracting archives made on Linux (the unzipsfx stub and a ZIP after
// it) carry the ZIP right there. 0 when the header's numbers do not fit the file.
uint64_t ElfEnd(FILE* f, uint64_t fileSize, HeaderProbe& probe) {
    const bool wide = probe.bytes[4] == 2;
    const bool big = probe.bytes[5] == 2;
    const size_t word = wide ? 8 : 4;
    const uint64_t phoff = Field(probe, wide ? 0x20 : 0x1C, word, big);
    const uint64_t shoff = Field(probe, wide ? 0x28 : 0x20, word, big);
    const uint64_t phentsize = Field(probe, wide ? 0x36 : 0x2A, 2, big);
    const uint64_t phnum = Field(probe, wide ? 0x38 : 0x2C, 2, big);
    const uint64_t shentsize = Field(probe, wide ? 0x3A : 0x2E, 2, big);
    const uint64_t shnum = Field(probe, wide ? 0x3C : 0x30, 2, big);
    if (shoff > fileSize || phoff > fileSize) return 0;
    uint64_t end = 0;
    if (shnum != 0) end = shoff + shnum * shentsize;
    // The segments, read one program header at a time (a stub has a handful).
    const size_t entryBytes = wide ? 56 : 32;
    if (phentsize >= entryBytes) {
        for (uint64_t i = 0; i < phnum && i < 64; ++i) {
            const uint64_t at = phoff + i * phentsize;
            if (at + entryBytes > fileSize) return 0;
            if (std::fseek(f, static_cast<long>(at), SEEK_SET) != 0) return 0;
            if (ReadProbe(f, probe) < entryBytes) return 0;
            const uint64_t offset = Field(probe, wide ? 8 : 4, word, big);
            const uint64_t size = Field(probe, wide ? 32 : 16, word, big);
            if (offset > fileSize || size > fileSize) return 0;
            if (offset + size > end) end = offset + size;
        }
    }
    return end <= fileSize ? end : 0;
}

// A ZIP local header where the ELF program ends: 21 for version byte 0x0A, else 22.
ArchiveType ElfSelfExtractor(FILE* f, HeaderProbe& probe) {
    uint64_t size = 0;
    if (std::fseek(f, 0, SEEK_END) != 0) return 0;
    if (const long at = std::ftell(f); at > 0) size = static_cast<uint64_t>(at);
    const uint64_t end = ElfEnd(f, size, probe);
    if (end == 0 || end >= size) return 0;
    if (std::fseek(f, static_cast<long>(end), SEEK_SET) != 0) return 0;
    if (ReadProbe(f, probe) < 4 || std::memcmp(probe.bytes, "PK\x03\x04", 4) != 0) return 0;
    return probe.bytes[4] == 0x0A ? 21 : 22;
}

}  // namespace

ArchiveType IdentifyArchive(const std::string& path) {
    // Only regular files: a folder, pipe or device never blocks or fools the detector.
    if (!platform::IsRegularFile(path)) return kUnreadable;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return kUnreadable;
    HeaderProbe probe;
    if (ReadProbe(f, probe) == 0) {
        std::fclose(f);
        return kUnreadable;
    }
    ArchiveType result = 0;
    if (probe.bytes[0] == 'M' && probe.bytes[1] == 'Z') {
        long size = -1;
        if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
        result = kExe;
        auto walk = [&](const auto& table) {
            for (const auto& entry : table) {
                if (ArchiveType t = ProbeEntry(f, size, probe, entry); t != 0) {
                    result = t;
                    return true;
                }
            }
            return false;
        };
        if (!walk(kSfxSignatures) && !walk(kSfxLhaSignatures) && !walk(kSfxPakSignatures))
            result = kExe;
        std::fclose(f);
        return result;
    }
    if (IsElf(probe)) {
        result = ElfSelfExtractor(f, probe);
        std::fclose(f);
        return result;  // no archive signature starts with an ELF header
    }
    for (const Signature& entry : kPlainSignatures)
        if ((result = entry.Match(probe).type) != 0) break;
    if (result == 0)
        for (const LhaSignature& entry : kLhaSignatures)
            if ((result = entry.Match(probe).type) != 0) break;
    if (result == 0) result = kPakSignature.Match(probe).type;
    std::fclose(f);
    return result;
}

}  // namespace filetype
