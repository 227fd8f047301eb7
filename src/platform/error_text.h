// The system's own words for a failed call, so a message can say why it failed.
#pragma once

#include <string>

namespace platform {

// What strerror says of errno value `error`; safe on any thread.
std::string ErrorText(int error);

}  // namespace platform
