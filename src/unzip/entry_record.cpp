/*
 * Turns a record's values into cell texts and stores the bytes behind its path and method. SetPath
 * copies both through RecordBytes::Keep and derives the name's start and the hidden flag from
 * them; Text reads them back through the record's views. A record owns none of these bytes, so the
 * RecordBytes that filled it must outlive it.
 */
#include "unzip/entry_record.h"

#include <algorithm>
#include <cstring>

#include "util/numbers.h"

namespace unzip {

namespace {

// Writes the last two decimal digits: 7 gives 07.
void TwoDigits(std::string& out, unsigned v) {
    out += static_cast<char>('0' + v / 10 % 10);
    out += static_cast<char>('0' + v % 10);
}

}  // namespace

std::string EntryRecord::Text(Column c) const {
    std::string out;
    switch (c) {
        case Column::Name:
            return std::string(Name());
        case Column::Folder:
            return std::string(Folder());
        case Column::Length:
            return util::GroupedNumber(length);
        // The short listing's EAs and ACLs; this host's UnZip prints none, which reads 0.
        case Column::EAs:
            return Verbose() ? out : std::to_string(eas);
        case Column::ACLs:
            return Verbose() ? out : std::to_string(acls);
        case Column::Method:
            return Verbose() ? std::string(Method()) : out;
        case Column::Size:
            return Verbose() ? util::GroupedNumber(size) : out;
        case Column::Ratio:
            return Verbose() ? std::to_string(ratio) + "%" : out;
        case Column::CRC32:
            if (Verbose()) {
                static constexpr char kHex[] = "0123456789abcdef";
                // Eight digits from the top nibble down, leading zeros kept: 0x1a2b gives
                // 00001a2b.
                for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(crc >> shift) & 0xFu];
            }
            return out;
        case Column::Date:
            // mm-dd-yy, whatever form the listing gave.
            if (Dated()) {
                TwoDigits(out, when.Month());
                out += '-';
                TwoDigits(out, when.Day());
                out += '-';
                TwoDigits(out, when.Year() % 100);
            }
            return out;
        case Column::Time:
            if (Dated()) {
                TwoDigits(out, when.Hour());
                out += ':';
                TwoDigits(out, when.Minute());
            }
            return out;
    }
    return out;
}

const char* RecordBytes::Keep(std::string_view a, std::string_view b) {
    const size_t need = a.size() + b.size();
    // When the two texts do not fit together, the current chunk's rest is given up and both go
    // into a new one, so they stay adjacent.
    if (need > left_) {
        // Chunks grow to 1 MiB, so a small listing takes little and a large one few chunks.
        const size_t chunk = std::max(need, nextChunk_);
        nextChunk_ = std::min<size_t>(nextChunk_ * 2, 1024 * 1024);
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(chunk));
        free_ = chunks_.back().get();
        left_ = chunk;
    }
    char* at = free_;
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!a.empty()) std::memcpy(at, a.data(), a.size());
    if (!b.empty()) std::memcpy(at + a.size(), b.data(), b.size());
    free_ += need;
    left_ -= need;
    return at;
}

MemberList::MemberList(const std::vector<std::string>& list) {
    auto own = std::make_shared<RecordBytes>();
    paths.reserve(list.size());
    // The view points at the kept copy, not at `p`, so it stays valid after `list` is gone.
    for (const std::string& p : list) paths.emplace_back(own->Keep(p), p.size());
    bytes.push_back(std::move(own));
}

void SetPath(EntryRecord& r, std::string_view path, std::string_view method, RecordBytes& bytes) {
    // methodSize is one byte; a longer text would wrap its size.
    if (method.size() > 255) method = method.substr(0, 255);
    r.bytes = bytes.Keep(path, method);
    r.pathSize = static_cast<uint32_t>(path.size());
    r.methodSize = static_cast<uint8_t>(method.size());
    const size_t slash = path.rfind('/');
    // docs/a.txt has its slash at 4, so the name starts at 5. For docs/ the start is also 5, which
    // equals the path's size: the name is empty and the record hidden.
    r.nameStart = slash == std::string_view::npos ? 0 : static_cast<uint32_t>(slash + 1);
    if (r.nameStart == r.pathSize)
        r.flags |= EntryRecord::kHidden;
    else
        r.flags &= static_cast<uint8_t>(~EntryRecord::kHidden);
}

EntryRecord WithPath(const EntryRecord& values, std::string_view path, RecordBytes& bytes) {
    // The other flags come along with the copy; SetPath decides only the hidden one anew.
    EntryRecord r = values;
    SetPath(r, path, values.Method(), bytes);
    return r;
}

}  // namespace unzip
