/*
 * Builds UnZip's argument lists and converts member names between listed, stored and escaped form.
 * A list for an archive path with wildcard characters can make a link on disk through
 * ArchiveArgument, so the link folder must be set first.
 */
#include "unzip/args.h"

#include "unzip/archive_link.h"
#include "util/paths.h"

namespace unzip {

// The listing cannot tell a name holding a caret before such a letter from one holding the
// control character; the control character is taken.
std::string StoredName(std::string_view listed) {
    std::string out;
    out.reserve(listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        const char c = listed[i];
        // 'I' is 73 and '@' is 64, so "^I" becomes 9, a tab. A caret at the end or before another
        // character stays.
        if (c == '^' && i + 1 < listed.size() && listed[i + 1] >= 'A' && listed[i + 1] <= '_') {
            out.push_back(static_cast<char>(listed[++i] - '@'));
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::string EscapeMember(const std::string& member) {
    // Decoding must come first: in "^[" the bracket belongs to the caret pair and must not get a
    // '\' of its own.
    return EscapeStored(StoredName(member));
}

std::string EscapeStored(std::string_view stored) {
    std::string out;
    out.reserve(stored.size() + 4);
    for (size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        // A '-' counts only in front, where UnZip would read an option: "-a[1]" becomes
        // "\-a\[1\]".
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\' || (i == 0 && c == '-'))
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string CopyFileName(const std::string& member) {
    std::string out;
    for (const char c : util::PathFileName(StoredName(member))) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F && u != 0xFF) out.push_back(c);
    }
    return out;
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

Args ViewArgs(const std::string& archive, const std::string& member, const std::string& workDir) {
    // "-o" keeps UnZip from stopping to ask when an earlier copy exists.
    return {"-ojqq", ArchiveArgument(archive), EscapeMember(member), "-d", workDir};
}

}  // namespace unzip
