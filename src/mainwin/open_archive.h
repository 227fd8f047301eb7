// The one open sequence, used by the Open Zipfile command, the drop, the open request and
// the recall command.
#pragma once

#include <string>

namespace mainwin {

class ClientWindow;

void OpenArchive(ClientWindow* client, const std::string& path);
// A ZIP archive that OpenArchive would accept (also the drag-over test).
bool IsListableArchive(const std::string& path);

}  // namespace mainwin
