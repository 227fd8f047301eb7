#include "mainwin/drag_out.h"

#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTableView>
#include <QUrl>

#include "engine/drag_out_job.h"
#include "mainwin/code_page_menu.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "mainwin/work_folder.h"
#include "util/numbers.h"
#include "util/translation.h"

namespace mainwin {

namespace {

constexpr char kOwnFormat[] = "application/x-corvane-drag-out";

QUrl FileUrl(const std::string& path) {
    // The path's bytes, percent-encoded as they are: a name that is not UTF-8 stays itself.
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

}  // namespace

DragOut::DragOut(const WindowParts& parts, const state::ArchiveState& archive,
                 state::StartPaths& paths, WindowJobs& jobs)
    : QObject(parts.container), parts_(parts), archive_(archive), paths_(paths), jobs_(jobs) {
    FileContainer* container = parts.container;
    for (QTableView* v : {container->NameView(), container->DetailView()}) v->setDragEnabled(true);
    // The view has found a drag gesture on selected rows; the drag itself comes after the
    // extraction, once the view has let go of the mouse.
    container->Model()->onDragStart = [this] {
        QMetaObject::invokeMethod(
            this, [this] { Start(); }, Qt::QueuedConnection);
    };
}

DragOut::~DragOut() {
    parts_.container->Model()->onDragStart = nullptr;
}

std::string DragOut::Folder() const {
    return paths_.WorkDir + engine::kDragOutFolderName;
}

void DragOut::HandOver(const std::vector<std::string>& members) {
    std::unique_ptr<QMimeData> data =
        DragOutMimeData(Folder(), members, CurrentCodePage(*parts_.container));
    if (runner_) {
        runner_(std::move(data));
        return;
    }
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        // The button went up while the members were extracted: the next drag takes them.
        ready_ = {archive_.ArchivePath, members, true};
        SetStatusText(
            parts_.statusLine,
            //: The status line; its two leading blanks are its margin. %1 is the count.
            util::Fill(data->urls().size() == 1
                           ? QCoreApplication::translate("DragOut", "  %1 item ready to drag")
                           : QCoreApplication::translate("DragOut", "  %1 items ready to drag"),
                       {util::FormatCount(static_cast<uint32_t>(data->urls().size()))}));
        return;
    }
    auto* drag = new QDrag(parts_.container->NameView()->viewport());
    drag->setMimeData(data.release());
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

bool DragOut::Start() {
    if (jobs_.Running() || archive_.ArchivePath.empty()) return false;
    // Copies of the paths: they outlive the listing while a finished drag waits.
    ExtractMembers taken = MembersToExtract(parts_.container, true, jobs_.Layout());
    std::vector<std::string> members(taken.members.paths.begin(), taken.members.paths.end());
    if (members.empty()) return false;
    if (ready_.valid && ready_.archive == archive_.ArchivePath && ready_.members == members) {
        ready_.valid = false;
        HandOver(members);
        return true;
    }
    ready_ = {};
    if (!EnsureWorkDir(parts_.owner, paths_)) return false;
    engine::DragOutInput in;
    in.archivePath = archive_.ArchivePath;
    in.folder = Folder();
    in.members = members;
    in.all = static_cast<int64_t>(members.size()) == archive_.EntryCount;
    in.viewCopy = archive_.ViewCopyPath;
    in.codePage = CurrentCodePage(*parts_.container);
    in.password = archive_.Password.For(archive_.ArchivePath);
    in.layout = std::move(taken.places.layout);
    in.memberIndex = std::move(taken.places.index);
    in.work = MemberWork(parts_.container);
    return jobs_.StartJob(std::make_unique<engine::DragOutJob>(std::move(in)),
                          [this, members = std::move(members)](const engine::JobResult& r) {
                              if (!r.ok) return;
                              // Out of the job's report, so the drag's own loop runs from the main
                              // loop.
                              QMetaObject::invokeMethod(
                                  this, [this, members] { HandOver(members); },
                                  Qt::QueuedConnection);
                          });
}

std::unique_ptr<QMimeData> DragOutMimeData(const std::string& folder,
                                           const std::vector<std::string>& members,
                                           util::CodePage page) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const std::string& name : engine::DragOutTopEntries(folder, members, page))
        urls.push_back(FileUrl(folder + name));
    data->setUrls(urls);
    data->setData(kOwnFormat, QByteArray::number(QCoreApplication::applicationPid()));
    return data;
}

bool IsDragOutData(const QMimeData* data) {
    return data != nullptr && data->hasFormat(kOwnFormat) &&
           data->data(kOwnFormat) == QByteArray::number(QCoreApplication::applicationPid());
}

}  // namespace mainwin
