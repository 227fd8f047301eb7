// File-type identification by signature. Any file: no crash, and a type from the table. A
// file made of a known signature at the start: named as its type.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "filetype/identify.h"
#include "fuzz_check.h"

namespace {

std::string g_path;

filetype::ArchiveType Identify(const std::string& bytes) {
    const int fd = open(g_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    close(fd);
    return filetype::IdentifyArchive(g_path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_path = fuzz::ScratchFolder() + "/probe";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const std::string bytes = in.All();
    const filetype::ArchiveType type = Identify(bytes);
    FUZZ_CHECK(type >= (bytes.empty() ? -1 : 0) && type < filetype::kTypeCount);
    FUZZ_CHECK(bytes.empty() == (type == -1));
    FUZZ_CHECK(filetype::ArchiveTypeName(type) != nullptr || type == -1);

    // Signatures that stand alone at the start of a file decide before any other rule.
    struct Known {
        const char* magic;
        size_t size;
        filetype::ArchiveType type;
    };
    static const Known kKnown[] = {{"PK\x03\x04\x14", 5, filetype::kZip2},
                                   {"Rar!\x1A\x07", 6, 6},
                                   {"HLSQZ", 5, 8},
                                   {"UC2\x1A", 4, 7}};
    const Known& k = kKnown[in.Byte() % 4];
    const filetype::ArchiveType named = Identify(std::string(k.magic, k.size) + in.Rest());
    FUZZ_CHECK(named == k.type || (k.type == filetype::kZip2 && named == filetype::kZip1));
    return 0;
}
