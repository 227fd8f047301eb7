/*
 * Turns the name of one opened file into the parts of its split archive. Numbered names are parsed
 * into stem, number and width, then matched against the folder's entries, which gives both the
 * parts present and the gaps. For names such as "name.z01" the last part's name is derived first,
 * and the other parts are found by probing the disk upward from 1. Nothing is kept between calls,
 * so each answer reflects the folder at that moment.
 */
#include "unzip/split_set.h"

#include <algorithm>
#include <map>

#include "filetype/end_record.h"
#include "platform/files.h"
#include "platform/folder_entries.h"
#include "util/paths.h"

namespace unzip {

namespace {
constexpr size_t kMinDigits = 3;
// More digits than this are no part number anyone writes (and would not fit).
constexpr size_t kMaxDigits = 6;

bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Pads with zeros up to the width: stem "a.zip", number 7 and width 3 give "a.zip.007". A number
// longer than the width is written whole.
std::string PartName(const std::string& stem, unsigned number, size_t width) {
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return stem + "." + digits;
}

// "name.z01" (z and two digits or more): the name of the set's last part, "name.zip".
std::optional<std::string> SpannedLastName(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view ext = fileName.substr(dot + 1);
    // The size test asks for two digits after the z, so "a.z1" is refused; "a.zip" fails on its
    // letters.
    if (ext.size() < 3 || (ext[0] != 'z' && ext[0] != 'Z') || !AllDigits(ext.substr(1)))
        return std::nullopt;
    // The case of the z decides that of the whole extension, which matters where file names are
    // case-sensitive: "A.Z01" leads to "A.ZIP".
    return std::string(fileName.substr(0, dot)) + (ext[0] == 'Z' ? ".ZIP" : ".zip");
}
}  // namespace

std::optional<NumberedName> NumberedPartName(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view digits = fileName.substr(dot + 1);
    if (digits.size() < kMinDigits || digits.size() > kMaxDigits || !AllDigits(digits))
        return std::nullopt;
    NumberedName name;
    name.stem = std::string(fileName.substr(0, dot));
    // At most six digits get here, so the conversion can neither throw nor overflow.
    name.number = static_cast<unsigned>(std::stoul(std::string(digits)));
    name.width = digits.size();
    if (name.number == 0) return std::nullopt;
    return name;
}

NumberedSet NumberedSetFrom(const std::string& folder, const NumberedName& opened,
                            const std::vector<std::string>& entries) {
    NumberedSet set;
    set.stem = opened.stem;
    std::map<unsigned, std::string> found;
    // Entering the opened part first keeps the map filled even when the entries are empty;
    // rbegin() below relies on that.
    found[opened.number] = PartName(opened.stem, opened.number, opened.width);
    for (const std::string& entry : entries) {
        const std::optional<NumberedName> n = NumberedPartName(entry);
        // Equal widths keep "a.001" and "a.0001" in separate sets, so one number cannot stand for
        // two names.
        if (n && n->stem == opened.stem && n->width == opened.width) found[n->number] = entry;
    }
    // The highest number found bounds the search: with parts 2 and 4 present, 1 and 3 are missing,
    // while a lost part 5 goes unnoticed.
    const unsigned last = found.rbegin()->first;
    for (unsigned i = 1; i <= last; ++i) {
        const auto at = found.find(i);
        if (at == found.end())
            set.missing.push_back(PartName(opened.stem, i, opened.width));
        else
            set.parts.push_back(folder + at->second);
    }
    return set;
}

std::optional<NumberedSet> NumberedSetOf(const std::string& path) {
    const std::optional<NumberedName> name = NumberedPartName(util::PathFileName(path));
    if (!name) return std::nullopt;
    const std::string folder = util::PathFolder(path);
    NumberedSet set = NumberedSetFrom(folder, *name, platform::FolderEntries(folder));
    // One file of such a name alone ("report.2024") is no set.
    if (set.parts.size() == 1) return std::nullopt;
    return set;
}

std::vector<std::string> SpannedParts(const std::string& lastPath) {
    std::vector<std::string> parts;
    const size_t dot = lastPath.rfind('.');
    const size_t slash = lastPath.rfind('/');
    // A dot before the last slash belongs to a folder, as in "/a.b/file", and starts no extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        const std::string stem = lastPath.substr(0, dot + 1);
        const bool upper = dot + 1 < lastPath.size() && lastPath[dot + 1] == 'Z';
        for (unsigned n = 1;; ++n) {
            const std::string digits = (n < 10 ? "0" : "") + std::to_string(n);
            const std::string part = stem + (upper ? "Z" : "z") + digits;
            // The first gap ends the search, so the parts before the last one are consecutive from
            // 1.
            if (!platform::IsRegularFile(part)) break;
            parts.push_back(part);
        }
    }
    parts.push_back(lastPath);
    return parts;
}

std::optional<std::string> SpannedSetEnd(const std::string& path) {
    const std::string fileName = util::PathFileName(path);
    if (const std::optional<std::string> last = SpannedLastName(fileName)) {
        const std::string lastPath = util::PathFolder(path) + *last;
        if (platform::IsRegularFile(lastPath)) return lastPath;
    }
    const std::optional<filetype::EndRecord> record = filetype::ReadEndRecord(path);
    // Disk numbers count from 0, so a single archive has 0 in both fields.
    if (record && (record->disk > 0 || record->centralDisk > 0)) return path;
    return std::nullopt;
}

std::optional<std::string> MissingSpannedEnd(const std::string& path) {
    const std::optional<std::string> last = SpannedLastName(util::PathFileName(path));
    if (!last || platform::IsRegularFile(util::PathFolder(path) + *last)) return std::nullopt;
    // A whole archive that happens to be so named ends in its own end record.
    if (filetype::ReadEndRecord(path)) return std::nullopt;
    return last;
}

}  // namespace unzip
