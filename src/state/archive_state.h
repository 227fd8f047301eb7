// What the window knows of the archive it shows and of the files it made for it. The client
// window owns it; jobs get copies of what they need when they start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/kept_password.h"

namespace state {

struct ArchiveState {
    // The archive of the last listing that succeeded; empty before the first.
    std::string ArchivePath;
    // The archive named on the command line, opened once the window shows.
    std::string PendingOpenPath;
    // The files made in the working folder for it (removed at the end).
    std::string CommentFile;
    std::string PasswordListFile;
    std::string ViewCopyPath;
    // Archives repaired or joined into the working folder.
    std::vector<std::string> MadeCopies;
    // The folder the last extraction went to, with a trailing '/'.
    std::string ExtractTarget;
    // The status line's totals of the last listing that gave them.
    std::string TotalsText;
    // The members listed (folder entries not counted).
    int32_t EntryCount = 0;
    // The comment is shown by the opens of the user, not by a list in a new mode.
    int32_t CommentOnOpen = 1;
    // The password given for it, until another archive is shown.
    KeptPassword Password;
};

}  // namespace state
