/*
 * Passes the text to the shared message box unchanged, after an alert tone if asked.
 */
#include "look/error_box.h"

#include "desktop/message_box.h"
#include "state/program.h"

namespace look {

void ShowError(QWidget* owner, const std::string& text, bool tone) {
    if (tone) desktop::AlertTone();
    desktop::MessageBox(owner, state::ProgramName, text, desktop::kErrorBox);
}

}  // namespace look
