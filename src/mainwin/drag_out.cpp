#include "mainwin/drag_out.h"

#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTableView>
#include <QUrl>

#include "engine/drag_out_job.h"
#include "engine/run_owner.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "mainwin/window_sink.h"
#include "platform/files.h"
#include "state/app_state.h"
#include "state/workdir.h"
#include "util/numbers.h"
#include "util/paths.h"

namespace mainwin {

namespace {

constexpr char kOwnFormat[] = "application/x-corvane-drag-out";

struct Ready {
    std::string archive;
    std::vector<std::string> members;
    bool valid = false;
};

QPointer<FileContainer> g_container;
std::function<void(std::unique_ptr<QMimeData>)> g_runner;
// Members extracted for a drag whose button was let go before the extraction ended.
Ready g_ready;

QUrl FileUrl(const std::string& path) {
    // The path's bytes, percent-encoded as they are: a name that is not UTF-8 stays itself.
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

void HandOver(const std::vector<std::string>& members) {
    std::unique_ptr<QMimeData> data = DragOutMimeData(DragOutFolder(), members);
    if (g_runner) {
        g_runner(std::move(data));
        return;
    }
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        // The button went up while the members were extracted: the next drag takes them.
        g_ready = {state::App.ArchivePath, members, true};
        SetStatusText("  " + util::FormatCount(static_cast<uint32_t>(data->urls().size())) +
                      (data->urls().size() == 1 ? " item ready to drag" : " items ready to drag"));
        return;
    }
    QWidget* source = g_container ? g_container->NameView()->viewport() : nullptr;
    auto* drag = new QDrag(source ? static_cast<QObject*>(source) : qApp);
    drag->setMimeData(data.release());
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

}  // namespace

std::string DragOutFolder() {
    return state::App.WorkDir + engine::kDragOutFolderName;
}

void InstallDragOut(FileContainer* container) {
    g_container = container;
    g_ready = {};
    for (QTableView* v : {container->NameView(), container->DetailView()}) v->setDragEnabled(true);
    // The view has found a drag gesture on selected rows; the drag itself comes after the
    // extraction, once the view has let go of the mouse.
    container->Model()->onDragStart = [] {
        QMetaObject::invokeMethod(
            qApp, [] { StartDragOut(); }, Qt::QueuedConnection);
    };
}

bool StartDragOut() {
    if (!g_container || JobRunning() || state::App.ArchivePath.empty()) return false;
    std::vector<std::string> members = MemberPaths(true);
    if (members.empty()) return false;
    if (g_ready.valid && g_ready.archive == state::App.ArchivePath && g_ready.members == members) {
        g_ready.valid = false;
        HandOver(members);
        return true;
    }
    g_ready = {};
    if (!state::EnsureWorkDir()) return false;
    engine::DragOutInput in;
    in.archivePath = state::App.ArchivePath;
    in.folder = DragOutFolder();
    in.members = members;
    in.all = static_cast<int64_t>(members.size()) == state::App.EntryCount;
    in.viewCopy = state::App.ViewCopyPath;
    return Runs().Start(
        std::make_unique<engine::DragOutJob>(std::move(in)),
        std::make_unique<WindowSink>([members = std::move(members)](const engine::JobResult& r) {
            FocusMemberList();
            if (!r.ok) return;
            // Out of the job's report, so the drag's own loop runs from
            // the main loop.
            QMetaObject::invokeMethod(
                qApp, [members] { HandOver(members); }, Qt::QueuedConnection);
        }));
}

std::unique_ptr<QMimeData> DragOutMimeData(const std::string& folder,
                                           const std::vector<std::string>& members) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const std::string& name : engine::DragOutTopEntries(folder, members))
        urls.push_back(FileUrl(folder + name));
    data->setUrls(urls);
    data->setData(kOwnFormat, QByteArray::number(QCoreApplication::applicationPid()));
    return data;
}

bool IsDragOutData(const QMimeData* data) {
    return data != nullptr && data->hasFormat(kOwnFormat) &&
           data->data(kOwnFormat) == QByteArray::number(QCoreApplication::applicationPid());
}

void SetDragRunner(std::function<void(std::unique_ptr<QMimeData>)> runner) {
    g_runner = std::move(runner);
}

}  // namespace mainwin
