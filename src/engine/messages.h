// The boxes that jobs show: every error a job meets becomes one of these.
#pragma once

#include <string>

#include "engine/job.h"

namespace engine {

// An error box captioned with the program's name.
Message ErrorMessage(const std::string& text, bool tone = false);
// A folder that could not be opened or made for an extraction.
std::string AccessErrorText(const std::string& folder);
// UnZip's exit code explained, naming the archive.
Message ExitMessage(const std::string& archivePath, unsigned exitCode);

}  // namespace engine
