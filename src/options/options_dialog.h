// The options notebook: About, Mode and Editor pages. It starts from the values it is
// given and hands each choice to the window as it is made ("Change", a chosen editor).
#pragma once

#include <functional>
#include <string>

#include "options/mode_page.h"

class QDialog;
class QWidget;

namespace options {

struct OptionsInput {
    ModeChoice mode;
    std::string editorPath;
    std::string exePath;  // the program the desktop icon starts
};

struct OptionsHandlers {
    ModeChanged modeChanged;
    std::function<void(const std::string& editorPath)> editorChosen;
};

// Shows the notebook modally, owned by `owner`.
void ShowOptionsDialog(QWidget* owner, const OptionsInput& input, OptionsHandlers handlers);
// The notebook made, centred and shown (modal), without waiting for its end; the caller
// deletes it once it has been closed.
QDialog* OpenOptionsDialog(QWidget* owner, const OptionsInput& input, OptionsHandlers handlers);

}  // namespace options
