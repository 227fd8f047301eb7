#include "mainwin/client_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "desktop/display_text.h"
#include "desktop/message_box.h"
#include "desktop/program_icon.h"
#include "dialogs/extract_dialog.h"
#include "dialogs/open_dialog.h"
#include "engine/run_owner.h"
#include "look/error_box.h"
#include "mainwin/archive_password.h"
#include "mainwin/columns.h"
#include "mainwin/comparators.h"
#include "mainwin/container.h"
#include "mainwin/open_archive.h"
#include "mainwin/recall.h"
#include "mainwin/window_jobs.h"
#include "options/mode_page.h"
#include "options/options_dialog.h"
#include "resources/maindef.h"
#include "state/app_state.h"
#include "util/paths.h"

using state::App;
using state::Format;
using state::MessageText;
using state::ProgramName;

namespace mainwin {

namespace {

// The frame: a top-level window whose close goes through the client's question.
class Frame : public QWidget {
  public:
    Frame() {
        // No accessible name of its own: a screen reader reads the title, archive included.
        setWindowTitle(ProgramName);
        setWindowIconText(ProgramName);
        setWindowIcon(desktop::ProgramIcon());
    }

  protected:
    // Escape stops a running listing or extraction; the window stays. The keys of a
    // disabled member list, and those it does not use, arrive here.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
            JobRunning()) {
            StopJob();
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        auto* client = static_cast<ClientWindow*>(App.ClientWindow);
        if (client == nullptr || client->CloseRequested())
            event->accept();
        else
            event->ignore();
    }
};

QAction* AddItem(QMenu* menu, const char* text, int commandId) {
    QAction* a = menu->addAction(QString::fromLatin1(text));
    a->setData(commandId);
    return a;
}

// The wait pointer for a piece of work on the main thread.
class WaitPointer {
  public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

ClientWindow::ClientWindow(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Corvane main window");
    App.ClientWindow = this;
    // The status line, the container, the popup menu and the columns.
    auto* status = new QLabel("  Click right mouse button for menu.", this);
    status->setObjectName("StatusLine");
    // It shows archive paths and member names: never read as markup. A screen reader reads
    // its text as its name; what it is goes in the description.
    status->setTextFormat(Qt::PlainText);
    status->setAccessibleDescription("Status line");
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
    runs_ = new engine::RunOwner(this);
    SetRuns(runs_);
    options::SetModeChangeHandler([](bool modeChanged) {
        ApplyColumnSettings();
        if (modeChanged) RelistInNewMode();
    });
}

ClientWindow::~ClientWindow() {
    options::SetModeChangeHandler({});
    runs_->onBusyChanged = nullptr;
    runs_->Shutdown();
    SetRuns(nullptr);
}

void ClientWindow::BuildMenu() {
    popup_ = new QMenu(this);
    popup_->setAccessibleName("Corvane menu");
    App.PopupMenu = popup_;
    AddItem(popup_, "Open &Zipfile", id::CmdOpenZipfile);
    AddItem(popup_, "E&xtract", id::CmdExtract);
    AddItem(popup_, "&View", id::CmdView);
    QMenu* sort = popup_->addMenu("&Sort");
    sort->menuAction()->setData(id::MenuSort);
    AddItem(sort, "&Name", id::CmdSortName);
    AddItem(sort, "&Length", id::CmdSortLength);
    AddItem(sort, "&Date-Time", id::CmdSortDateTime);
    AddItem(popup_, "&Options", id::CmdOptions);
    QMenu* recall = popup_->addMenu("&Recall");
    recall->menuAction()->setData(id::MenuRecall);
    for (int i = 0; i < static_cast<int>(kRecallSize); ++i)
        AddItem(recall, "", id::CmdRecallFirst + i);
    UpdateRecallMenu();
    connect(popup_, &QMenu::triggered, this, [this](QAction* a) {
        const int commandId = a->data().toInt();
        // Let the menu close before the command runs (it may open a dialog).
        QMetaObject::invokeMethod(
            this, [this, commandId] { Command(commandId); }, Qt::QueuedConnection);
    });
    connect(popup_, &QMenu::aboutToShow, this, [this] { PrepareMenu(); });
}

QAction* ClientWindow::MenuItem(int commandId) const {
    for (QMenu* menu : popup_->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->data().toInt() == commandId) return a;
    for (QAction* a : popup_->actions())
        if (a->data().toInt() == commandId) return a;
    return nullptr;
}

void ClientWindow::resizeEvent(QResizeEvent* event) {
    // The container above, the status line of MenuHeight at the bottom.
    const int cx = event->size().width();
    const int cy = event->size().height();
    const int mh = App.MenuHeight;
    if (App.FileContainer) App.FileContainer->setGeometry(0, 0, cx, std::max(0, cy - mh));
    if (App.StatusLine) App.StatusLine->setGeometry(0, std::max(0, cy - mh), cx, mh);
    QWidget::resizeEvent(event);
}

void ClientWindow::Command(int commandId) {
    switch (commandId) {
        case id::CmdOpenZipfile: {
            std::string chosen;
            if (dialogs::ShowOpenDialog(this, App.LastFolder, chosen)) {
                if (App.FileContainer) App.FileContainer->update();
                OpenArchive(this, chosen);
            }
            break;
        }
        case id::CmdOptions:
            options::ShowOptionsDialog(this);
            break;
        case id::CmdExtract:
            StartEncryptionCheck([this](bool encrypted) {
                // Cancel leaves the command undone, without a word.
                if (encrypted && !EnsurePassword(this, App.ArchivePath)) return;
                Extract();
            });
            break;
        case id::CmdView:
            Enter();
            break;
        case id::CmdSortName:
        case id::CmdSortLength:
        case id::CmdSortDateTime:
            Sort(commandId);
            break;
        default:
            if (commandId >= id::CmdRecallFirst && commandId <= id::CmdRecallLast)
                RecallCommand(this, commandId);
            break;
    }
}

void ClientWindow::Extract() {
    const dialogs::ExtractChoice choice =
        dialogs::ShowExtractDialog(this, App.ExtractFolder, CountSelected());
    FocusMemberList();
    StartChosenExtraction(choice);
}

void ClientWindow::Sort(int commandId) {
    Comparator compare = commandId == id::CmdSortName     ? CompareByName
                         : commandId == id::CmdSortLength ? CompareByLength
                                                          : CompareByDateTime;
    {
        WaitPointer wait;
        SortRecords(compare);
    }
    FocusMemberList();
}

bool ClientWindow::CloseRequested() {
    if (App.BusyFlag != 1) return true;
    MessageText = Format("%s%s%s%s\n", ProgramName, " is still busy. Exit ", ProgramName, "?");
    int answer = desktop::MessageBox(this, ProgramName, MessageText,
                                     desktop::MbYesNo | desktop::MbQuery | desktop::MbMoveable);
    return answer == desktop::MbidYes;
}

void ClientWindow::PostOpenRequest() {
    QMetaObject::invokeMethod(this, "OpenRequest", Qt::QueuedConnection);
}

void ClientWindow::OpenRequest() {
    if (util::FileExists(App.PendingOpenPath)) {
        OpenArchive(this, App.PendingOpenPath);
        App.CommentOnOpen = 1;
        return;
    }
    look::ShowError(this, Format("\nCannot locate:\n \"%s\"\n ", App.PendingOpenPath.c_str()));
}

void ClientWindow::PrepareMenu() {
    if (QAction* sort = MenuItem(id::MenuSort)) sort->setEnabled(App.EntryCount >= 2);
    if (QAction* extract = MenuItem(id::CmdExtract)) extract->setEnabled(App.EntryCount != 0);
    if (QAction* view = MenuItem(id::CmdView)) view->setEnabled(CountSelected() > 0);
}

void ClientWindow::ShowPopup(const QPoint& globalPos) {
    if (App.FileContainer && !App.FileContainer->isEnabled()) return;
    QAction* first = MenuItem(id::CmdOpenZipfile);
    popup_->popup(globalPos, first);
    popup_->setActiveAction(first);
}

DragAnswer ClientWindow::DragOver(const QMimeData* data) {
    if (App.BusyFlag == 1) return DragAnswer::NeverDrop;
    bool ok = false;
    std::vector<std::string> paths = DraggedPaths(data, &ok);
    if (!ok || paths.empty()) return DragAnswer::NoDrop;
    if (paths.size() > 1) return DragAnswer::NoDrop;
    if (paths.front().size() > state::kFieldLimit) return DragAnswer::NoDrop;
    return IsListableArchive(paths.front()) ? DragAnswer::Drop : DragAnswer::NoDrop;
}

void ClientWindow::Drop(const QMimeData* data) {
    bool ok = false;
    std::vector<std::string> paths = DraggedPaths(data, &ok);
    // Only a local file path that fits is taken; anything else leaves the listing alone.
    if (!ok || paths.empty() || paths.front().size() > state::kFieldLimit) return;
    if (App.FileContainer) App.FileContainer->setFocus();
    OpenArchive(this, paths.front());
}

void ClientWindow::Enter() {
    StartEncryptionCheck([this](bool encrypted) {
        if (encrypted && !EnsurePassword(this, App.ArchivePath)) return;
        StartView();
    });
}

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
    bool good = data != nullptr && data->hasUrls() && !data->urls().isEmpty();
    if (good) {
        for (const QUrl& url : data->urls()) {
            if (!url.isLocalFile() || !url.host().isEmpty()) {
                good = false;
                continue;
            }
            // The bytes of the path exactly as the URL carries them.
            QByteArray raw =
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
            paths.push_back(raw.toStdString());
        }
    }
    if (ok) *ok = good;
    return paths;
}

}  // namespace mainwin
