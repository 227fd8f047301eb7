// The widgets of one window that its pieces (the find, the jobs, the drags, a job's sink)
// work on. The window owns them and outlives every piece it lends them to.
#pragma once

class QLabel;
class QProgressBar;
class QWidget;

namespace mainwin {

class FileContainer;

struct WindowParts {
    QWidget* owner = nullptr;  // the window: the parent of the boxes and dialogs shown
    FileContainer* container = nullptr;
    QLabel* statusLine = nullptr;
    QProgressBar* progressBar = nullptr;  // beside the status line while work runs
};

}  // namespace mainwin
