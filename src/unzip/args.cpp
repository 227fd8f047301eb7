#include "unzip/args.h"

#include "unzip/archive_link.h"

namespace unzip {

std::string EscapeMember(const std::string& member) {
    std::string out;
    out.reserve(member.size() + 4);
    for (size_t i = 0; i < member.size(); ++i) {
        const char c = member[i];
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\' || (i == 0 && c == '-'))
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

Args ProbeArgs(const std::string& archive) {
    return {"-l", ArchiveArgument(archive)};
}

Args ListingArgs(int listingMode, const std::string& archive) {
    return {listingMode != 0 ? "-lqq" : "-lvqq", ArchiveArgument(archive)};
}

Args HeaderArgs(const std::string& archive) {
    return {"-Zt", ArchiveArgument(archive)};
}

Args CommentArgs(const std::string& archive) {
    return {"-zqq", ArchiveArgument(archive)};
}

Args ZipinfoMemberArgs(const std::string& archive, const std::string& member) {
    return {"-Zl", ArchiveArgument(archive), EscapeMember(member)};
}

Args ExtractArgs(const std::string& options, const std::string& archive, const std::string& member,
                 const std::string& destination) {
    return {options, ArchiveArgument(archive), EscapeMember(member), "-d", destination};
}

Args ViewArgs(const std::string& archive, const std::string& member, const std::string& workDir) {
    return {"-ojqq", ArchiveArgument(archive), EscapeMember(member), "-d", workDir};
}

}  // namespace unzip
