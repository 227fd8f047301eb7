// One archive member as the container holds it: its values, and its path as the bytes UnZip
// printed, kept once in a block the records share. The cells' texts are made from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// A date and a minute as one number that orders as time does:
// year << 20 | month << 16 | day << 11 | hour << 6 | minute.
struct DateTime {
    uint32_t packed = 0;

    static constexpr DateTime Of(unsigned year, unsigned month, unsigned day, unsigned hour,
                                 unsigned minute) {
        return {(year & 0xFFFu) << 20 | (month & 0xFu) << 16 | (day & 0x1Fu) << 11 |
                (hour & 0x1Fu) << 6 | (minute & 0x3Fu)};
    }
    unsigned Year() const { return packed >> 20; }
    unsigned Month() const { return (packed >> 16) & 0xFu; }
    unsigned Day() const { return (packed >> 11) & 0x1Fu; }
    unsigned Hour() const { return (packed >> 6) & 0x1Fu; }
    unsigned Minute() const { return packed & 0x3Fu; }
};

struct EntryRecord {
    enum Flag : uint8_t {
        kHidden = 1,   // a folder entry of the archive (empty name): never shown, never counted
        kVerbose = 2,  // from the verbose listing: method, size, ratio and CRC-32, no EAs, ACLs
        kDated = 4,    // the line gave a date and a time
        // The container's mark: every column of the record's row is selected. It lives in
        // the record so that a sort carries it along; a listing never sets it.
        kSelected = 8,
    };

    // The path's bytes, followed by the method's; they belong to a RecordBytes.
    const char* bytes = nullptr;
    uint64_t length = 0;
    uint64_t size = 0;  // compressed
    uint32_t pathSize = 0;
    uint32_t nameStart = 0;  // the name follows the last '/'
    uint32_t crc = 0;
    uint32_t eas = 0;
    uint32_t acls = 0;
    DateTime when;
    // The container's identity of the record, set when it is inserted.
    uint32_t id = 0;
    int16_t ratio = 0;  // percent
    uint8_t methodSize = 0;
    uint8_t flags = 0;

    bool Hidden() const { return (flags & kHidden) != 0; }
    bool Verbose() const { return (flags & kVerbose) != 0; }
    bool Dated() const { return (flags & kDated) != 0; }
    std::string_view Path() const { return {bytes, pathSize}; }
    std::string_view Name() const { return Path().substr(nameStart); }
    // Up to and including the last '/', empty at the top level.
    std::string_view Folder() const { return Path().substr(0, nameStart); }
    std::string_view Method() const { return {bytes + pathSize, methodSize}; }
    // The member's path inside the archive: folder followed by name.
    std::string MemberPath() const { return std::string(Path()); }
    // The text of a cell, as the container shows it.
    std::string Text(Column c) const;
};

// The bytes records point into: filled in chunks that never move, freed all at once.
class RecordBytes {
  public:
    RecordBytes() = default;
    RecordBytes(const RecordBytes&) = delete;
    RecordBytes& operator=(const RecordBytes&) = delete;

    // Copies `a` and then `b` next to each other; returns where they begin.
    const char* Keep(std::string_view a, std::string_view b = {});

  private:
    std::vector<std::unique_ptr<char[]>> chunks_;
    char* free_ = nullptr;
    size_t left_ = 0;
    size_t nextChunk_ = 16 * 1024;
};

// Records and the bytes they point into, handed over together.
struct RecordBatch {
    std::vector<EntryRecord> records;
    std::shared_ptr<const RecordBytes> bytes;
};

// The member list keeps records in blocks of this many, and takes the whole blocks of a
// batch over where they lie: a listing sends its records in batches of a few blocks.
inline constexpr size_t kRecordBlock = 1024;

// Member paths as views into the records' bytes, which the list keeps: made without a copy
// of any path, so a list of every member costs the GUI thread little.
struct MemberList {
    std::vector<std::string_view> paths;
    std::vector<std::shared_ptr<const RecordBytes>> bytes;

    MemberList() = default;
    // A list of its own copies of `paths`.
    MemberList(const std::vector<std::string>& paths);  // NOLINT: implicit, as a list of paths
    size_t size() const { return paths.size(); }
    bool empty() const { return paths.empty(); }
};

// Sets the record's path (name and folder follow from it; an empty name hides the record)
// and method, keeping their bytes in `bytes`.
void SetPath(EntryRecord& r, std::string_view path, std::string_view method, RecordBytes& bytes);
// A copy of `values` under another path (its method kept), its bytes in `bytes`.
EntryRecord WithPath(const EntryRecord& values, std::string_view path, RecordBytes& bytes);

}  // namespace unzip
