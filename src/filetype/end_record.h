// The end-of-central-directory record at a ZIP archive's end: which disk of a set the
// archive's last part says it is. A set made by `zip -s` (or PKZIP's spanned form) ends in
// a part whose record names a disk after the first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace filetype {

struct EndRecord {
    uint16_t disk = 0;         // the number of this disk, from 0
    uint16_t centralDisk = 0;  // the disk the central directory starts on
};

// The record in `tail`, a file's last bytes (up to 22 + 65535 of them): the last signature
// whose record and comment end exactly at the end, else the last whole record found.
std::optional<EndRecord> FindEndRecord(std::string_view tail);
// The record of the file at `path`; nothing when it cannot be read or holds none.
std::optional<EndRecord> ReadEndRecord(const std::string& path);

}  // namespace filetype
