/*
 * Sounds a tone if asked, stores the text in shell::MessageText, and shows the box from that
 * stored copy.
 */
#include "controls/error_box.h"

#include "platform/message_box.h"
#include "shell/app_state.h"

namespace controls {

void ShowError(QWidget* owner, const std::string& text, bool tone) {
    if (tone) platform::Beep(1750, 100);
    shell::MessageText = text;
    platform::MessageBox(owner, shell::ProgramName, shell::MessageText, platform::MbErrorBox);
}

}  // namespace controls
