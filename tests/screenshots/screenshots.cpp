// Renders Corvane's main window and dialogs into PNG files for review, in whatever language
// the environment asks for: the window with an archive listed, the same with its popup menu
// open, the Open Zipfile, Extract, New Folder and Password dialogs, each page of the Options
// notebook, a message box, the box about a damaged archive, the box about files an
// extraction kept, and the progress window of an extraction from the command line. Each is
// opened the way a user opens it (a command of the window, a button of a dialog, an open
// request), grabbed once it has laid itself out, and closed without an answer. Usage:
// corvane_screenshots OUTPUT_FOLDER (Qt's offscreen platform; scripts/screenshots builds and
// runs it). Exits 1 when something did not show.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/languages.h"
#include "app/startup.h"
#include "batch/progress_window.h"
#include "desktop/screen.h"
#include "dialogs/extract_dialog.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "mainwin/work_folder.h"
#include "state/settings.h"
#include "util/numbers.h"

namespace {

// Time for a dialog to lay itself out (and a file dialog to read its folder) before the grab.
constexpr int kSettleMs = 400;
constexpr int kWaitMs = 20000;

std::string g_out;
std::vector<std::string> g_missing;

std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The offscreen platform says for every window that it cannot raise it or grab the
// keyboard; nothing else of Qt's is dropped.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

bool Shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

void Save(const QPixmap& picture, const std::string& name) {
    const std::string path = g_out + "/" + name + ".png";
    if (picture.isNull() || !picture.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "corvane_screenshots: cannot write %s\n", path.c_str());
        g_missing.push_back(name);
        return;
    }
    std::printf("%s\n", path.c_str());
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void Settle(int ms = kSettleMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void CloseWithoutAnswer(QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
}

// Runs `open`, which shows a modal window, at once or later, and may wait for its end.
// Once the window has shown and settled, `shot` gets it; the window is then closed unless
// `shot` closed it. Returns when the window has gone; false when none showed.
bool WhileModal(const std::string& name, const std::function<void()>& open,
                const std::function<void(QWidget*)>& shot) {
    QWidget* before = QApplication::activeModalWidget();
    QPointer<QWidget> seen;
    bool shotDone = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (seen) return;
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || w == before || !w->isVisible()) return;
        seen = w;
        poll.stop();
        QTimer::singleShot(kSettleMs, w, [&, w] {
            shot(w);
            shotDone = true;
            if (w->isVisible()) CloseWithoutAnswer(w);
        });
    });
    poll.start();
    open();
    const bool shown = WaitUntil([&] { return shotDone && (!seen || !seen->isVisible()); });
    if (!shown) {
        std::fprintf(stderr, "corvane_screenshots: %s did not show\n", name.c_str());
        g_missing.push_back(name);
        if (seen) CloseWithoutAnswer(seen);
    }
    return shown;
}

// A top-level as the user sees it: its title in a bar above it (the window manager draws
// that, and the offscreen platform has none), the bar as wide as the title needs.
QPixmap WithTitle(QWidget* w, const QPixmap& content) {
    const QString title = w->windowTitle();
    const QFontMetrics metrics(w->font());
    const int barHeight = metrics.height() + 8;
    const int width = std::max(content.width(), metrics.horizontalAdvance(title) + 16);
    QPixmap canvas(width, barHeight + content.height());
    canvas.fill(QColor(128, 128, 128));
    QPainter p(&canvas);
    p.fillRect(0, 0, width, barHeight, QColor(48, 64, 96));
    p.setPen(Qt::white);
    p.setFont(w->font());
    p.drawText(QRect(8, 0, width - 16, barHeight), Qt::AlignVCenter | Qt::AlignLeft, title);
    p.drawPixmap(0, barHeight, content);
    return canvas;
}

QPixmap Shot(QWidget* w) {
    return WithTitle(w, w->grab());
}

// The window with the menu drawn where it is on the screen, on the grey of the space
// around them.
QPixmap WindowWithMenu(QWidget* frame, QMenu* menu) {
    const QRect frameRect = frame->geometry();
    const QRect menuRect = menu->geometry();
    const QRect all = frameRect.united(menuRect);
    QPixmap canvas(all.size());
    canvas.fill(QColor(128, 128, 128));
    QPainter p(&canvas);
    p.drawPixmap(frameRect.topLeft() - all.topLeft(), frame->grab());
    p.drawPixmap(menuRect.topLeft() - all.topLeft(), menu->grab());
    p.end();
    return WithTitle(frame, canvas);
}

// The pages by the same names in every language, so the sets of two languages compare.
std::string PageFileName(int index) {
    static const char* const kPages[] = {"about", "mode", "editor"};
    return index >= 0 && index < 3 ? kPages[index] : "page" + std::to_string(index + 1);
}

// In a folder of their own, which the Open Zipfile dialog shows: an archive of a few
// members in folders, so the list and the folder column have something to show, and one
// whose members are encrypted.
bool MakeArchives(const std::string& dir) {
    const std::string src = dir + "/members";
    return Shell(
        "mkdir -p " + Quote(src + "/docs") + " " + Quote(src + "/src/lib") + " " +
        Quote(dir + "/archives") + " && cd " + Quote(src) +
        " && printf 'Read me first.\\n' > README.txt"
        " && seq 1 2000 > numbers.txt"
        " && printf 'int main() { return 0; }\\n' > src/main.c"
        " && printf 'void lib(void) {}\\n' > src/lib/lib.c"
        " && seq 1 300 | sed 's/^/line /' > docs/manual.txt"
        " && printf 'Changes\\n' > docs/CHANGES"
        " && zip -q -r " +
        Quote(dir + "/archives/sample.zip") +
        " README.txt numbers.txt docs src"
        " && zip -q -P secret " +
        Quote(dir + "/archives/secret.zip") +
        " README.txt numbers.txt"
        // Cut short, as by a failed download: its end record is gone.
        " && head -c 600 " +
        Quote(dir + "/archives/sample.zip") + " > " + Quote(dir + "/archives/damaged.zip") +
        // A folder that holds the members already, for the kept files' box.
        " && mkdir " + Quote(dir + "/home/out") + " && cp -R . " + Quote(dir + "/home/out/"));
}

// Lists `archive` in the window through the open request, as the command line does.
bool List(mainwin::ClientWindow* client, const std::string& archive) {
    client->Archive().PendingOpenPath = archive;
    client->PostOpenRequest();
    const std::string title = "Corvane - " + archive;
    return WaitUntil([&] {
        return !client->Jobs().Running() &&
               client->Frame()->windowTitle() == QString::fromStdString(title);
    });
}

void Shoot(app::Session& session, const std::string& dir) {
    mainwin::ClientWindow* client = session.Client();
    QWidget* frame = session.frame.get();
    if (!List(client, dir + "/archives/sample.zip")) {
        g_missing.push_back("the listing of sample.zip");
        return;
    }
    client->Container()->setFocus();
    Settle();
    Save(Shot(frame), "01-main-window");

    // The popup menu, opened over the second row as a right click there opens it.
    client->ShowPopup(client->Container()->mapToGlobal(QPoint(60, 50)));
    if (WaitUntil([&] { return client->Popup()->isVisible(); }, 5000)) {
        Settle();
        Save(WindowWithMenu(frame, client->Popup()), "02-popup-menu");
        client->Popup()->close();
    } else {
        g_missing.push_back("the popup menu");
    }
    Settle(100);

    WhileModal(
        "Open Zipfile", [&] { client->Command(mainwin::Command::OpenZipfile); },
        [](QWidget* w) { Save(Shot(w), "03-open-zipfile"); });

    WhileModal(
        "Extract", [&] { client->Command(mainwin::Command::Extract); },
        [](QWidget* w) {
            Save(Shot(w), "04-extract");
            auto* extract = qobject_cast<dialogs::ExtractDialog*>(w);
            if (extract == nullptr) {
                g_missing.push_back("New Folder (the Extract dialog is not the program's own)");
                return;
            }
            // The New Folder button of the Extract dialog.
            WhileModal(
                "New Folder", [extract] { extract->Command(268); },
                [](QWidget* n) { Save(Shot(n), "05-new-folder"); });
        });

    // The notebook, each page in turn.
    if (QDialog* notebook = client->OpenOptionsDialog()) {
        Settle();
        auto* tabs = notebook->findChild<QTabWidget*>();
        if (tabs == nullptr || tabs->count() == 0) g_missing.push_back("the Options pages");
        for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            Settle(150);
            Save(Shot(notebook), "06-options-" + std::to_string(i + 1) + "-" + PageFileName(i));
        }
        notebook->reject();
        delete notebook;
    } else {
        g_missing.push_back("Options");
    }

    // A message box: an open request for a file that is gone.
    client->Archive().PendingOpenPath = dir + "/archives/gone.zip";
    WhileModal(
        "a message box", [&] { client->OpenRequest(); },
        [](QWidget* w) { Save(Shot(w), "07-message-box"); });

    // The Password dialog: Extract on an archive whose members are encrypted.
    if (!List(client, dir + "/archives/secret.zip")) {
        g_missing.push_back("the listing of secret.zip");
        return;
    }
    WhileModal(
        "Password", [&] { client->Command(mainwin::Command::Extract); },
        [](QWidget* w) { Save(Shot(w), "08-password"); });

    // The box about a damaged archive, with its offer of a repair.
    client->Archive().PendingOpenPath = dir + "/archives/damaged.zip";
    WhileModal(
        "the damaged archive's box", [&] { client->OpenRequest(); },
        [](QWidget* w) { Save(Shot(w), "09-damaged-archive"); });

    // The kept files' box: all members into a folder that holds them already, with
    // Overwrite off.
    if (!List(client, dir + "/archives/sample.zip")) {
        g_missing.push_back("the second listing of sample.zip");
        return;
    }
    client->Archive().ExtractTarget = dir + "/home/out/";
    WhileModal(
        "the kept files' box", [&] { client->Jobs().StartExtraction(false); },
        [](QWidget* w) { Save(Shot(w), "10-kept-files"); });
    WaitUntil([&] { return !client->Jobs().Running(); });

    // The progress window of extract here, part way through a run.
    batch::ProgressWindow progress({});
    progress.Begin(dir + "/archives/sample.zip", util::kDefaultCodePage);
    engine::ProgressReading reading;
    reading.done = 423'000'000;
    reading.total = 1'250'000'000;
    reading.rate = 61'500'000;
    reading.secondsLeft = 14;
    progress.Progress(reading);
    progress.show();
    Settle();
    Save(Shot(&progress), "11-extract-here-progress");
    progress.close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    g_out = argv[1];
    if (!Shell("mkdir -p " + Quote(g_out))) return 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    // A home of its own: the profile, the working directory and the dialogs' folders never
    // touch the user's.
    char tmpl[] = "/tmp/corvane-screenshots-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) return 1;
    const std::string dir = tmpl;
    for (const char* sub : {"home", "tmp", "config", "data", "runtime"})
        if (!Shell("mkdir -p -m 0700 " + Quote(dir + "/" + sub))) return 1;
    setenv("HOME", (dir + "/home").c_str(), 1);
    setenv("TMP", (dir + "/tmp").c_str(), 1);
    unsetenv("TEMP");
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (dir + "/runtime").c_str(), 1);
    if (!MakeArchives(dir)) {
        std::fprintf(stderr, "corvane_screenshots: zip could not make the archives\n");
        return 1;
    }

    qInstallMessageHandler(QuietOffscreen);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setApplicationName("Corvane");
    // The language and numbers as the start-up chooses them; the build's translations lie
    // beside this program's folder.
    app::LoadLanguage(QLocale(), QCoreApplication::applicationDirPath() + "/../translations");
    util::UseNumberLocale(QLocale());

    // The window as the start-up makes it.
    app::Session session;
    if (!mainwin::MakeWorkDir(session.paths)) return 1;
    session.frame = mainwin::CreateMainWindow(session.settings, session.paths);
    session.paths.ProfilePath = state::ProfilePathForUser();
    const int mh = session.Client()->MenuHeight();
    desktop::SetWindowPlace(session.frame.get(), {75, 75, 32 * mh, 12 * mh});
    app::LoadAndApplySettings(session);
    app::StyleMainWindow(session.Client());
    session.frame->show();
    session.frame->activateWindow();

    Shoot(session, dir);

    app::EndOfApplication(session);
    session.frame.reset();
    Shell("rm -rf " + Quote(dir));
    for (const std::string& name : g_missing)
        std::fprintf(stderr, "corvane_screenshots: missing: %s\n", name.c_str());
    return g_missing.empty() ? 0 : 1;
}
