// Argument lists for every UnZip call site: pure functions. Member arguments are escaped
// so UnZip matches exactly that member; archive paths go through ArchiveArgument so a
// path holding wildcard characters reaches UnZip unglobbed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace unzip {

using Args = std::vector<std::string>;

// The pattern that makes UnZip match exactly the member it listed as `member`. UnZip lists
// a control character of a name in caret form ("tab^Iname.txt" for a tab), so each caret
// pair "^A" to "^_" stands for that character again; then a '\' goes before each '*', '?',
// '[', ']', '\' and before a leading '-'.
std::string EscapeMember(const std::string& member);
// The member's stored name from its listed form: each caret pair "^A" to "^_" is that
// control character again.
std::string StoredName(std::string_view listed);
// The escape of EscapeMember on a stored name (or the start of one).
std::string EscapeStored(std::string_view stored);
// The name of the file UnZip writes for the member listed as `member` when it drops the
// member's folders: its control characters (and the byte 0xFF) are left out.
std::string CopyFileName(const std::string& member);

Args ListingArgs(int listingMode, const std::string& archive);  // -lqq | -lvqq ARCHIVE
Args HeaderArgs(const std::string& archive);                    // -Zt ARCHIVE
Args CommentArgs(const std::string& archive);                   // -zqq ARCHIVE
Args ZipinfoMemberArgs(const std::string& archive, const std::string& member);  // -Zl A M
// -ojqq ARCHIVE MEMBER -d WORKDIR
Args ViewArgs(const std::string& archive, const std::string& member, const std::string& workDir);

}  // namespace unzip
