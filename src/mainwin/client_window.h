// The client of the main frame: the container above, the status line below, the popup
// menu, and the handling of every user action.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "mainwin/file_container.h"

class QLabel;
class QMenu;
class QAction;

namespace engine {
class RunOwner;
}

namespace mainwin {

class ClientWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ClientWindow(QWidget* parent = nullptr);
    ~ClientWindow() override;

    // A command id of the popup menu (101, 102, 103, 24, 155 to 157, 600 to 608).
    void Command(int commandId);
    // The close request: true when the program may end.
    bool CloseRequested();
    // The open request: opens PendingOpenPath (queued, so it runs in the loop).
    void PostOpenRequest();
    Q_INVOKABLE void OpenRequest();

    QMenu* Popup() const { return popup_; }
    QAction* MenuItem(int commandId) const;
    // The enabling rules of the popup, applied as it opens.
    void PrepareMenu();
    void ShowPopup(const QPoint& globalPos);

    // Container notifications.
    DragAnswer DragOver(const QMimeData* data);
    void Drop(const QMimeData* data);
    void Enter();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildMenu();
    void Sort(int commandId);
    void Extract();

    QMenu* popup_ = nullptr;
    engine::RunOwner* runs_ = nullptr;
};

// The frame window with its client inside.
QWidget* CreateMainWindow();
// The paths of the local files a drag carries; `ok` is false when any item is not a
// local file path or does not fit the path limit.
std::vector<std::string> DraggedPaths(const QMimeData* data, bool* ok);

}  // namespace mainwin
