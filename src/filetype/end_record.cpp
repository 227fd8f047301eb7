/*
 * Finds a ZIP archive's end record by loading the file's last bytes and searching them backwards
 * for the signature, since a comment of varying length may follow the record.
 */
#include "filetype/end_record.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace filetype {

namespace {
constexpr size_t kRecordSize = 22;
constexpr size_t kMaxComment = 65535;
constexpr std::string_view kSignature = "PK\x05\x06";

// The casts stop bytes from 0x80 up from sign-extending; at + 1 must lie inside `bytes`.
uint16_t Le16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
}
}  // namespace

std::optional<EndRecord> FindEndRecord(std::string_view tail) {
    if (tail.size() < kRecordSize) return std::nullopt;
    std::optional<EndRecord> whole;
    // Counting from one past the last offset lets the unsigned index end at 0: 22 bytes give one
    // try, at 0.
    for (size_t at = tail.size() - kRecordSize + 1; at-- > 0;) {
        if (tail.substr(at, kSignature.size()) != kSignature) continue;
        const EndRecord record{Le16(tail, at + 4), Le16(tail, at + 6)};
        // In a 100-byte tail, a signature at 70 passes only with a comment length of 8.
        if (at + kRecordSize + Le16(tail, at + 20) == tail.size()) return record;
        if (!whole) whole = record;
        // A comment longer than a record's can be lies beyond what is searched.
        if (tail.size() - at > kRecordSize + kMaxComment) break;
    }
    return whole;
}

std::optional<EndRecord> ReadEndRecord(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(f.get());
    // The signed comparison also catches ftell's -1 on failure.
    if (size < static_cast<long>(kRecordSize)) return std::nullopt;
    const long want = std::min<long>(size, kRecordSize + kMaxComment);
    if (std::fseek(f.get(), size - want, SEEK_SET) != 0) return std::nullopt;
    std::string tail(static_cast<size_t>(want), '\0');
    if (std::fread(tail.data(), 1, tail.size(), f.get()) != tail.size()) return std::nullopt;
    return FindEndRecord(tail);
}

}  // namespace filetype
