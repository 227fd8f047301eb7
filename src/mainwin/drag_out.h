// Dragging members out of the list onto a file manager, the desktop or any program that
// takes file URLs. The members are extracted first, as a job (the status line counts,
// Escape stops it), into a private folder of the working directory; then the drag starts
// with text/uri-list URLs of the extracted files and top folders.
//
// Extracting first, not when the drop asks for the data: a drop target reads the data
// inside the drag's own event loop, and an extraction that long cannot run there with a
// count and a stop. A drag whose button is released before its extraction ends keeps the
// folder: the next drag of the same members starts at once.
#pragma once

#include <QMimeData>
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwin/window_parts.h"
#include "state/archive_state.h"
#include "state/start_paths.h"
#include "util/code_pages.h"

namespace mainwin {

class WindowJobs;

// The drags of one window: a child of its container, made when the window is.
class DragOut : public QObject {
  public:
    using Runner = std::function<void(std::unique_ptr<QMimeData>)>;

    // Lets the member list of `parts` start drags of its selected rows of `archive`,
    // extracted as one of `jobs` into the working directory of `paths`.
    DragOut(const WindowParts& parts, const state::ArchiveState& archive, state::StartPaths& paths,
            WindowJobs& jobs);
    ~DragOut() override;

    // A drag of the shown, selected members: false when none is selected or a job runs (a
    // drag, like a drop, waits for the listing).
    bool Start();
    // The private folder of drags in the working directory, ending in '/'.
    std::string Folder() const;
    // Tests take the data instead of a real drag (null: the real drag again).
    void SetRunner(Runner runner) { runner_ = std::move(runner); }

  private:
    void HandOver(const std::vector<std::string>& members);

    // Members extracted for a drag whose button was let go before the extraction ended.
    struct Ready {
        std::string archive;
        std::vector<std::string> members;
        bool valid = false;
    };

    WindowParts parts_;
    const state::ArchiveState& archive_;
    state::StartPaths& paths_;
    WindowJobs& jobs_;
    Runner runner_;
    Ready ready_;
};

// What the drop gets for the members extracted into `folder` with their names read in
// `page`: file URLs of its top entries, and a mark that keeps Corvane's own window from
// taking the drop.
std::unique_ptr<QMimeData> DragOutMimeData(const std::string& folder,
                                           const std::vector<std::string>& members,
                                           util::CodePage page = util::kDefaultCodePage);
// True for the data of a drag that started here.
bool IsDragOutData(const QMimeData* data);

}  // namespace mainwin
