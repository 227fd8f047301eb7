/*
 * Builds the main window and turns menu choices, keys, drops and posted requests into work on the
 * open archive. The frame holds one client widget, which lays out the member list, status line and
 * progress bar, and gives long work to its jobs object. A menu choice goes through the event queue
 * to Command, which opens an archive, starts a job or shows a dialog. Extract and View first start
 * an encryption check, whose callback asks for a password when one is needed. The jobs object
 * reports through SetBusy, and while the busy flag is set closing asks first and drags are
 * refused.
 */
#include "mainwin/client_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QMimeData>
#include <QProgressBar>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "desktop/message_box.h"
#include "desktop/program_icon.h"
#include "desktop/screen.h"
#include "dialogs/extract_dialog.h"
#include "dialogs/open_dialog.h"
#include "engine/run_owner.h"
#include "look/error_box.h"
#include "mainwin/archive_password.h"
#include "mainwin/archive_test.h"
#include "mainwin/code_page_menu.h"
#include "mainwin/columns.h"
#include "mainwin/container.h"
#include "mainwin/drag_out.h"
#include "mainwin/find_bar.h"
#include "mainwin/open_archive.h"
#include "mainwin/recall.h"
#include "mainwin/window_jobs.h"
#include "mainwin/window_parts.h"
#include "mainwin/work_folder.h"
#include "members/comparators.h"
#include "options/options_dialog.h"
#include "state/program.h"
#include "util/display_text.h"
#include "util/paths.h"
#include "util/translation.h"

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
        ClientWindow* client = ClientOf(this);
        // Only a plain Escape during a run is taken; with no job running, or with Shift held, the
        // key goes on to QWidget.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && client &&
            client->Jobs().Running()) {
            client->Jobs().Stop();
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        ClientWindow* client = ClientOf(this);
        // A frame without a client has nobody to ask and closes at once. Ignoring the event is
        // what keeps the window open.
        if (client == nullptr || client->CloseRequested())
            event->accept();
        else
            event->ignore();
    }
};

QAction* AddItem(QMenu* menu, const QString& text, Command command) {
    QAction* a = menu->addAction(text);
    // The command travels as the action's data: one handler can then serve the whole popup, and
    // MenuItem can find an item by its command.
    a->setData(static_cast<int>(command));
    return a;
}

// The wait pointer for a piece of work on the main thread.
class WaitPointer {
  public:
    // Qt stacks override cursors, so each set needs exactly one restore; the destructor gives it
    // on every way out of the scope.
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

ClientWindow::ClientWindow(QWidget* frame, state::Settings& settings, state::StartPaths& paths)
    : QWidget(frame), settings_(settings), paths_(paths), menuHeight_(desktop::MenuBarHeight()) {
    setAccessibleName(tr("Corvane main window"));
    // The status line, the container, the popup menu and the columns.
    //: The status line before an archive is open; its two leading blanks are its margin.
    status_ = new QLabel(tr("  Click right mouse button for menu."), this);
    status_->setObjectName("StatusLine");
    // It shows archive paths and member names: never read as markup. A screen reader reads
    // its text as its name; what it is goes in the description.
    status_->setTextFormat(Qt::PlainText);
    status_->setAccessibleDescription(tr("Status line"));
    status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The bar beside it while work runs: hidden until a job reports how far it has got.
    progress_ = new QProgressBar(this);
    progress_->setObjectName("ProgressBar");
    progress_->setRange(0, 100);
    progress_->setFocusPolicy(Qt::NoFocus);
    progress_->hide();
    progress_->installEventFilter(this);
    container_ = new FileContainer(this);
    container_->setObjectName("FileContainer");
    // The container hands drags, drops, Enter and menu requests to the window through these hooks;
    // DragOver's answer goes back to it.
    container_->onDragOver = [this](const QMimeData* d) { return DragOver(d); };
    container_->onDrop = [this](const QMimeData* d) { Drop(d); };
    container_->onEnter = [this] { Enter(); };
    container_->onContextMenu = [this](const QPoint& p) { ShowPopup(p); };
    find_ = new FindBar(container_, status_, archive_);
    // This also makes recall_, which is dereferenced for the jobs object below, so it has to run
    // before that.
    BuildMenu();
    SetupColumns(container_);
    const WindowParts parts{this, container_, status_, progress_};
    jobs_ = std::make_unique<WindowJobs>(parts, archive_, settings_, paths_, *recall_, *find_,
                                         [this](bool busy) { SetBusy(busy); });
    // Made after the jobs object, which it is given by reference.
    drags_ = new mainwin::DragOut(parts, archive_, paths_, *jobs_);
}

ClientWindow::~ClientWindow() {
    // The jobs end first, while the widgets, the Recall menu and the find bar they were given
    // still exist.
    jobs_.reset();
    // Before the container's children go: they read the container and this window's state.
    delete drags_;
    delete find_;
}

// The jobs object calls this through the callback given in the constructor; CloseRequested and
// DragOver read the flag.
void ClientWindow::SetBusy(bool busy) {
    busy_ = busy;
}

std::vector<std::string> ClientWindow::TemporaryFiles() const {
    // The fields are copied without a test, so one that holds no path puts an empty string in the
    // list.
    std::vector<std::string> files{archive_.ViewCopyPath, archive_.CommentFile,
                                   archive_.PasswordListFile};
    files.insert(files.end(), archive_.MadeCopies.begin(), archive_.MadeCopies.end());
    return files;
}

void ClientWindow::BuildMenu() {
    popup_ = new QMenu(this);
    popup_->setAccessibleName(tr("Corvane menu"));
    AddItem(popup_, tr("Open &Zipfile"), Command::OpenZipfile);
    AddItem(popup_, tr("E&xtract"), Command::Extract);
    AddItem(popup_, tr("&View"), Command::View);
    QMenu* sort = popup_->addMenu(tr("&Sort"));
    // The submenu's own action carries a command too, so that PrepareMenu can find the Sort item
    // and disable it as a whole.
    sort->menuAction()->setData(static_cast<int>(Command::SortMenu));
    AddItem(sort, tr("&Name"), Command::SortName);
    AddItem(sort, tr("&Length"), Command::SortLength);
    AddItem(sort, tr("&Date-Time"), Command::SortDateTime);
    AddItem(popup_, tr("&Options"), Command::Options);
    //: The submenu of the last nine archives opened.
    QMenu* recall = popup_->addMenu(tr("&Recall"));
    recall->menuAction()->setData(static_cast<int>(Command::RecallMenu));
    recall_ = std::make_unique<RecallMenu>(recall, settings_.RecallList);
    AddCodePageMenu(popup_);
    AddItem(popup_, tr("&Find..."), Command::Find);
    AddItem(popup_, tr("&Test"), Command::Test);
    // QMenu reports choices made in its submenus here as well, so this one connection also covers
    // Sort and Recall. With the window as the context object, a queued command is dropped if the
    // window is destroyed first.
    connect(popup_, &QMenu::triggered, this, [this](QAction* a) {
        const auto command = static_cast<mainwin::Command>(a->data().toInt());
        // Let the menu close before the command runs (it may open a dialog).
        QMetaObject::invokeMethod(
            this, [this, command] { Command(command); }, Qt::QueuedConnection);
    });
    // The item states are worked out afresh at each opening, so no other code has to update them
    // when the archive or the selection changes.
    connect(popup_, &QMenu::aboutToShow, this, [this] { PrepareMenu(); });
}

// Gives the first action whose data equals the command, looking through the submenus before the
// top level. The result is null when no item carries it. An action without data reads as 0.
QAction* ClientWindow::MenuItem(mainwin::Command command) const {
    const int data = static_cast<int>(command);
    for (QMenu* menu : popup_->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->data().toInt() == data) return a;
    for (QAction* a : popup_->actions())
        if (a->data().toInt() == data) return a;
    return nullptr;
}

void ClientWindow::resizeEvent(QResizeEvent* event) {
    // The container above, the status line of MenuHeight at the bottom.
    const int cx = event->size().width();
    const int cy = event->size().height();
    const int mh = menuHeight_;
    // With a height of 400 and a status line of 20 the list gets 380; a window lower than the
    // status line gives it 0, not a negative height.
    container_->setGeometry(0, 0, cx, std::max(0, cy - mh));
    // Qt has already stored the new size when a resize event arrives, so width() and height() are
    // right in there.
    PlaceStatusLine();
    QWidget::resizeEvent(event);
}

// Shares the bottom line between text and bar. With characters 8 wide, a 600 wide line gives the
// bar min(300, 288) = 288 and the text 312; a 400 wide line gives each 200. isHidden is asked, not
// isVisible, because isVisible is also false while the window itself is not shown.
void ClientWindow::PlaceStatusLine() {
    const int cx = width();
    const int mh = menuHeight_;
    const int y = std::max(0, height() - mh);
    // The bar takes at most half the line, so the counts beside it stay readable.
    const int bar =
        progress_->isHidden() ? 0 : std::min(cx / 2, 36 * fontMetrics().averageCharWidth());
    status_->setGeometry(0, y, cx - bar, mh);
    if (bar > 0) progress_->setGeometry(cx - bar, y, bar, mh);
}

bool ClientWindow::eventFilter(QObject* watched, QEvent* event) {
    // Whatever shows or hides the bar, the line is shared out again. The event is only watched and
    // goes on as usual.
    if (watched == progress_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        PlaceStatusLine();
    return QWidget::eventFilter(watched, event);
}

// The dialog gets the current values here; its changes come back through the handlers of
// OptionsHandlers.
options::OptionsInput ClientWindow::OptionsInput() const {
    options::OptionsInput in;
    in.mode = {settings_.ColumnVisible, settings_.ListingMode};
    in.editorPath = settings_.EditorPath;
    in.exePath = paths_.ExePath;
    return in;
}

// The handlers hold a pointer to this window, so they must not be called once it is gone.
options::OptionsHandlers ClientWindow::OptionsHandlers() {
    options::OptionsHandlers handlers;
    handlers.modeChanged = [this](const options::ModeChoice& mode) {
        // Compared as off or on: from 0 to 1 is a change, from 1 to 2 is not. This must come
        // before the old mode is overwritten below.
        const bool modeChanged = (settings_.ListingMode != 0) != (mode.listingMode != 0);
        settings_.ColumnVisible = mode.columnVisible;
        settings_.ListingMode = mode.listingMode;
        ApplyColumnSettings(container_, settings_.ColumnVisible, settings_.ListingMode);
        // New column choices alone are applied to the list as it stands; only a changed mode needs
        // the archive listed again.
        if (modeChanged) jobs_->RelistInNewMode();
    };
    handlers.editorChosen = [this](const std::string& editor) { settings_.EditorPath = editor; };
    return handlers;
}

// Takes the same input and handlers as the Options command, but gives the dialog back to the
// caller.
QDialog* ClientWindow::OpenOptionsDialog() {
    return options::OpenOptionsDialog(this, OptionsInput(), OptionsHandlers());
}

void ClientWindow::Command(mainwin::Command command) {
    switch (command) {
        case Command::OpenZipfile: {
            std::string chosen;
            if (dialogs::ShowOpenDialog(this, settings_.LastFolder, chosen)) {
                container_->update();
                OpenArchive(this, chosen);
            }
            break;
        }
        case Command::Options:
            options::ShowOptionsDialog(this, OptionsInput(), OptionsHandlers());
            break;
        case Command::Extract:
            // Whether a password is needed is known only in the callback, so the dialog and the
            // extraction start from there.
            jobs_->StartEncryptionCheck([this](bool encrypted) {
                // Cancel leaves the command undone, without a word.
                if (encrypted && !EnsurePassword(*this)) return;
                Extract();
            });
            break;
        case Command::View:
            // The menu command and the container's Enter hook share one path.
            Enter();
            break;
        case Command::Find:
            find_->Show();
            break;
        case Command::Test:
            StartArchiveTest(*jobs_, archive_, *container_);
            break;
        case Command::SortName:
        case Command::SortLength:
        case Command::SortDateTime:
            Sort(command);
            break;
        default:
            // Code pages and Recall entries have no case of their own. CodePageCommand goes first
            // and tells whether the command was one of its own; otherwise RecallIndex gives the
            // entry's number, and a negative one means the command is ignored.
            if (CodePageCommand(*container_, archive_.ArchivePath, settings_.CodePages, command)) {
                find_->PageChosen();
                break;
            }
            if (const int index = RecallIndex(command); index >= 0) RecallCommand(index);
            break;
    }
}

void ClientWindow::RecallCommand(int index) {
    // Held as a copy, so the path stays valid even if opening the archive changes the Recall list.
    const std::string path = recall_->Entry(static_cast<size_t>(index));
    if (path.empty()) return;  // an empty slot
    // The file may have been moved or deleted since it was listed, so it is looked for before the
    // shown archive is given up.
    if (util::FileExists(path)) {
        OpenArchive(this, path);
        return;
    }
    look::ShowError(this, util::Fill(tr("\nCannot locate:\n \"%1\"\n "), {path}));
}

void ClientWindow::Extract() {
    const dialogs::ExtractChoice choice = dialogs::ShowExtractDialog(
        this, settings_.ExtractFolder, dialogs::ExtractValuesOf(settings_, archive_.ArchivePath),
        CountSelected(container_));
    // Nothing is tested here: whatever the dialog returned goes to the settings and then to the
    // jobs object, so a choice to do nothing has to be recognised there.
    dialogs::KeepExtractChoice(choice, settings_);
    FocusMemberList(container_);
    jobs_->StartChosenExtraction(choice);
}

void ClientWindow::Sort(mainwin::Command command) {
    // Everything but SortName and SortLength sorts by date and time; Command calls this for the
    // three sort commands only.
    Comparator compare = command == Command::SortName     ? members::CompareByName
                         : command == Command::SortLength ? members::CompareByLength
                                                          : members::CompareByDateTime;
    {
        // The inner block gives the normal pointer back as soon as the sorting is done, before the
        // focus moves.
        WaitPointer wait;
        SortRecords(container_, compare);
    }
    FocusMemberList(container_);
}

bool ClientWindow::CloseRequested() {
    // An idle window closes without a question. While busy, only Yes lets it close; every other
    // answer keeps it open.
    if (!busy_) return true;
    //: %1 is the program's name.
    const std::string text = util::Fill(tr("%1 is still busy. Exit %1?\n"), {ProgramName});
    return desktop::MessageBox(this, ProgramName, text, desktop::kYesNoQuestion) ==
           desktop::Answer::Yes;
}

void ClientWindow::PostOpenRequest() {
    // The method is looked up by its name at run time, so OpenRequest must stay invokable and keep
    // this spelling; the compiler does not check the string.
    QMetaObject::invokeMethod(this, "OpenRequest", Qt::QueuedConnection);
}

void ClientWindow::OpenRequest() {
    // The path is read now, not when the request was posted, so it must still be in place when the
    // event queue gets here.
    if (util::FileExists(archive_.PendingOpenPath)) {
        OpenArchive(this, archive_.PendingOpenPath);
        archive_.CommentOnOpen = 1;
        return;
    }
    look::ShowError(this,
                    util::Fill(tr("\nCannot locate:\n \"%1\"\n "), {archive_.PendingOpenPath}));
}

void ClientWindow::PrepareMenu() {
    // Sorting is offered from 2 entries up, Extract and Find for any count but 0, View for a
    // selection. Test goes by the path alone, so an open archive with no entries can still be
    // tested.
    if (QAction* sort = MenuItem(Command::SortMenu)) sort->setEnabled(archive_.EntryCount >= 2);
    if (QAction* extract = MenuItem(Command::Extract))
        extract->setEnabled(archive_.EntryCount != 0);
    if (QAction* view = MenuItem(Command::View)) view->setEnabled(CountSelected(container_) > 0);
    PrepareCodePageMenu(popup_, archive_.ArchivePath, *container_);
    if (QAction* find = MenuItem(Command::Find)) find->setEnabled(archive_.EntryCount != 0);
    if (QAction* test = MenuItem(Command::Test)) test->setEnabled(!archive_.ArchivePath.empty());
}

void ClientWindow::ShowPopup(const QPoint& globalPos) {
    if (!container_->isEnabled()) return;
    QAction* first = MenuItem(Command::OpenZipfile);
    // The given action is placed under the pointer; making it active afterwards also highlights it
    // for the keyboard.
    popup_->popup(globalPos, first);
    popup_->setActiveAction(first);
}

DragAnswer ClientWindow::DragOver(const QMimeData* data) {
    // Two refusals are told apart: NeverDrop for a busy window or its own members, NoDrop for data
    // that is not one listable archive.
    if (busy_) return DragAnswer::NeverDrop;
    // Members dragged out of this window are not dropped back into it.
    if (IsDragOutData(data)) return DragAnswer::NeverDrop;
    bool ok = false;
    std::vector<std::string> paths = DraggedPaths(data, &ok);
    if (!ok || paths.empty()) return DragAnswer::NoDrop;
    if (paths.size() > 1) return DragAnswer::NoDrop;
    // The size counts bytes, not letters, and a path of exactly kFieldLimit bytes still passes.
    // The archive test comes last, so it is made only for a single path that fits.
    if (paths.front().size() > state::kFieldLimit) return DragAnswer::NoDrop;
    return IsListableArchive(paths.front()) ? DragAnswer::Drop : DragAnswer::NoDrop;
}

// Reads the data again for itself, since DragOver hands no path on. Of several paths the first is
// opened.
void ClientWindow::Drop(const QMimeData* data) {
    bool ok = false;
    if (IsDragOutData(data)) return;
    std::vector<std::string> paths = DraggedPaths(data, &ok);
    // Only a local file path that fits is taken; anything else leaves the listing alone.
    if (!ok || paths.empty() || paths.front().size() > state::kFieldLimit) return;
    container_->setFocus();
    OpenArchive(this, paths.front());
}

void ClientWindow::Enter() {
    // A cancelled password question ends the command with nothing viewed.
    jobs_->StartEncryptionCheck([this](bool encrypted) {
        if (encrypted && !EnsurePassword(*this)) return;
        jobs_->StartView();
    });
}

std::unique_ptr<QWidget> CreateMainWindow(state::Settings& settings, state::StartPaths& paths) {
    auto frame = std::make_unique<Frame>();
    // The frame is the client's Qt parent and deletes it, so the caller holds only the frame. The
    // layout without margins keeps the client as large as the frame.
    auto* client = new ClientWindow(frame.get(), settings, paths);
    auto* layout = new QVBoxLayout(frame.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client);
    return frame;
}

ClientWindow* ClientOf(QWidget* frame) {
    // The empty name matches any object name, and only direct children are searched. The result is
    // null for a null frame and for one that has no client yet.
    return frame ? frame->findChild<ClientWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void OpenArchive(ClientWindow* client, const std::string& path) {
    // The longer OpenArchive does the work; this form collects its arguments from the client.
    OpenArchive(path, client, client->Jobs(), client->Paths(), client->Settings(),
                client->Archive());
}

bool EnsurePassword(ClientWindow& client) {
    // The code page is read at each call, so the dialog shows names in the page the list uses at
    // that moment.
    return EnsurePassword(&client, client.Archive(), CurrentCodePage(*client.Container()));
}

// The flag is true only when there is at least one URL and every one is a local file without a
// host. A bad URL does not end the walk, so the result can hold the good paths while the flag is
// false; callers test the flag first.
std::vector<std::string> DraggedPaths(const QMimeData* data, bool* ok) {
    std::vector<std::string> paths;
    bool good = data != nullptr && data->hasUrls() && !data->urls().isEmpty();
    if (good) {
        for (const QUrl& url : data->urls()) {
            // A file URL can name another host and still count as local in Qt, so the host is
            // tested too.
            if (!url.isLocalFile() || !url.host().isEmpty()) {
                good = false;
                continue;
            }
            // The bytes of the path exactly as the URL carries them.
            QByteArray raw =
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
            // By now "%E9" has become the single byte 0xE9, even where that is not valid UTF-8, so
            // file names in older encodings keep their bytes.
            paths.push_back(raw.toStdString());
        }
    }
    if (ok) *ok = good;
    return paths;
}

}  // namespace mainwin
