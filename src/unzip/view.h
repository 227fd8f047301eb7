// Viewing: one member extracted alone into the working directory and opened in the editor.
#pragma once

#include <string>

#include "platform/message_box.h"

namespace unzip {

// 0 when no record is selected; otherwise the first selected record is viewed.
int ViewSelectedMember(platform::Window* owner);
void ViewMember(platform::Window* owner, const std::string& memberPath);

}  // namespace unzip
