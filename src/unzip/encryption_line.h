// Reading zipinfo's long line for a member: is it encrypted?
#pragma once

#include <string>

namespace unzip {

// zipinfo's fifth word is the "tx"/"bx" marker; UnZip writes it upper case when the member
// is encrypted.
bool LineShowsEncrypted(const std::string& line);

}  // namespace unzip
