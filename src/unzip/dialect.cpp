#include "unzip/dialect.h"

namespace unzip {

// Rewritten by the listing work; until then lines pass unchanged.
std::string RewriteListingLine(const std::string& line, LineDialect) {
    return line;
}

}  // namespace unzip
