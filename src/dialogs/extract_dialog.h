// The Extract dialog: target folder, its history of nine, the options, and the start of
// the extraction thread.
#pragma once

#include <string>

class QWidget;

namespace dialogs {

void ShowExtractDialog(QWidget* owner, const std::string& startFolder);

}  // namespace dialogs
