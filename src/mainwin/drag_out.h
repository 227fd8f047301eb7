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
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mainwin {

class FileContainer;

// Lets the member list start drags of its selected rows.
void InstallDragOut(FileContainer* container);
// A drag of the shown, selected members: false when none is selected or a job runs (a
// drag, like a drop, waits for the listing).
bool StartDragOut();
// The private folder of drags in the working directory, ending in '/'.
std::string DragOutFolder();
// What the drop gets for the members extracted into `folder`: file URLs of its top
// entries, and a mark that keeps Corvane's own window from taking the drop.
std::unique_ptr<QMimeData> DragOutMimeData(const std::string& folder,
                                           const std::vector<std::string>& members);
// True for the data of a drag that started here.
bool IsDragOutData(const QMimeData* data);
// Tests take the data instead of a real drag (null: the real drag again).
void SetDragRunner(std::function<void(std::unique_ptr<QMimeData>)> runner);

}  // namespace mainwin
