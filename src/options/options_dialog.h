// The options notebook: About, Mode and Editor pages.
#pragma once

class QWidget;

namespace options {

// Shows the notebook modally, owned by `owner`.
void ShowOptionsDialog(QWidget* owner);

}  // namespace options
