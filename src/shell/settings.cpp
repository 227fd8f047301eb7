#include "shell/settings.h"

#include "platform/files.h"
#include "shell/app_state.h"

namespace shell {

std::string ProfilePathForUser() {
    std::string base = platform::GetEnv("XDG_CONFIG_HOME");
    if (base.empty() || base[0] != '/') base = platform::HomeFolder() + "/.config";
    return base + "/corvane/corvane.ini";
}

// The profile's reading and writing come with the settings work; until then the
// defaults of AppState apply and nothing is written.
void LoadSettings() {}
void SaveSettings() {}

}  // namespace shell
