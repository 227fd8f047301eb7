// The check that refuses View and Extract when the container's first record is encrypted.
#pragma once

#include <string>

#include "platform/message_box.h"

namespace unzip {

bool EncryptionCheck(platform::Window* owner);
bool CheckMemberEncrypted(platform::Window* owner, const std::string& memberPath);
bool ScanPasswdList(platform::Window* owner, const std::string& listPath);
bool LineShowsEncrypted(const std::string& line);

}  // namespace unzip
