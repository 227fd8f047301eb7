#include "look/error_box.h"

#include "desktop/message_box.h"
#include "state/app_state.h"

namespace look {

void ShowError(QWidget* owner, const std::string& text, bool tone) {
    if (tone) desktop::Beep(1750, 100);
    state::MessageText = text;
    desktop::MessageBox(owner, state::ProgramName, state::MessageText, desktop::MbErrorBox);
}

}  // namespace look
