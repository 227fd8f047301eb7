// This host's UnZip writes its listings with ISO dates and without the EAs and ACLs words;
// each captured listing line is rewritten into the layout the parsers read:
//   short   (Mode 1): length eas acls mm-dd-yy hh:mm   path
//   verbose (Mode 2): length method size ratio mm-dd-yy hh:mm crc32 path
// so the path begins 3 (short) or 13 (verbose) characters after the colon of the time.
// The date form is recognised per line (yyyy-mm-dd, mm-dd-yy or mm-dd-yyyy); a line that is
// not a member line passes unchanged.
#pragma once

#include <string>

#include "unzip/line_splitter.h"

namespace unzip {

std::string RewriteListingLine(const std::string& line, LineDialect dialect);

}  // namespace unzip
