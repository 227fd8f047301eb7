// Whether an extraction fits: the bytes it will write against the free space of the
// destination's file system, checked before anything is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// "12.3 GB": decimal units, one decimal from a kilobyte on.
std::string SpaceText(uint64_t bytes);
// The refusal when `bytes` do not fit on the file system of `destination`: it names the
// folder and both figures, "... needs 12.3 GB, 4.1 GB free on /home". Nothing when they
// fit, or when the free space cannot be read (the extraction then goes on as before).
std::optional<std::string> SpaceRefusal(uint64_t bytes, const std::string& destination);

}  // namespace engine
