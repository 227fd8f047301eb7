#include "filetype/zip_types.h"

#include <cstring>

namespace filetype {

namespace {
// The rows come from data/zip_types.txt, the list the installed menus are made from too.
constexpr ZipBasedType kTypes[] = {
#include "zip_type_rows.inc"
};
}  // namespace

std::span<const ZipBasedType> ZipBasedTypes() {
    return kTypes;
}

std::string OtherZipTypeWildcards() {
    std::string text;
    for (size_t i = 0; i < std::size(kTypes); ++i) {
        const char* extension = kTypes[i].extension;
        bool seen = std::strcmp(extension, "zip") == 0;
        for (size_t j = 0; j < i && !seen; ++j)
            seen = std::strcmp(kTypes[j].extension, extension) == 0;
        if (seen) continue;
        if (!text.empty()) text += ';';
        text += std::string("*.") + extension;
    }
    return text;
}

}  // namespace filetype
