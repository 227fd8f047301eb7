// The detector: what kind of archive a file is, from a few bytes of it alone.
#pragma once

#include <string>

#include "filetype/signatures.h"

namespace filetype {

// -1 when the file cannot be opened or is empty, else 0 to 23.
ArchiveType IdentifyArchive(const std::string& path);

// The display name of a type 0 to 23; nullptr for any other value.
const char* ArchiveTypeName(ArchiveType type);
extern const char* const ArchiveTypeNames[kTypeCount];
// The name a refusal shows: "Unknown" in the user's language, the formats' names as they
// are; empty for any value that is no type.
std::string ArchiveTypeShownName(ArchiveType type);

}  // namespace filetype
