// One archive member as the container holds it: plain texts, kept as the bytes UnZip printed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace unzip {

// Columns in their order from left to right.
enum class Column : int {
    Name = 0,
    Length,
    EAs,
    ACLs,
    Method,
    Size,
    Ratio,
    Date,
    Time,
    CRC32,
    Folder
};
inline constexpr int kColumnCount = 11;

struct EntryRecord {
    std::string pszName;
    std::string pszLength;
    std::string pszEAs;
    std::string pszACLs;
    std::string pszMethod;
    std::string pszSize;
    std::string pszRatio;
    std::string pszDate;
    std::string pszTime;
    std::string pszCRC32;
    std::string pszFolder;
    // Hidden (a folder entry of the archive); never shown, never counted.
    bool filtered = false;
    // The container's identity of the record, set when it is inserted.
    uint64_t id = 0;

    const std::string& Text(Column c) const;
    // The member's path inside the archive: folder followed by name.
    std::string MemberPath() const { return pszFolder + pszName; }
};

}  // namespace unzip
