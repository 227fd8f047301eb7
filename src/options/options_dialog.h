// The options notebook: About, Mode and Editor pages.
#pragma once

class QDialog;
class QWidget;

namespace options {

// Shows the notebook modally, owned by `owner`.
void ShowOptionsDialog(QWidget* owner);
// The notebook made, centred and shown (modal), without waiting for its end; the caller
// deletes it once it has been closed.
QDialog* OpenOptionsDialog(QWidget* owner);

}  // namespace options
