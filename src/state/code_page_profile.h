// The code pages chosen for archives of the recall list, kept in the profile under a key
// of their own, "CodePages": a text of "page NUL path NUL" pairs. A profile without it
// reads as every archive in the default page; a program that knows no such key keeps it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "util/code_pages.h"

namespace state {

class ProfileFile;

using CodePageChoices = std::map<std::string, util::CodePage>;

// The choices for archives on `recall`; unknown pages and other archives are dropped.
CodePageChoices ReadCodePages(const ProfileFile& profile, const std::vector<std::string>& recall);
// Stores the choices for archives on `recall`. A profile that never had the key gets it
// only once there is a choice to keep.
void WriteCodePages(ProfileFile& profile, const CodePageChoices& choices,
                    const std::vector<std::string>& recall);

}  // namespace state
