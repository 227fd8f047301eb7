// Archives in parts. A byte-split file ("name.zip.001", "name.zip.002", ...) is its parts
// put together again; a set made by `zip -s` ("name.z01", ..., "name.zip") or PKZIP's
// spanned form is joined by zip itself (zip_repair.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace unzip {

// "name.zip.003": the stem "name.zip" and the part number 3, written with 3 digits.
struct NumberedName {
    std::string stem;
    unsigned number = 0;
    size_t width = 0;
};
// A file name ending in '.' and three or more digits after a non-empty stem.
std::optional<NumberedName> NumberedPartName(std::string_view fileName);

struct NumberedSet {
    std::string stem;                  // the joined file's name
    std::vector<std::string> parts;    // the paths, from part 1 to the highest found
    std::vector<std::string> missing;  // the file names of the parts not found below it
};
// The set `opened` belongs to, from the names `entries` of its folder (`folder` ends in
// '/'): parts of the same stem and digit count.
NumberedSet NumberedSetFrom(const std::string& folder, const NumberedName& opened,
                            const std::vector<std::string>& entries);
// The set of the file at `path`: nothing when its name is no numbered part, or when no
// other part is beside it (a whole file that happens to be so named).
std::optional<NumberedSet> NumberedSetOf(const std::string& path);

// The last part of a set made by `zip -s` that `path` belongs to: `path` itself when its
// end record names a disk after the first, or "name.zip" beside a part "name.z01" ...
// (any case of the z). Nothing for a single archive.
std::optional<std::string> SpannedSetEnd(const std::string& path);

// The file name of the last part ("name.zip") of a set made by `zip -s` when `path` is one
// of its other parts ("name.z01" ..., holding no end record) and that last part is not
// there. Nothing otherwise.
std::optional<std::string> MissingSpannedEnd(const std::string& path);

// The parts of the set whose last part is `lastPath`, from "name.z01" up while they are
// there, then the last part itself.
std::vector<std::string> SpannedParts(const std::string& lastPath);

}  // namespace unzip
