/*
 * Names the archive format of a file from its signature bytes. IdentifyArchive reads the head of
 * the file and branches on it: after an MZ start it probes the offsets listed in the
 * self-extracting tables, otherwise it matches that first read against the plain tables. The first
 * entry that matches decides, so table order matters. A result of 0 means no signature matched,
 * while kUnreadable stands for a path that is no regular file, does not open or yields no bytes.
 */
#include "archive/identify.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace archive {

// Indexed by type number, so the order must agree with the numbers in the tables below: 13 is "ZIP
// 1.x" and its self-extracting form 21 is "SFXZIP 1.x".
const char* const ArchiveTypeNames[kTypeCount] = {
    "Unknown", "ARC",    "ARC6",   "PAK",      "ZOO",    "HPACK",      "RAR",        "UC2",
    "SQZ",     "ARJ",    "LARC",   "LHARC",    "LHA",    "ZIP 1.x",    "ZIP 2.x",    "SFXARC",
    "SFXARC6", "SFXPAK", "SFXARJ", "SFXLHARC", "SFXLHA", "SFXZIP 1.x", "SFXZIP 2.x", "EXE",
};

// A number outside the table gives null, so test the result before making a string of it.
const char* ArchiveTypeName(ArchiveType type) {
    if (type < 0 || type >= kTypeCount) return nullptr;
    return ArchiveTypeNames[type];
}

namespace {

// The five tables, in the order the detector walks them.
Archive PlainSignatures[] = {
    {13, 0, 0, "PK\x03\x04"},  {9, 0, 0, "\x60\xEA"}, {4, 0, 0, "ZOO"},   {5, 0, 0, "HPAK"},
    {6, 0, 0, "Rar!\x1A\x07"}, {7, 0, 0, "UC2\x1A"},  {8, 0, 0, "HLSQZ"},
};

LhaArchive LhaSignatures[] = {{0, "-lz-"}, {0, "-lh-"}};

// An offset can occur twice: at 3002 the fifth signature byte, 0x0A or 0x14, decides between types
// 21 and 22.
Archive SfxSignatures[] = {
    {13, 21, 12784, "PK\x03\x04\x0A"}, {14, 22, 12784, "PK\x03\x04\x14"},
    {14, 22, 15563, "PK\x03\x04"},     {14, 22, 15770, "PK\x03\x04"},
    {13, 21, 28374, "PK\x03\x04\x0A"}, {13, 21, 22785, "PK\x03\x04\x0A"},
    {13, 21, 3002, "PK\x03\x04\x0A"},  {14, 22, 3002, "PK\x03\x04\x14"},
    {14, 22, 15588, "PK\x03\x04\x14"}, {9, 18, 14778, "\x60\xEA"},
    {9, 18, 5393, "\x60\xEA"},         {9, 18, 14858, "\x60\xEA"},
    {9, 18, 5329, "\x60\xEA"},         {9, 18, 15106, "\x60\xEA"},
    {9, 18, 1268, "\x60\xEA"},
};

LhaArchive SfxLhaSignatures[] = {
    {1619, "-lh-"}, {1945, "-lh-"}, {1637, "-lh-"}, {1636, "-lh-"}, {22961, "-lh-"},
};

PakArchive SfxPakSignatures[] = {PakArchive(9758), PakArchive(6867)};

// Clearing first keeps a short read from leaving bytes of the previous probe behind; 0 means an
// empty read or a failed one.
size_t ReadProbe(FILE* f, HeaderProbe& probe) {
    std::memset(probe.bytes, 0, sizeof probe.bytes);
    probe.length = std::fread(probe.bytes, 1, kProbeBytes, f);
    return probe.length;
}

ArchiveType ProbeEntry(FILE* f, long fileSize, HeaderProbe& probe, Archive& entry) {
    // When the size could not be measured it is -1, so the table offsets all lie beyond it and the
    // file stays kExe.
    if (entry.offset > fileSize) return 0;
    std::memset(probe.bytes, 0, sizeof probe.bytes);
    if (std::fseek(f, entry.offset, SEEK_SET) != 0) return 0;
    if (ReadProbe(f, probe) == 0) return 0;
    if (entry.match(probe) > 0) return entry.sfxType;
    return 0;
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
        auto walk = [&](auto& table) {
            for (auto& entry : table) {
                if (ArchiveType t = ProbeEntry(f, size, probe, entry); t != 0) {
                    result = t;
                    return true;
                }
            }
            return false;
        };
        // The chain stops at the first table with a hit, which walk has already stored in result.
        if (!walk(SfxSignatures) && !walk(SfxLhaSignatures) && !walk(SfxPakSignatures))
            result = kExe;
        std::fclose(f);
        return result;
    }
    for (auto& entry : PlainSignatures)
        if ((result = entry.match(probe)) != 0) break;
    if (result == 0)
        for (auto& entry : LhaSignatures)
            if ((result = entry.match(probe)) != 0) break;
    if (result == 0) result = PakArchive(0).match(probe);
    std::fclose(f);
    return result;
}

}  // namespace archive
