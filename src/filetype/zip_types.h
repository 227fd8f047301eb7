// The file types that are ZIP archives under another name (Java and Android packages,
// office documents, e-books, comic books): Corvane opens them as the ZIP archives they are.
#pragma once

#include <span>
#include <string>

namespace filetype {

struct ZipBasedType {
    const char* extension;  // without the dot, lower case
    const char* mimeType;
    bool opens;  // the desktop entry names it as a type Corvane opens
};

// Every type, in the order of data/zip_types.txt; "zip" comes first.
std::span<const ZipBasedType> ZipBasedTypes();

// The wildcards of the types other than plain ZIP, each extension once: "*.jar;*.apk;...".
std::string OtherZipTypeWildcards();

}  // namespace filetype
