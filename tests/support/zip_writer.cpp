/*
 * Builds archives whose header fields follow what each member asks for, even where they do not
 * match the data. WriteZip takes the CRC of the plain content, encrypts the data if there is a
 * password, then fills the local header and the directory entry from the same values, because a
 * reader expects the two to agree. Local parts, directory and end record are kept in three strings
 * and written in that order.
 */
#include "zip_writer.h"

#include <fstream>
#include <stdexcept>

namespace ts {

uint32_t Crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

namespace {

// The traditional PKWARE encryption: three keys stirred by every plain byte.
class Crypt {
  public:
    // The keys carry on from byte to byte, so each member needs a Crypt of its own, run over its
    // header and data in one piece.
    explicit Crypt(const std::string& password) {
        for (unsigned char c : password) Update(c);
    }
    std::string Encrypt(const std::string& plain) {
        std::string out;
        for (unsigned char p : plain) {
            // The mask comes from the keys as they stand before this byte. Update then takes the
            // plain byte, which a reader also has once it has decrypted it, so both sides keep the
            // same keys.
            const unsigned t = (keys_[2] | 2u) & 0xFFFFu;
            out.push_back(static_cast<char>(p ^ (((t * (t ^ 1u)) >> 8) & 0xFFu)));
            Update(p);
        }
        return out;
    }

  private:
    // Unlike Crc32 this is the bare step for one byte, without inverting before or after, as the
    // key update requires.
    static uint32_t CrcByte(uint32_t crc, unsigned char c) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        return crc;
    }
    void Update(unsigned char c) {
        keys_[0] = CrcByte(keys_[0], c);
        keys_[1] = (keys_[1] + (keys_[0] & 0xFFu)) * 134775813u + 1u;
        keys_[2] = CrcByte(keys_[2], static_cast<unsigned char>(keys_[1] >> 24));
    }
    uint32_t keys_[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

void Le(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteZip(const std::string& path, const std::vector<ZipMember>& members) {
    constexpr uint32_t kDosTime = (10u << 11) | (30u << 5);                  // 10:30:00
    constexpr uint32_t kDosDate = ((2024u - 1980u) << 9) | (5u << 5) | 17u;  // 2024-05-17
    std::string out, central;
    for (const ZipMember& m : members) {
        const uint32_t crc = Crc32(m.content);
        const uint32_t flags = (m.utf8 ? 0x0800u : 0u) | (m.password.empty() ? 0u : 1u);
        const auto size = static_cast<uint32_t>(m.content.size());
        // Encrypted: a 12-byte header ending in the CRC's high byte, then the data.
        std::string data = m.content;
        if (!m.password.empty()) {
            std::string header = "0123456789a";
            // UnZip compares this byte, once decrypted, with the CRC to refuse a wrong password
            // early; about one wrong password in 256 still passes that check.
            header.push_back(static_cast<char>(crc >> 24));
            data = Crypt(m.password).Encrypt(header + m.content);
        }
        // The stored size counts the 12 header bytes and `size` does not: 5 bytes of content,
        // encrypted, give 17 and 5.
        const auto stored = static_cast<uint32_t>(data.size());
        const auto nameSize = static_cast<uint32_t>(m.name.size());
        const auto offset = static_cast<uint32_t>(out.size());
        Le(out, 0x04034b50u, 4);
        Le(out, m.versionNeeded, 2);
        Le(out, flags, 2);
        Le(out, m.method, 2);
        Le(out, kDosTime, 2);
        Le(out, kDosDate, 2);
        Le(out, crc, 4);
        Le(out, stored, 4);
        Le(out, size, 4);
        Le(out, nameSize, 2);
        Le(out, 0, 2);
        out += m.name + data;

        Le(central, 0x02014b50u, 4);
        Le(central, (static_cast<uint32_t>(m.host) << 8) | 20u, 2);  // version made by
        Le(central, m.versionNeeded, 2);
        Le(central, flags, 2);
        Le(central, m.method, 2);
        Le(central, kDosTime, 2);
        Le(central, kDosDate, 2);
        Le(central, crc, 4);
        Le(central, stored, 4);
        Le(central, size, 4);
        Le(central, nameSize, 2);
        Le(central, 0, 2);  // extra
        Le(central, 0, 2);  // comment
        Le(central, 0, 2);  // disk
        Le(central, 0, 2);  // internal attributes
        Le(central, m.host == ZipHost::Unix ? 0100644u << 16 : 0u, 4);
        Le(central, offset, 4);
        central += m.name;
    }
    const auto count = static_cast<uint32_t>(members.size());
    std::string end;
    Le(end, 0x06054b50u, 4);
    Le(end, 0, 2);
    Le(end, 0, 2);
    Le(end, count, 2);
    Le(end, count, 2);
    Le(end, static_cast<uint32_t>(central.size()), 4);
    // `out` holds only the local parts here, so its length is the offset at which the directory
    // starts.
    Le(end, static_cast<uint32_t>(out.size()), 4);
    Le(end, 0, 2);
    std::ofstream file(path, std::ios::binary);
    file << out << central << end;
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace ts
