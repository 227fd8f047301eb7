#include "mainwin/client_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "mainwin/columns.h"
#include "mainwin/container.h"
#include "platform/display_text.h"
#include "platform/message_box.h"
#include "resources/maindef.h"
#include "shell/app_state.h"
#include "util/paths.h"

using shell::App;
using shell::Format;
using shell::MessageText;
using shell::ProgramName;

namespace mainwin {

namespace {

constexpr unsigned kErrorBox = platform::MbOk | platform::MbError | platform::MbMoveable;

// The frame: a top-level window whose close goes through the client's question.
class Frame : public QWidget {
  public:
    Frame() {
        setWindowTitle(ProgramName);
        setAccessibleName(ProgramName);
        setWindowIconText(ProgramName);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        auto* client = static_cast<ClientWindow*>(App.ClientWindow);
        if (client == nullptr || client->CloseRequested())
            event->accept();
        else
            event->ignore();
    }
};

}  // namespace

ClientWindow::ClientWindow(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Corvane main window");
    App.ClientWindow = this;
    // WM_CREATE: the status line, the container, the popup menu and the columns.
    auto* status = new QLabel("  Click right mouse button for menu.", this);
    status->setObjectName("StatusLine");
    status->setAccessibleName("Status line");
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    App.StatusLine = status;
    auto* container = new FileContainer(this);
    container->setObjectName("FileContainer");
    App.FileContainer = container;
    container->onDragOver = [this](const QMimeData* d) { return DragOver(d); };
    container->onDrop = [this](const QMimeData* d) { Drop(d); };
    container->onEnter = [this] { Enter(); };
    container->onContextMenu = [this](const QPoint& p) { ShowPopup(p); };
    BuildMenu();
    SetupColumns();
}

void ClientWindow::BuildMenu() {
    popup_ = new QMenu(this);
    App.PopupMenu = popup_;
}

QAction* ClientWindow::MenuItem(int commandId) const {
    for (QAction* a : popup_->findChildren<QAction*>())
        if (a->data().toInt() == commandId) return a;
    return nullptr;
}

void ClientWindow::resizeEvent(QResizeEvent* event) {
    // WM_SIZE: the container above, the status line of MenuHeight at the bottom.
    const int cx = event->size().width();
    const int cy = event->size().height();
    const int mh = App.MenuHeight;
    if (App.FileContainer) App.FileContainer->setGeometry(0, 0, cx, std::max(0, cy - mh));
    if (App.StatusLine) App.StatusLine->setGeometry(0, std::max(0, cy - mh), cx, mh);
    QWidget::resizeEvent(event);
}

void ClientWindow::Command(int) {}

bool ClientWindow::CloseRequested() {
    if (App.BusyFlag != 1) return true;
    MessageText = Format("%s%s%s%s\n", ProgramName, " is still busy. Exit ", ProgramName, "?");
    int answer = platform::MessageBox(this, ProgramName, MessageText,
                                      platform::MbYesNo | platform::MbQuery | platform::MbMoveable);
    return answer == platform::MbidYes;
}

void ClientWindow::PostOpenRequest() {
    QMetaObject::invokeMethod(this, "OpenRequest", Qt::QueuedConnection);
}

void ClientWindow::OpenRequest() {
    if (util::FileExists(App.PendingOpenPath)) {
        App.CommentOnOpen = 1;
        return;
    }
    MessageText = Format("\nCannot locate:\n \"%s\"\n ", App.PendingOpenPath.c_str());
    platform::MessageBox(this, ProgramName, MessageText, kErrorBox);
}

void ClientWindow::PrepareMenu() {}
void ClientWindow::ShowPopup(const QPoint&) {}
DragAnswer ClientWindow::DragOver(const QMimeData*) {
    return DragAnswer::NoDrop;
}
void ClientWindow::Drop(const QMimeData*) {}
void ClientWindow::Enter() {}
void ClientWindow::Sort(int) {}
void ClientWindow::EncryptionRefusal() {}

QWidget* CreateMainWindow() {
    auto* frame = new Frame();
    App.FrameWindow = frame;
    auto* client = new ClientWindow(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client);
    return frame;
}

std::vector<std::string> DraggedPaths(const QMimeData* data, bool* ok) {
    std::vector<std::string> paths;
    bool good = data != nullptr && data->hasUrls();
    if (good) {
        for (const QUrl& url : data->urls()) {
            if (!url.isLocalFile()) {
                good = false;
                continue;
            }
            std::string path = platform::BytesOf(url.toLocalFile());
            paths.push_back(path);
        }
    }
    if (ok) *ok = good;
    return paths;
}

}  // namespace mainwin
