/*
 * Lays out a ZIP archive in memory and writes it in one go. WriteRawZip passes over the members
 * once, adding local header, name and content to one buffer and the matching directory entry to
 * another; the directory and the end record then follow. Put16 and Put32 set numbers low byte
 * first, as ZIP requires.
 */
#include "zip_bytes.h"

#include <array>

#include "test_support.h"

namespace ts {

namespace {

uint32_t Crc32(const std::string& data) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Each table entry is the CRC step for one byte worked out bit by bit, so the data
            // loop needs one lookup per byte.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : data) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

void WriteRawZip(const std::string& path, const std::vector<RawMember>& members) {
    std::string out, central;
    constexpr uint32_t kDosTime = (10u << 11) | (30u << 5), kDosDate = ((2026u - 1980u) << 9) | (12u << 5) | 22u;
    for (const RawMember& m : members) {
        // Taken before the header is appended, since the directory entry must point at the
        // header's first byte.
        const uint32_t offset = static_cast<uint32_t>(out.size());
        const uint32_t crc = Crc32(m.content);
        const uint32_t flags = m.utf8 ? 0x0800u : 0u;
        const auto size = static_cast<uint32_t>(m.content.size());
        const auto nameSize = static_cast<uint32_t>(m.name.size());
        Put32(out, 0x04034b50u);
        Put16(out, 10);
        Put16(out, flags);
        Put16(out, 0);  // stored
        Put16(out, kDosTime);
        Put16(out, kDosDate);
        Put32(out, crc);
        Put32(out, size);
        Put32(out, size);
        Put16(out, nameSize);
        Put16(out, 0);
        out += m.name;
        out += m.content;

        Put32(central, 0x02014b50u);
        Put16(central, (static_cast<uint32_t>(m.host) << 8) | 20u);
        Put16(central, 10);
        Put16(central, flags);
        Put16(central, 0);
        Put16(central, kDosTime);
        Put16(central, kDosDate);
        Put32(central, crc);
        Put32(central, size);
        Put32(central, size);
        Put16(central, nameSize);
        Put16(central, 0);  // extra
        Put16(central, 0);  // comment
        Put16(central, 0);  // disk
        Put16(central, 0);  // internal attributes
        // A Unix host keeps the file mode in the high 16 bits, here a regular file with rw-r--r--;
        // the others get the DOS archive bit.
        Put32(central, m.host == 3 ? (0100644u << 16) : 0x20u);
        Put32(central, offset);
        central += m.name;
    }
    // Must be read before the directory joins `out`, or it would point past the directory.
    const auto centralOffset = static_cast<uint32_t>(out.size());
    out += central;
    Put32(out, 0x06054b50u);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<uint32_t>(members.size()));
    Put16(out, static_cast<uint32_t>(members.size()));
    Put32(out, static_cast<uint32_t>(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    WriteFile(path, out);
}

}  // namespace ts
