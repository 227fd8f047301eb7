/*
 * Builds the surroundings a test runs in and the means to look at its results. The file helpers go
 * largely through Shell and ShellQuote, so folders and archives are made by real commands, and the
 * waiting helpers pump Qt events on the calling thread. AppTest sets HOME before it takes the
 * default settings, and TMP and the XDG folders before the work folder is made. WindowTest adds a
 * main window, reaches its parts through the frame, and lets running jobs end before the window
 * goes.
 */
#include "test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QThread>
#include <QWidget>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/screen.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "mainwin/work_folder.h"
#include "platform/files.h"
#include "platform/process.h"

namespace ts {

TempDir::TempDir() {
    std::string tmpl = "/tmp/corvane-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer; p
    // points into tmpl and is copied to path_ before tmpl goes.
    char* p = mkdtemp(tmpl.data());
    if (p == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = p;
}

TempDir::~TempDir() {
    // A test may have taken permissions away from its own folders; rm could not empty those before
    // the owner has them back.
    Shell("chmod -R u+rwx " + ShellQuote(path_) + " 2>/dev/null; rm -rf " + ShellQuote(path_));
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::map<std::string, std::string> TreeOf(const std::string& dir, TreeParts parts) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    if (!fs::exists(dir)) return tree;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
         ++it) {
        // lexically_relative works on the path's text alone, so a link is named by where it stands
        // and not by its target.
        const std::string rel = it->path().lexically_relative(dir).string();
        // Links must be tested first, as is_directory and is_regular_file look through a link at
        // its target.
        if (parts.links && it->is_symlink())
            tree[rel] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory()) {
            if (parts.folders) tree[rel + "/"] = "";
        } else if (it->is_regular_file())
            tree[rel] = ReadFile(it->path().string());
    }
    return tree;
}

void MakeDirs(const std::string& path) {
    Shell("mkdir -p " + ShellQuote(path));
}

int Shell(const std::string& command) {
    int rc = std::system(command.c_str());
    // system returns a wait status, not an exit code: on Linux an exit with 3 arrives as 768. A
    // shell ended by a signal gives -1.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string ShellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        // Nothing but the quote itself is special inside single quotes, so it closes the string,
        // adds an escaped quote and opens the string again.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

void MakeZip(const std::string& archive, const std::string& dir,
             const std::vector<std::pair<std::string, std::string>>& files,
             const std::string& options) {
    MakeDirs(dir);
    std::string names;
    for (const auto& [name, content] : files) {
        std::string full = dir + "/" + name;
        if (!name.empty() && name.back() == '/') {
            MakeDirs(full);
        } else {
            auto slash = full.rfind('/');
            MakeDirs(full.substr(0, slash));
            WriteFile(full, content);
        }
        // "./" keeps a name such as "-d" from being taken for an option by zip.
        names += " " + ShellQuote("./" + name);
    }
    // The cd makes the stored names relative to `dir`, and a relative `archive` would be taken
    // from there too. `options` goes in unquoted, so it can hold several.
    std::string cmd =
        "cd " + ShellQuote(dir) + " && zip -q -D " + options + " " + ShellQuote(archive) + names;
    if (Shell(cmd) != 0) throw std::runtime_error("zip failed: " + cmd);
}

void ProcessEvents(int ms) {
    QElapsedTimer t;
    t.start();
    // The test comes after the body, so 0 ms still makes one pass over the waiting events.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (ms > 0) QThread::msleep(1);
    } while (t.elapsed() < ms);
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    // done() is asked before the clock is read, so a condition met during the last pass still
    // counts as success.
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

std::string RealUnzip() {
    static const std::string real = [] {
        std::string found;
        platform::FindOnPath("unzip", &found);
        return found;
    }();
    return real;
}

FakeUnzip::FakeUnzip(const TempDir& tmp, const std::string& body)
    : oldPath_(platform::GetEnv("PATH")) {
    const std::string bin = tmp / "fake-bin";
    MakeDirs(bin);
    WriteFile(bin + "/unzip", "#!/bin/sh\nREAL_UNZIP=" + ShellQuote(RealUnzip()) + "\n" + body);
    Shell("chmod +x " + ShellQuote(bin + "/unzip"));
    setenv("PATH", (bin + ":" + oldPath_).c_str(), 1);
}

FakeUnzip::~FakeUnzip() {
    setenv("PATH", oldPath_.c_str(), 1);
}

std::string MakeRecordingScript(const std::string& dir, const std::string& logFile) {
    std::string script = dir + "/record-editor";
    // printf '%s\n' records an argument such as "-n" or one with a backslash as it is, which echo
    // may not. The line "---" closes the record of one start.
    WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> " +
                          ShellQuote(logFile) + "\necho --- >> " + ShellQuote(logFile) + "\n");
    Shell("chmod +x " + ShellQuote(script));
    return script;
}

std::string WithoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Stepping over the '&' and copying the next character whatever it is turns "&Open" into
        // "Open" and "&&" into "&". A lone '&' at the end is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out.toUtf8().toStdString();
}

int ExtractedCount(const std::string& status) {
    const size_t word = status.find(" extracted to");
    if (word == std::string::npos) return -1;
    // `word` is the space before "extracted", so the search from word - 1 finds the space before
    // "file" or "files", where the number ends.
    size_t end = status.rfind(' ', word - 1);
    if (end == std::string::npos) return -1;
    // The count is grouped ("1,000 files"): digits and the commas between them.
    size_t begin = end;
    std::string digits;
    // The number is read backwards: "1,000" gives 0, 0, 0, a comma and 1, and digits becomes
    // "1000". A comma counts only once a digit to its right has been taken.
    while (begin > 0 && (std::isdigit(static_cast<unsigned char>(status[begin - 1])) ||
                         (status[begin - 1] == ',' && !digits.empty()))) {
        --begin;
        if (status[begin] != ',') digits.insert(digits.begin(), status[begin]);
    }
    return digits.empty() ? -1 : std::stoi(digits);
}

void AppTest::SetUp() {
    // The program's tests drive the real tools; without them they fail loudly.
    ASSERT_EQ(Shell("command -v unzip >/dev/null && command -v zip >/dev/null"), 0)
        << "unzip and zip must be installed (scripts/deps installs them)";
    // A home of the test's own: the defaults (the folders the dialogs start in) are made
    // from it, and nothing of the machine's user is read or written.
    MakeDirs(tmp / "home");
    setenv("HOME", (tmp / "home").c_str(), 1);
    settings = state::DefaultSettings();
    paths = {};
    MakeDirs(tmp / "tmpbase");
    MakeDirs(tmp / "config");
    MakeDirs(tmp / "data");
    setenv("TMP", (tmp / "tmpbase").c_str(), 1);
    unsetenv("TEMP");
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (tmp / "data").c_str(), 1);
    ASSERT_TRUE(mainwin::MakeWorkDir(paths));
    rec.Clear();
}

std::vector<std::string> AppTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& e : rec.Boxes()) texts.push_back(e.text);
    return texts;
}

void WindowTest::SetUp() {
    AppTest::SetUp();
    frame_ = mainwin::CreateMainWindow(settings, paths);
    const int mh = Client()->MenuHeight();
    desktop::SetWindowPlace(frame_.get(), {75, 75, 32 * mh, 12 * mh});
}

void WindowTest::TearDown() {
    // WaitIdle reaches the jobs through the frame, so it comes before the reset.
    WaitIdle();
    frame_.reset();
    AppTest::TearDown();
}

mainwin::ClientWindow* WindowTest::Client() const {
    return mainwin::ClientOf(frame_.get());
}

mainwin::FileContainer* WindowTest::Container() const {
    return Client()->Container();
}

mainwin::WindowJobs& WindowTest::Jobs() const {
    return Client()->Jobs();
}

state::ArchiveState& WindowTest::Archive() const {
    return Client()->Archive();
}

std::string WindowTest::StatusText() const {
    return mainwin::StatusText(Client()->StatusLine());
}

void WindowTest::List(const std::string& archive) {
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks
    // HasFatalFailure.
    ASSERT_TRUE(Jobs().StartOpenJob(archive, false));
    ASSERT_TRUE(WaitIdle());
}

void WindowTest::SelectMembers(const std::set<std::string>& members) {
    Container()->Selection()->clearSelection();
    auto* model = Container()->Model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (members.count(model->RecordAtRow(row).MemberPath())) Container()->SelectRow(row, true);
    // A path that is not in the list makes the count fall short, and two rows sharing one path
    // make it too high.
    ASSERT_EQ(mainwin::CountSelected(Container()), members.size());
}

bool WindowTest::WaitIdle(int timeoutMs) {
    return WaitUntil([this] { return !Jobs().Running(); }, timeoutMs);
}

}  // namespace ts
