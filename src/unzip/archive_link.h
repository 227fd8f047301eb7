// UnZip takes its archive argument for a wildcard pattern: "a[1].zip" may open "a1.zip".
// An archive path holding '*', '?' or '[' therefore reaches UnZip under a link in the
// working directory whose name holds none of them.
#pragma once

#include <string>

namespace unzip {

// The path to hand to UnZip for `archivePath`.
std::string ArchiveArgument(const std::string& archivePath);
// The folder of the links (the working folder, ending in '/'), set before any run.
void SetArchiveLinkFolder(const std::string& folder);
// Removes the links made by ArchiveArgument (at the end of the program).
void RemoveArchiveLinks();

}  // namespace unzip
