// The client of the main frame: the container above, the status line below, the popup
// menu, and the handling of every user action. It owns the state of the archive it shows,
// its widgets, the owner of its runs and the recall menu; the settings and the start-up
// paths belong to the start-up, which lends them to the window for its life.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "mainwin/command.h"
#include "mainwin/file_container.h"
#include "state/archive_state.h"
#include "state/settings.h"
#include "state/start_paths.h"

class QLabel;
class QProgressBar;
class QMenu;
class QAction;
class QDialog;

namespace options {
struct OptionsInput;
struct OptionsHandlers;
}  // namespace options

namespace mainwin {

class DragOut;
class FindBar;
class RecallMenu;
class WindowJobs;

class ClientWindow : public QWidget {
    Q_OBJECT
  public:
    ClientWindow(QWidget* frame, state::Settings& settings, state::StartPaths& paths);
    ~ClientWindow() override;

    void Command(mainwin::Command command);
    // The close request: true when the program may end.
    bool CloseRequested();
    // The open request: opens Archive().PendingOpenPath (queued, so it runs in the loop).
    void PostOpenRequest();
    Q_INVOKABLE void OpenRequest();

    QMenu* Popup() const { return popup_; }
    QAction* MenuItem(mainwin::Command command) const;
    // The enabling rules of the popup, applied as it opens.
    void PrepareMenu();
    void ShowPopup(const QPoint& globalPos);

    // Container notifications.
    DragAnswer DragOver(const QMimeData* data);
    void Drop(const QMimeData* data);
    void Enter();

    // What the Options notebook starts from, and what the window does with its choices.
    options::OptionsInput OptionsInput() const;
    options::OptionsHandlers OptionsHandlers();
    // The notebook shown without waiting for its end (the caller deletes it).
    QDialog* OpenOptionsDialog();

    // The window's parts and what it was lent.
    QWidget* Frame() const { return window(); }
    FileContainer* Container() const { return container_; }
    QLabel* StatusLine() const { return status_; }
    QProgressBar* ProgressBar() const { return progress_; }
    int MenuHeight() const { return menuHeight_; }
    WindowJobs& Jobs() const { return *jobs_; }
    RecallMenu& Recall() const { return *recall_; }
    FindBar& Find() const { return *find_; }
    mainwin::DragOut& Drags() const { return *drags_; }
    state::ArchiveState& Archive() { return archive_; }
    const state::ArchiveState& Archive() const { return archive_; }
    state::Settings& Settings() const { return settings_; }
    state::StartPaths& Paths() const { return paths_; }
    // True while a listing, extraction or view runs (the run owner's answer, mirrored).
    bool Busy() const { return busy_; }
    void SetBusy(bool busy);

    // The temporary files made for the archive, for the end's cleaning.
    std::vector<std::string> TemporaryFiles() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenu();
    void Sort(mainwin::Command command);
    void Extract();
    void RecallCommand(int index);
    // The status line along the bottom; the progress bar, while it shows, at its right.
    void PlaceStatusLine();

    state::Settings& settings_;
    state::StartPaths& paths_;
    state::ArchiveState archive_;
    int menuHeight_ = 0;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    FileContainer* container_ = nullptr;
    QMenu* popup_ = nullptr;
    std::unique_ptr<RecallMenu> recall_;
    std::unique_ptr<WindowJobs> jobs_;
    FindBar* find_ = nullptr;            // a child of the container
    mainwin::DragOut* drags_ = nullptr;  // a child of the container
    bool busy_ = false;
};

// The frame window with its client inside; the caller owns the frame.
std::unique_ptr<QWidget> CreateMainWindow(state::Settings& settings, state::StartPaths& paths);
// The client inside a frame made by CreateMainWindow.
ClientWindow* ClientOf(QWidget* frame);
// The open sequence of `client`'s archive, jobs and settings.
void OpenArchive(ClientWindow* client, const std::string& path);
// The password check of `client`'s archive before a view or an extraction.
bool EnsurePassword(ClientWindow& client);
// The paths of the local files a drag carries; `ok` is false when any item is not a
// local file path or does not fit the path limit.
std::vector<std::string> DraggedPaths(const QMimeData* data, bool* ok);

}  // namespace mainwin
