// The program's error box: the short alarm tone when asked, then the text, exactly as
// formatted, in an error box captioned with the program's name.
#pragma once

#include <string>

class QWidget;

namespace look {

void ShowError(QWidget* owner, const std::string& text, bool tone = false);

}  // namespace look
