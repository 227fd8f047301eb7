// File-type identification by signature. Any file: no crash, and a type from the table. A
// file made of a known signature at the start: named as its type.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "archive/identify.h"
#include "fuzz_check.h"

namespace {

std::string g_path;

archive::ArchiveType Identify(const std::string& bytes) {
    const int fd = open(g_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    close(fd);
    return archive::IdentifyArchive(g_path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_path = fuzz::ScratchFolder() + "/probe";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const std::string bytes = in.All();
    const archive::ArchiveType type = Identify(bytes);
    FUZZ_CHECK(type >= (bytes.empty() ? -1 : 0) && type < archive::kTypeCount);
    FUZZ_CHECK(bytes.empty() == (type == -1));
    FUZZ_CHECK(archive::ArchiveTypeName(type) != nullptr || type == -1);

    // Signatures that stand alone at the start of a file decide before any other rule.
    struct Known {
        const char* magic;
        size_t size;
        archive::ArchiveType type;
    };
    static const Known kKnown[] = {{"PK\x03\x04\x14", 5, archive::kZip2},
                                   {"Rar!\x1A\x07", 6, 6},
                                   {"HLSQZ", 5, 8},
                                   {"UC2\x1A", 4, 7}};
    const Known& k = kKnown[in.Byte() % 4];
    const archive::ArchiveType named = Identify(std::string(k.magic, k.size) + in.Rest());
    FUZZ_CHECK(named == k.type || (k.type == archive::kZip2 && named == archive::kZip1));
    return 0;
}
