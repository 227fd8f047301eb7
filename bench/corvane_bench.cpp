// Corvane against UnZip at 1,000 to 1,000,000 members: open, extract-all and extract-selected
// through the real window (offscreen) until the status line shows the result, the same UnZip
// runs timed alone, Corvane's CPU (alone and with its UnZip children) and memory, the three
// sorts, the longest hold-up of the GUI thread, and the window's steps that must stay linear.
// Reports, asserts nothing.
//
//   corvane_bench [SIZE...]      sizes default to 1000 10000 100000 250000 1000000
//   corvane_bench --gestures [N] the window's steps, Find's time per keystroke and Test against
//                                one unzip -tqq,
//                                at N members (default 1,000,000)
//   CORVANE_BENCH_ARCHIVES=DIR   makes the archives there once and reuses them
//   CORVANE_BENCH_NO_EXTRACT=1   measures opens, sorts and steps only
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "control_ids/control_ids.h"
#include "desktop/screen.h"
#include "engine/extract_job.h"
#include "engine/progress.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/find_bar.h"
#include "mainwin/window_jobs.h"
#include "mainwin/work_folder.h"
#include "members/comparators.h"
#include "platform/read_position.h"
#include "platform/recorder.h"
#include "state/program.h"
#include "state/workdir.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "unzip/args.h"

// Passed to posix_spawnp for the UnZip children started here, so they inherit the private HOME and
// TMP that main sets.
extern char** environ;

namespace {

// What the program's start-up owns, and the window made over it.
struct Program {
    state::StartPaths paths;
    state::Settings settings;
    // Created from the paths and settings above and declared after them, so it is destroyed first
    // if it still exists. CloseWindow empties it and MakeWindow fills it again for the next
    // archive.
    std::unique_ptr<QWidget> frame;
};
// Points at a local of main. It must be set before MakeWindow or one of the accessors below is
// called, since they follow it without a check.
Program* g_program = nullptr;

// Null between CloseWindow and the next MakeWindow.
QWidget* Frame() {
    return g_program->frame.get();
}
// Looked up afresh on each call, because the window is destroyed and rebuilt after each archive. A
// pointer or reference obtained through these accessors must not be kept across CloseWindow.
mainwin::ClientWindow* Client() {
    return mainwin::ClientOf(Frame());
}
mainwin::FileContainer* Container() {
    return Client()->Container();
}
mainwin::WindowJobs& Jobs() {
    return Client()->Jobs();
}
state::ArchiveState& Shown() {
    return Client()->Archive();
}
std::string StatusText() {
    return mainwin::StatusText(Client()->StatusLine());
}

// ---------------------------------------------------------------- clocks and counters

double NowMs() {
    // Started by the first call and shared by the later ones, so times taken in different
    // functions can be subtracted from each other. It needs no QApplication: main already calls it
    // while making the archives.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The value is a running total, so callers subtract an earlier reading. RUSAGE_SELF covers every
// thread of this process, RUSAGE_THREAD the calling thread alone, and RUSAGE_CHILDREN only those
// children already waited for. Seconds and microseconds are joined into milliseconds: 1 s and
// 250,000 us give 1,250.
double CpuMs(int who) {
    rusage u{};
    getrusage(who, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// A high-water mark in KiB (Linux's unit) that never falls during the process. The sizes are
// therefore measured in ascending order: after a large archive, a smaller one would show the
// larger one's peak.
long PeakKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The second field of statm is the number of resident pages. With pages of 4,096 bytes the factor
// is 4, so 2,500 pages give 10,000 KiB. Unlike the peak, this can fall again.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Takes a copy, so sorting leaves the caller's order alone; RunGestures still reads the first
// key's time from the same vector. An even count averages the two middle values: {3, 1, 2, 10}
// gives 2.5. An empty list gives 0, which the report prints as such.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A comma goes before a digit when the number of digits left is a multiple of 3. In 1234567 that
// holds at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567; the test i > 0 keeps 123 from
// becoming ",123". It is meant for counts of zero or more.
std::string Grouped(long long n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Returns a string by value. The report's printf calls use its c_str() within the same full
// expression, which is as long as the temporary lives.
std::string Fixed(double v, int decimals = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// ---------------------------------------------------------------- UnZip timed alone

struct ChildRun {
    double wallMs = 0;
    double cpuMs = 0;  // user + sys of the child
    double sysMs = 0;  // of which in the kernel
    // The exit code, or -1 when the run could not be started or was ended by a signal. The times
    // stay 0 if it never started.
    int status = -1;
};

// One UnZip run with its output to /dev/null, timed from spawn to reap.
ChildRun RunUnzip(const unzip::Args& args) {
    std::vector<char*> argv;
    std::string prog = "unzip";
    argv.push_back(prog.data());
    // argv needs writable char pointers, so the arguments are copied. The pointers are taken only
    // once the copy is complete, and `copy` must not change or go away before the spawn, or they
    // would dangle.
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // With standard input at /dev/null, a question from UnZip meets end of file at once instead of
    // holding up the benchmark.
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    ChildRun r;
    // The clock starts after the argument list and the file actions are built, so a selection of
    // 1,000 members does not charge its preparation to UnZip.
    const double t0 = NowMs();
    pid_t pid = -1;
    if (posix_spawnp(&pid, "unzip", &fa, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage u{};
        // wait4 reaps this one child and returns its own usage, where RUSAGE_CHILDREN would mix it
        // with the earlier children. A signal can interrupt the wait, which is then repeated;
        // otherwise the child would stay unreaped and its figures empty.
        while (wait4(pid, &status, 0, &u) < 0 && errno == EINTR) {
        }
        r.wallMs = NowMs() - t0;
        r.cpuMs = (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
                  (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
        r.sysMs = u.ru_stime.tv_sec * 1e3 + u.ru_stime.tv_usec / 1e3;
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&fa);
    return r;
}

// A running total over the children reaped so far, the standalone UnZip runs and shell commands
// included. A caller must read it directly before and after the part it measures, with no other
// child in between.
double ChildrenSysMs() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return u.ru_stime.tv_sec * 1e3 + u.ru_stime.tv_usec / 1e3;
}

// How fast this disk creates small files: `count` files of 500 bytes in one folder, from
// one process, synced once at the end.
double FilesPerSecond(const std::string& dir, int count) {
    ts::Shell("rm -rf " + ts::ShellQuote(dir));
    ts::MakeDirs(dir);
    const std::string data(500, 'x');
    // Flushes what earlier steps left unwritten, so that it is not charged to the timed part.
    sync();
    const double t0 = NowMs();
    for (int i = 0; i < count; ++i) {
        const std::string path = dir + "/f" + std::to_string(i);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) break;
        if (write(fd, data.data(), data.size()) < 0) break;
        close(fd);
    }
    // Inside the timed part, so the figure includes getting the files to disk and not just into
    // the page cache. The removal that follows is outside it. 20,000 files in 4,000 ms give 5,000
    // a second.
    sync();
    const double ms = NowMs() - t0;
    ts::Shell("rm -rf " + ts::ShellQuote(dir));
    return count / (ms / 1e3);
}

// One UnZip run with its standard output read through a pipe by a reader that does nothing
// else: the floor of any front end (to /dev/null UnZip pays no pipe at all).
ChildRun RunUnzipPiped(const unzip::Args& args) {
    // Same argument handling as RunUnzip; the difference is where standard output goes.
    std::vector<char*> argv;
    std::string prog = "unzip";
    argv.push_back(prog.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    ChildRun r;
    // O_CLOEXEC closes both original ends in the child at exec. The copy that dup2 puts on
    // descriptor 1 does not carry the flag, so UnZip keeps exactly that one. Without a pipe the
    // result keeps its default status of -1.
    if (pipe2(fds, O_CLOEXEC) != 0) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    const double t0 = NowMs();
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, "unzip", &fa, nullptr, argv.data(), environ) == 0;
    // The parent has to drop its write end before reading. While it is open, read never reports
    // end of file after UnZip exits, and the loop below would wait forever.
    close(fds[1]);
    if (started) {
        std::vector<char> buffer(65536);
        // Discards the data and ends at end of file, when UnZip has closed its output, or on an
        // error. Reading comes before waiting: an UnZip blocked on a full pipe would never exit.
        while (read(fds[0], buffer.data(), buffer.size()) > 0) {
        }
        int status = 0;
        rusage u{};
        while (wait4(pid, &status, 0, &u) < 0 && errno == EINTR) {
        }
        // The time runs until the child is reaped, as in RunUnzip. sysMs is not filled here; the
        // caller uses only the wall time.
        r.wallMs = NowMs() - t0;
        r.cpuMs = (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
                  (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(fds[0]);
    posix_spawn_file_actions_destroy(&fa);
    return r;
}

// ---------------------------------------------------------------- the archives

struct Archive {
    int files = 0;    // file members (what the status line counts)
    int folders = 0;  // folder entries (listed by UnZip, never shown)
    // Size of the zip file itself, taken with stat, not of the unpacked members.
    // MeasureProgressCost also spreads its offsets over it.
    long long bytes = 0;
    std::string path;
    bool large = false;  // 100 members of 4 MB text
    std::string Label() const;
};

// 100 files of 4 MB of hexadecimal text (deflates about 2:1), zipped once.
Archive MakeLargeArchive(const std::string& dir) {
    Archive a;
    a.files = 100;
    a.large = true;
    a.path = dir + "/large-100x4MB.zip";
    struct stat st {};
    // An existing file of this name is reused on its name alone; its content is not checked. A
    // change to the generator below needs a new name, or the old archive has to be deleted.
    if (stat(a.path.c_str(), &st) != 0) {
        const std::string tree = dir + "/tree-large";
        ts::Shell("rm -rf " + ts::ShellQuote(tree));
        ts::MakeDirs(tree + "/big");
        // A fixed start value for the shift-and-xor generator, so the same text is produced on
        // each run and figures can be compared between runs. It must not be zero, since shifts and
        // xors would then yield zero for ever.
        uint64_t x = 88172645463325252ull;
        std::string text;
        for (int f = 0; f < a.files; ++f) {
            text.clear();
            // Each pass adds 16 digits and one separator, so a file ends at the first multiple of
            // 17 at or above 4,194,304, which is 4,194,308 bytes.
            while (text.size() < (4u << 20)) {
                for (int k = 0; k < 16; ++k) {
                    x ^= x << 13;
                    x ^= x >> 7;
                    x ^= x << 17;
                    // The low four bits choose one of 16 digits. A character thus carries 4 bits
                    // of information in 8, which is where the ratio of about 2:1 comes from.
                    text += "0123456789abcdef"[x & 15];
                }
                // Two other bits decide the separator: a line break about one time in four,
                // otherwise a space.
                text += (x >> 8) % 4 == 0 ? '\n' : ' ';
            }
            char name[32];
            std::snprintf(name, sizeof name, "/big/part%03d.txt", f);
            ts::WriteFile(tree + name, text);
        }
        // Zipping from inside the tree makes the member names start at "big/". The shell then
        // leaves the tree before removing it.
        ts::Shell("cd " + ts::ShellQuote(tree) + " && zip -q -r " + ts::ShellQuote(a.path) +
                  " big && cd / && rm -rf " + ts::ShellQuote(tree));
    }
    // Repeated because a newly made archive was not there at the first call.
    stat(a.path.c_str(), &st);
    a.bytes = st.st_size;
    return a;
}

std::string Archive::Label() const {
    return large ? "100 of 4 MB text" : Grouped(files);
}

// A folder holds 100 files and a package 100 folders. Member 12345 is
// proj/pkg01/sub23/file012345.txt: 12345 / 10000 = 1, and 123 % 100 = 23. CountFolders and
// WriteTree depend on this layout, so the three must change together.
std::string MemberName(int i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "proj/pkg%02d/sub%02d/file%06d.txt", i / 10000, (i / 100) % 100,
                  i);
    return buf;
}

// Writes the tree of `files` small text files (lengths and times spread, so every sort
// moves records) below `dir`.
void WriteTree(const std::string& dir, int files) {
    const time_t base = 1577836800;  // 2020-01-01
    std::string lastFolder;
    for (int i = 0; i < files; ++i) {
        const std::string name = MemberName(i);
        const std::string folder = name.substr(0, name.rfind('/'));
        // Members of one folder come one after another, so the folder is made once per 100 files
        // instead of once per file.
        if (folder != lastFolder) {
            ts::MakeDirs(dir + "/" + folder);
            lastFolder = folder;
        }
        const std::string line = "line of member " + std::to_string(i) + " in a benchmark tree\n";
        std::string content;
        // Lengths run from 200 to 999 bytes. Member 30 gets 200 + 1110 % 800 = 510. As 37 and 800
        // share no factor, 800 consecutive members take each length once, in a scattered order.
        const size_t length = 200 + static_cast<size_t>(i) * 37 % 800;
        while (content.size() < length) content += line;
        // The loop overshoots by up to a line; this cuts to the exact length, possibly in the
        // middle of one.
        content.resize(length);
        const std::string path = dir + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Stops the whole program: an archive with a member missing would fail the count checks
        // later, far from the cause.
        if (fd < 0 || ::write(fd, content.data(), content.size()) < 0) {
            std::perror(path.c_str());
            std::exit(1);
        }
        // Scatters the times over `files` different minutes. With 1,000 files, member 1 gets
        // minute 919, or 55,140 s after the base. The product is formed in long long because
        // 999,999 * 7919 does not fit an int. Whole minutes also pass unchanged through the
        // two-second time stamps of a zip.
        const time_t when =
            base + static_cast<time_t>(static_cast<long long>(i) * 7919 % files) * 60;
        const timespec times[2] = {{when, 0}, {when, 0}};
        // Set after the write, which would otherwise put the present time back. zip takes the
        // member's date from here.
        futimens(fd, times);
        ::close(fd);
    }
}

// The folder entries `zip -r` adds: "proj/", one "pkgNN/" per 10,000 files and one
// "subNN/" per 100.
int CountFolders(int files) {
    // Both divisions round up, since a partly filled folder still has its entry. 1,000 files give
    // 1 + 1 + 10 = 12, and 250,000 give 1 + 25 + 2,500 = 2,526.
    return 1 + (files + 9999) / 10000 + (files + 99) / 100;
}

// The archives, made with `zip -r` over generated trees (all zips at once), or reused.
std::vector<Archive> MakeArchives(const std::string& dir, const std::vector<int>& sizes) {
    std::vector<Archive> out;
    std::string zips;
    for (int n : sizes) {
        Archive a;
        a.files = n;
        a.folders = CountFolders(n);
        a.path = dir + "/members-" + std::to_string(n) + ".zip";
        struct stat st {};
        // As with the large archive, a file of the right name is reused without a look inside.
        // Only missing ones get a tree and a zip command.
        if (stat(a.path.c_str(), &st) != 0) {
            const std::string tree = dir + "/tree-" + std::to_string(n);
            // Clears what an interrupted earlier run may have left, which zip -r would otherwise
            // take in.
            ts::Shell("rm -rf " + ts::ShellQuote(tree));
            WriteTree(tree, n);
            // One background subshell per archive. zip writes to a ".part" name and mv follows
            // only if it succeeded, so an interrupted run leaves nothing under the final name for
            // a later one to reuse. The semicolon makes the tree go away in either case.
            zips += "(cd " + ts::ShellQuote(tree) + " && zip -q -r " +
                    ts::ShellQuote(a.path + ".part") + " proj && mv " +
                    ts::ShellQuote(a.path + ".part") + " " + ts::ShellQuote(a.path) +
                    "; cd / && rm -rf " + ts::ShellQuote(tree) + ") & ";
        }
        out.push_back(a);
    }
    // The closing `wait` keeps the shell until the background jobs have ended; without it the
    // check below would look for files still being written.
    if (!zips.empty()) ts::Shell(zips + "wait");
    // A second pass, because the sizes are known only once the zips are done. A missing archive
    // ends the program here instead of yielding empty figures.
    for (Archive& a : out) {
        struct stat st {};
        if (stat(a.path.c_str(), &st) != 0) {
            std::fprintf(stderr, "could not make %s\n", a.path.c_str());
            std::exit(1);
        }
        a.bytes = st.st_size;
    }
    return out;
}

// ---------------------------------------------------------------- watching the window

// Notes when the status line first paints each text, and the longest gap between the
// ticks of a 5 ms timer (how long the GUI thread was held up).
class Watcher : public QObject {
  public:
    // Blanks the status line and lets it paint: the result's text then always differs from
    // what the line shows, so its first paint is the moment the user sees it.
    void Reset() {
        Client()->StatusLine()->setText(QString());
        // repaint() draws at once, before the record below is cleared, so the blank text's own
        // paint is not kept.
        Client()->StatusLine()->repaint();
        painted_.clear();
        maxGapMs_ = 0;
        // Restarts the gap here. Otherwise the first tick would count the idle time since the
        // previous measurement as a hold-up.
        lastTick_ = NowMs();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees the event before the label handles it, so the time noted is that of the
        // paint's start. The filter is installed on the status line by MakeWindow.
        if (event->type() == QEvent::Paint && watched == Client()->StatusLine()) {
            const QString text = Client()->StatusLine()->text();
            // Only the first paint of a text counts. A later repaint of the same text, for
            // instance after the window is redrawn, must not move the recorded moment.
            if (!painted_.count(text)) painted_[text] = NowMs();
        }
        // Lets the event go on to the label; returning true would swallow the paint and the line
        // would stay blank.
        return false;
    }
    void Tick() {
        // Ticks come from the GUI thread's own event loop, so a handler that runs for 80 ms delays
        // the next tick and shows as a gap of at least 80. An idle thread reads about 5, the
        // timer's interval, and not 0.
        const double now = NowMs();
        maxGapMs_ = std::max(maxGapMs_, now - lastTick_);
        lastTick_ = now;
    }
    // When the status line first painted `text`; negative when it has not.
    double PaintedAt(const QString& text) const {
        auto it = painted_.find(text);
        return it == painted_.end() ? -1 : it->second;
    }
    double MaxGapMs() const { return maxGapMs_; }

  private:
    // First paint of each text since Reset, in NowMs time.
    std::map<QString, double> painted_;
    double maxGapMs_ = 0;
    double lastTick_ = 0;
};

// Must be set before MakeWindow, which installs it on the status line, and before WaitUntilShown,
// whose ticks go to it.
Watcher* g_watch = nullptr;

struct Seen {
    double wallMs = 0;    // start to the first paint of the final status text
    double cpuMs = 0;     // this process's user + sys meanwhile (children excluded)
    double guiCpuMs = 0;  // of which the GUI thread's
    double maxGapMs = 0;
    // The line's text when the wait ended, which the callers compare with the result they expect.
    std::string status;
    // The time limit ended the wait. wallMs is no usable time then, and the open, extract and test
    // measurements report ok = false.
    bool timedOut = false;
};

// Runs the event loop until no job runs and `ready` holds, and the status line has painted
// its final text. The wall time ends at that paint.
Seen WaitUntilShown(double t0, double cpu0, double guiCpu0, const std::function<bool()>& ready,
                    int timeoutMs = 900000) {
    QEventLoop loop;
    QTimer tick;
    // Keeps the ticks close to 5 ms, so that the gaps measure the thread's hold-ups and not the
    // slack of a coarse timer.
    tick.setTimerType(Qt::PreciseTimer);
    Seen seen;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        g_watch->Tick();
        // Tested before the conditions below, so a job that never ends, or a `ready` that never
        // holds, still ends the wait. The default limit is 15 minutes.
        if (NowMs() - t0 > timeoutMs) {
            seen.timedOut = true;
            loop.quit();
        }
        // `ready` covers moments when no job runs but the work is not over, such as between the
        // encryption check and the extraction it leads to.
        if (Jobs().Running() || !ready()) return;
        // A text that is set but not yet painted gives a negative value and the loop goes on,
        // which lets the paint happen.
        if (g_watch->PaintedAt(Client()->StatusLine()->text()) >= 0) loop.quit();
    });
    tick.start(5);
    loop.exec();
    // The counters are read first, before further work adds to them. They include the short
    // stretch from the paint to the tick that noticed it.
    seen.cpuMs = CpuMs(RUSAGE_SELF) - cpu0;
    seen.guiCpuMs = CpuMs(RUSAGE_THREAD) - guiCpu0;
    // Taken from the recorded paint rather than from the present, so the polling delay of up to
    // one tick is not part of the wall time.
    seen.wallMs = g_watch->PaintedAt(Client()->StatusLine()->text()) - t0;
    seen.maxGapMs = g_watch->MaxGapMs();
    seen.status = StatusText();
    return seen;
}

// Runs the event loop for a fixed time. Layout and painting queued by one step are thereby done
// before the next step's clock starts.
void Settle(int ms = 50) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void MakeWindow() {
    g_program->frame = mainwin::CreateMainWindow(g_program->settings, g_program->paths);
    QWidget* frame = Frame();
    // Inside the offscreen screen (800 x 600): a part outside it is never painted.
    desktop::SetWindowPlace(frame, {20, 20, 760, 540});
    frame->show();
    // Needed for each new window: its status line is a new label, and without the filter no paint
    // would be recorded and the waits would run to their limit.
    Client()->StatusLine()->installEventFilter(g_watch);
    // The first layout and paints happen here, outside the measurements.
    Settle(100);
}

// Deletes the window as the program's end does; returns the time it took.
double CloseWindow() {
    // The time covers the destruction of the window and what it owns. Frame() is null afterwards,
    // so whatever is still needed from Client() has to be fetched first.
    const double t0 = NowMs();
    g_program->frame.reset();
    return NowMs() - t0;
}

// ---------------------------------------------------------------- the measurements

struct OpenFigures {
    double corvaneMs = 0, cpuMs = 0, guiCpuMs = 0, childrenCpuMs = 0, maxGapMs = 0;
    // The first three are UnZip runs with output to /dev/null, made for comparison with the open;
    // pipedMs is the same listing run as listingMs, read through a pipe.
    double commentMs = 0, listingMs = 0, totalsMs = 0, listingCpuMs = 0, pipedMs = 0;
    // Both are differences from the empty window's values, taken at the first open only.
    long peakKiB = 0, residentKiB = 0;
    int shown = 0;
    bool ok = true;
};

Seen CorvaneOpen(const Archive& a, double* childrenCpuMs = nullptr) {
    // Comes before the counters are read, so blanking the line costs the measurement nothing.
    g_watch->Reset();
    const double cpu0 = CpuMs(RUSAGE_SELF);
    const double guiCpu0 = CpuMs(RUSAGE_THREAD);
    const double children0 = CpuMs(RUSAGE_CHILDREN);
    const double t0 = NowMs();
    // What a path given on the command line goes through.
    Shown().CommentOnOpen = 1;
    // The request takes its path from the shown state, so the path has to be in place before the
    // next call.
    Shown().PendingOpenPath = a.path;
    Client()->OpenRequest();
    // An open has no second step to wait for, so the condition is simply true and the end of the
    // job and the painted text decide.
    const Seen seen = WaitUntilShown(t0, cpu0, guiCpu0, [] { return true; });
    // Every child of the open has been waited for once the job is done.
    if (childrenCpuMs) *childrenCpuMs = CpuMs(RUSAGE_CHILDREN) - children0;
    return seen;
}

// Expects a window without an archive for the memory figures. The archive stays open in the window
// afterwards, and the later measurements of main build on that.
OpenFigures MeasureOpen(const Archive& a, int repeats, long emptyPeak, long emptyResident) {
    OpenFigures f;
    std::vector<double> wall, cpu, guiCpu, childrenCpu, comment, listing, totals, listingCpu, piped;
    for (int r = 0; r < repeats; ++r) {
        double children = 0;
        const Seen s = CorvaneOpen(a, &children);
        childrenCpu.push_back(children);
        // Only the first open starts from an empty list. Later ones replace a loaded one, and the
        // peak cannot fall back between them.
        if (r == 0) {
            f.peakKiB = PeakKiB() - emptyPeak;
            f.residentKiB = ResidentKiB() - emptyResident;
        }
        wall.push_back(s.wallMs);
        cpu.push_back(s.cpuMs);
        guiCpu.push_back(s.guiCpuMs);
        f.maxGapMs = std::max(f.maxGapMs, s.maxGapMs);
        f.shown = Shown().EntryCount;
        // The open counts as right only if the list holds just the file members, without the
        // folder entries, and the final status text reports files.
        if (s.timedOut || Shown().EntryCount != a.files ||
            s.status.find(" files, ") == std::string::npos)
            f.ok = false;
        // The UnZip runs follow within the same round, so both sides get the same number of
        // samples under similar disk and cache conditions.
        comment.push_back(RunUnzip(unzip::CommentArgs(a.path)).wallMs);
        const ChildRun l = RunUnzip(unzip::ListingArgs(1, a.path));
        listing.push_back(l.wallMs);
        listingCpu.push_back(l.cpuMs);
        totals.push_back(RunUnzip(unzip::HeaderArgs(a.path)).wallMs);
        piped.push_back(RunUnzipPiped(unzip::ListingArgs(1, a.path)).wallMs);
    }
    f.pipedMs = Median(piped);
    f.corvaneMs = Median(wall);
    f.cpuMs = Median(cpu);
    f.guiCpuMs = Median(guiCpu);
    f.childrenCpuMs = Median(childrenCpu);
    f.commentMs = Median(comment);
    f.listingMs = Median(listing);
    f.totalsMs = Median(totals);
    f.listingCpuMs = Median(listingCpu);
    return f;
}

struct ExtractFigures {
    int members = 0;
    double corvaneMs = 0, cpuMs = 0, unzipMs = 0, maxGapMs = 0;
    double oneRunMs = 0;                                // Corvane held to one UnZip run
    double sysMs = 0, oneRunSysMs = 0, unzipSysMs = 0;  // the runs' time in the kernel
    // The same extraction without the progress bar.
    double plainMs = 0, plainCpuMs = 0, plainGapMs = 0;
    bool ok = true;
};

// The shown rows to select: `count` of them spread evenly over the list.
std::vector<int> SpreadRows(int rows, int count) {
    std::vector<int> out;
    const double step = static_cast<double>(rows) / count;
    // Takes the middle of each of `count` equal slices. 1,000 rows and 10 wanted give 50, 150, up
    // to 950. If `count` is larger than `rows`, rows repeat: for 100 rows and 1,000 wanted each
    // row comes ten times and the whole list is selected.
    for (int k = 0; k < count; ++k) out.push_back(static_cast<int>(k * step + step / 2));
    return out;
}

void SelectRows(const std::vector<int>& rows) {
    Container()->SelectRows(rows);
}

// Extract-all or extract-selected as the Extract command goes (its encryption check, then
// the extraction the dialog chose), against one UnZip run of the same members.
ExtractFigures MeasureExtract(const std::string& work, const Archive& a, bool selectedOnly,
                              int repeats) {
    ExtractFigures f;
    // Read once from the current selection, which the caller has to make beforehand and which must
    // stay unchanged through the rounds.
    const unzip::MemberList members = mainwin::MemberPaths(Container(), selectedOnly);
    // For everything, the expected number comes from the archive's own count, so a list that lost
    // members is noticed.
    f.members = static_cast<int>(selectedOnly ? members.size() : static_cast<size_t>(a.files));
    // -o overwrites without asking; with /dev/null as its input UnZip could get no answer.
    unzip::Args alone = {"-o", a.path};
    // UnZip reads member arguments as wildcard patterns, so each path passes through EscapeMember
    // to be matched as a plain name.
    if (selectedOnly)
        for (const std::string_view m : members.paths)
            alone.push_back(unzip::EscapeMember(std::string(m)));
    std::vector<double> wall, cpu, unzip, one, sys, oneSys, unzipSys, plainWall, plainCpu;
    for (int r = 0; r < repeats; ++r) {
        const std::string ours = work + "/corvane";
        const std::string theirs = work + "/unzip";
        auto clear = [&] {
            ts::Shell("rm -rf " + ts::ShellQuote(ours) + " " + ts::ShellQuote(theirs));
            ts::MakeDirs(ours);
            ts::MakeDirs(theirs);
            // Each run starts with nothing of the other's (nor of the removal) left to
            // write back.
            sync();
        };
        auto runAlone = [&] {
            // Outside the timing, because RunUnzip starts its own clock later.
            clear();
            unzip::Args args = alone;
            // Appended last: the option and its folder follow the archive and the member names.
            args.push_back("-d");
            args.push_back(theirs);
            const ChildRun c = RunUnzip(args);
            if (c.status != 0) f.ok = false;
            unzip.push_back(c.wallMs);
            unzipSys.push_back(c.sysMs);
        };
        // `oneRun`: held to one UnZip run, as before runs went at once; `bar`: with the
        // progress bar (runs at once only are measured without it).
        auto runCorvane = [&](bool oneRun, bool bar) {
            // Done before the counters are read: the shell that removes the files is a child as
            // well and would show in the children's kernel time.
            clear();
            Jobs().SetProgressShown(bar);
            // Set in this process's own environment for one measurement only and removed at its
            // end, so that the next run at once is not held back.
            if (oneRun)
                setenv("CORVANE_RUNS", "1", 1);
            else
                unsetenv("CORVANE_RUNS");
            // The slash is part of the target and also of the final status text that is compared
            // below.
            Shown().ExtractTarget = ours + "/";
            // Overwriting and keeping the folder names match what the UnZip run does with -o and
            // full paths, so both sides write the same files.
            g_program->settings.ExtractOptions[state::kOverwrite] = 1;
            g_program->settings.ExtractOptions[state::kFolderNames] = 1;
            g_watch->Reset();
            bool started = false;
            const double sys0 = ChildrenSysMs();
            const double cpu0 = CpuMs(RUSAGE_SELF);
            const double guiCpu0 = CpuMs(RUSAGE_THREAD);
            const double t0 = NowMs();
            // `started` is captured by reference and set from the callback while the wait runs. If
            // the archive is encrypted or the extraction does not start, it stays false, and the
            // time limit ends the wait with a result marked wrong.
            Jobs().StartEncryptionCheck([&started, selectedOnly](bool encrypted) {
                if (!encrypted) started = Jobs().StartExtraction(selectedOnly);
            });
            const Seen s = WaitUntilShown(t0, cpu0, guiCpu0, [&] { return started; });
            // Runs without the bar have lists of their own; mixed with the others they would hide
            // what the bar costs.
            if (!bar) {
                plainWall.push_back(s.wallMs);
                plainCpu.push_back(s.cpuMs);
                f.plainGapMs = std::max(f.plainGapMs, s.maxGapMs);
            } else {
                (oneRun ? one : wall).push_back(s.wallMs);
                (oneRun ? oneSys : sys).push_back(ChildrenSysMs() - sys0);
                // The CPU column is for runs at once, so the run held to one leaves it out.
                if (!oneRun) cpu.push_back(s.cpuMs);
                f.maxGapMs = std::max(f.maxGapMs, s.maxGapMs);
            }
            // Both the number of files and the whole status text must match, the target folder
            // included.
            if (s.timedOut || ts::ExtractedCount(StatusText()) != f.members ||
                s.status != engine::ExtractedCountText(f.members, Shown().ExtractTarget))
                f.ok = false;
            unsetenv("CORVANE_RUNS");
        };
        // Alternate which goes first.
        // Alternate which goes first.
        if (r % 2 == 0) {
            // Odd rounds take the same four runs in reverse. A drift in the disk's pace or a
            // warming cache then does not favour one side throughout.
            runAlone();
            runCorvane(false, true);
            runCorvane(true, true);
            runCorvane(false, false);
        } else {
            runCorvane(false, false);
            runCorvane(true, true);
            runCorvane(false, true);
            runAlone();
        }
    }
    // The last run may have left the bar off, and the Test measurement that follows uses the same
    // window.
    Jobs().SetProgressShown(true);
    ts::Shell("rm -rf " + ts::ShellQuote(work + "/corvane") + " " +
              ts::ShellQuote(work + "/unzip"));
    f.corvaneMs = Median(wall);
    f.cpuMs = Median(cpu);
    f.unzipMs = Median(unzip);
    f.oneRunMs = Median(one);
    f.sysMs = Median(sys);
    f.oneRunSysMs = Median(oneSys);
    f.unzipSysMs = Median(unzipSys);
    f.plainMs = Median(plainWall);
    f.plainCpuMs = Median(plainCpu);
    return f;
}

// The progress bar's own work, apart from the runs: each member's place in the open's
// layout, looked up when an extraction starts (GUI thread), a run's member bytes (the
// job's thread), and one reading (the archive's offset from /proc, and its bytes done).
struct ProgressCost {
    // procUs is -1 when a reading from /proc failed, and the report prints it so. The first two
    // are medians of three; the others are averages per reading.
    double layoutMs = 0, runMs = 0, procUs = 0, readUs = 0;
};

ProgressCost MeasureProgressCost(const Archive& a) {
    ProgressCost c;
    std::vector<double> layout, run;
    std::shared_ptr<const unzip::MemberLayout> places;
    // Needs the archive open in the window, since the layout comes from that open.
    for (int r = 0; r < 3; ++r) {
        double t0 = NowMs();
        // The layout of the last round is kept for the readings below. `false` asks for all
        // records and not just the selected ones.
        places = mainwin::PlacesOf(Container(), false, Jobs().Layout()).layout;
        layout.push_back(NowMs() - t0);
        t0 = NowMs();
        // Building the progress object belongs to the timed part, as a run needs both steps.
        engine::ArchiveProgress p(places);
        p.AddRunOfAll();
        run.push_back(NowMs() - t0);
    }
    c.layoutMs = Median(layout);
    c.runMs = Median(run);
    engine::ArchiveProgress p(places);
    // The value identifies the run in the readings below.
    const size_t all = p.AddRunOfAll();
    constexpr int kReadings = 2000;
    const int fd = open(a.path.c_str(), O_RDONLY | O_CLOEXEC);
    // Asks for this process's own offset: the archive is opened here as an UnZip run would have it
    // open, so no child is needed.
    platform::ReadPosition position(a.path);
    double t0 = NowMs();
    for (int i = 0; i < kReadings; ++i) {
        // Moves the offset before each reading, so that the position differs from one to the next.
        // The seek is part of the timed loop.
        lseek(fd, static_cast<off_t>(a.bytes / kReadings * i), SEEK_SET);
        if (!position.Of(getpid())) c.procUs = -1;
    }
    // Milliseconds times 1,000, shared among 2,000 readings: 12 ms in all are 6 us each. After a
    // failed reading the -1 stays.
    if (c.procUs == 0) c.procUs = (NowMs() - t0) * 1000 / kReadings;
    close(fd);
    // Times the second half of a reading on its own, over offsets spread across the archive in the
    // same way.
    t0 = NowMs();
    for (int i = 0; i < kReadings; ++i)
        p.Read(all, static_cast<uint64_t>(a.bytes) / kReadings * static_cast<uint64_t>(i));
    c.readUs = (NowMs() - t0) * 1000 / kReadings;
    return c;
}

struct SortFigures {
    // Both arrays use the index of the tables below: name, length, date and time.
    double windowMs[3] = {};  // the Sort command, with 1,000 rows selected
    double aloneMs[3] = {};   // std::stable_sort of the records by the comparator alone
    bool selectionKept = true;
};

constexpr mainwin::Comparator kComparators[3] = {members::CompareByName, members::CompareByLength,
                                                 members::CompareByDateTime};
// The order must match kComparators and the report's columns, as one index picks the command, the
// comparator and the column.
constexpr mainwin::Command kSortCommands[3] = {
    mainwin::Command::SortName, mainwin::Command::SortLength, mainwin::Command::SortDateTime};

// Sorted, so two selections compare equal whenever they hold the same records, whatever rows those
// now stand in.
std::vector<uint64_t> SelectedIds() {
    std::vector<uint64_t> ids;
    for (const auto& r : mainwin::SelectedRecords(Container())) ids.push_back(r.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

SortFigures MeasureSorts() {
    SortFigures f;
    // A list of fewer than 1,000 rows ends up wholly selected, as SpreadRows then repeats rows.
    SelectRows(SpreadRows(Container()->Model()->rowCount(), 1000));
    const std::vector<uint64_t> before = SelectedIds();
    for (int c = 0; c < 3; ++c) {
        const double t0 = NowMs();
        Client()->Command(kSortCommands[c]);
        // The time covers the command until it returns. Painting is left to the Settle below;
        // MeasureSelectionSteps is the one that times it too.
        f.windowMs[c] = NowMs() - t0;
        Settle(20);
        // Rows move in a sort, so a selection tied to row numbers would now hold other records,
        // and this comparison would show it.
        if (SelectedIds() != before) f.selectionKept = false;
        std::vector<mainwin::EntryRecord> records = mainwin::AllRecords(Container());
        // The records may arrive in the order the window has just sorted them into. Reversing
        // gives the comparator real work, since sorting a sorted list would look too cheap.
        std::reverse(records.begin(), records.end());
        const double t1 = NowMs();
        // The comparator returns a negative, zero or positive value. Testing for below zero gives
        // the strict ordering std::stable_sort requires, and equal records keep their order.
        std::stable_sort(
            records.begin(), records.end(),
            [cmp = kComparators[c]](const auto& x, const auto& y) { return cmp(x, y) < 0; });
        f.aloneMs[c] = NowMs() - t1;
    }
    return f;
}

// The window's steps over many records, each timed alone.
struct StepFigures {
    // The first line is for all rows selected, the second for every second row. "Walk" is
    // collecting the selected members' paths.
    double selectAllMs = 0, countAllMs = 0, walkAllMs = 0, sortAllMs = 0;
    double selectHalfMs = 0, countHalfMs = 0, walkHalfMs = 0, sortHalfMs = 0;
    double clearMs = 0, closeMs = 0;
    bool ok = true;
};

template <typename F>
double Timed(F&& f) {
    // Measures only what the call does before it returns. Work left to the event loop is not
    // included unless the callable repaints or processes events itself.
    const double t0 = NowMs();
    f();
    return NowMs() - t0;
}

void MeasureSelectionSteps(StepFigures& f, int files) {
    // Every row, as Ctrl+A selects them.
    f.selectAllMs = Timed([] { Container()->NameView()->selectAll(); });
    // Takes up what the selection queued, which would otherwise fall into the timing of the count.
    Settle(10);
    unsigned count = 0;
    f.countAllMs = Timed([&] { count = mainwin::CountSelected(Container()); });
    // A count that is off marks the row in the report; the steps go on.
    if (count != static_cast<unsigned>(files)) f.ok = false;
    f.walkAllMs = Timed([] { (void)mainwin::MemberPaths(Container(), true); });
    // A sort is timed until the window has painted its result.
    f.sortAllMs = Timed([] {
        Client()->Command(mainwin::Command::SortLength);
        Frame()->repaint();
    });
    // A sort must not lose selected rows, so the count is taken again.
    if (mainwin::CountSelected(Container()) != static_cast<unsigned>(files)) f.ok = false;
    Settle(10);
    // Every second row: as many separate ranges as selected rows.
    std::vector<int> half;
    // An odd number of rows rounds up: 5 rows give 0, 2 and 4, which is why the checks use
    // half.size().
    for (int row = 0; row < files; row += 2) half.push_back(row);
    f.selectHalfMs = Timed([&] { SelectRows(half); });
    Settle(10);
    f.countHalfMs = Timed([&] { count = mainwin::CountSelected(Container()); });
    if (count != half.size()) f.ok = false;
    f.walkHalfMs = Timed([] { (void)mainwin::MemberPaths(Container(), true); });
    f.sortHalfMs = Timed([] {
        Client()->Command(mainwin::Command::SortName);
        Frame()->repaint();
    });
    if (mainwin::CountSelected(Container()) != half.size()) f.ok = false;
    // Leaves no selection behind for the measurement that comes next.
    Container()->Selection()->clearSelection();
    Settle(10);
}

// ---------------------------------------------------------------- find and test

// The archive of the gestures: `files` stored members in two halves ("even/" and "odd/"),
// a hundred "subNN/" folders per half, so a text matches one member, 1% or 50% of them.
// Written byte for byte (no tree on disk: a million small files would take gigabytes).
std::string GestureName(int i) {
    // Member 12345 is proj/odd/pkg01/sub23/file0012345.txt. The package number starts again after
    // a million members, but the file number holds the whole index and keeps the names unique.
    char buf[80];
    std::snprintf(buf, sizeof buf, "proj/%s/pkg%02d/sub%02d/file%07d.txt",
                  i % 2 == 0 ? "even" : "odd", i / 10000 % 100, i / 100 % 100, i);
    return buf;
}

Archive MakeGestureArchive(const std::string& dir, int files) {
    Archive a;
    // The folder count stays 0, since only file members are written.
    a.files = files;
    a.path = dir + "/gestures-" + std::to_string(files) + ".zip";
    struct stat st {};
    if (stat(a.path.c_str(), &st) != 0) {
        std::vector<ts::ZipMember> members;
        members.reserve(static_cast<size_t>(files));
        for (int i = 0; i < files; ++i) {
            std::string content = "line of member " + std::to_string(i) + "\n";
            while (content.size() < 100 + static_cast<size_t>(i % 200)) content += content;
            content.resize(100 + static_cast<size_t>(i % 200));
            members.push_back({GestureName(i), std::move(content)});
        }
        // Written under another name and renamed when complete, so a later run with the same
        // folder never picks up half an archive.
        ts::WriteZip(a.path + ".part", members);
        std::rename((a.path + ".part").c_str(), a.path.c_str());
        stat(a.path.c_str(), &st);
    }
    a.bytes = st.st_size;
    return a;
}

struct KeystrokeFigures {
    std::string text;
    int shown = 0;
    std::vector<double> keyMs;  // each key: the filter, the count and the list's redraw
    bool ok = true;
};

// Types `text` into an empty find field key by key; each key is timed until the list and
// the status line have painted it.
KeystrokeFigures MeasureFind(const QString& text, int expected) {
    KeystrokeFigures f;
    f.text = text.toStdString();
    QLineEdit* field = Client()->Find().Field();
    // Brings every member back before the first key, outside the timing, so each text starts from
    // the full list.
    field->clear();
    Settle(20);
    for (QChar c : text) {
        const double t0 = NowMs();
        // The key code is 0; the line edit inserts the text the event carries, so characters such
        // as the slash need no code of their own.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &key);
        // sendEvent has already run the field's handlers. This runs what they queued, and the
        // repaint then draws the result without waiting for the event loop.
        QCoreApplication::processEvents();
        Frame()->repaint();
        f.keyMs.push_back(NowMs() - t0);
    }
    // Checked once, after the last key, when the whole text is in the field.
    f.shown = Container()->Model()->rowCount();
    f.ok = f.shown == expected &&
           StatusText() == mainwin::ShownCountText(expected, Shown().EntryCount);
    return f;
}

struct TestFigures {
    double corvaneMs = 0, unzipMs = 0, cpuMs = 0, maxGapMs = 0;
    // Medians, like corvaneMs and unzipMs; cpuMs and maxGapMs hold the largest value over the
    // rounds.
    double oneRunMs = 0;  // Corvane held to one UnZip run
    bool ok = true;
};

TestFigures MeasureTest(const Archive& a, platform::Recorder& recorder, int repeats) {
    TestFigures f;
    std::vector<double> corvane, unzip, one;
    // The exact text of the box for an archive without errors. A wrong count or a changed wording
    // marks the result as wrong.
    const std::string sound = "\nNo errors detected in " + Grouped(a.files) + " files\n ";
    auto runCorvane = [&](bool oneRun) {
        if (oneRun)
            setenv("CORVANE_RUNS", "1", 1);
        else
            unsetenv("CORVANE_RUNS");
        // The wait below looks for a recorded box, so one left from an earlier run would end it
        // too early.
        recorder.Clear();
        g_watch->Reset();
        const double cpu0 = CpuMs(RUSAGE_SELF);
        const double guiCpu0 = CpuMs(RUSAGE_THREAD);
        const double t0 = NowMs();
        Client()->Command(mainwin::Command::Test);
        // The end of the job is not enough here: the user has the result once the box has
        // appeared, so the recorder must hold one as well.
        const Seen seen =
            WaitUntilShown(t0, cpu0, guiCpu0, [&] { return !recorder.Boxes().empty(); });
        (oneRun ? one : corvane).push_back(seen.wallMs);
        if (!oneRun) f.cpuMs = std::max(f.cpuMs, seen.cpuMs);
        f.maxGapMs = std::max(f.maxGapMs, seen.maxGapMs);
        // Exactly one box: a second one means something was reported besides the result.
        if (seen.timedOut || recorder.Boxes().size() != 1 || recorder.Boxes()[0].text != sound)
            f.ok = false;
        unsetenv("CORVANE_RUNS");
    };
    for (int r = 0; r < repeats; ++r) {
        ChildRun alone = RunUnzip({"-tqq", a.path});
        if (alone.status != 0) f.ok = false;
        unzip.push_back(alone.wallMs);
        // The two kinds of run swap places each round. Round 0 starts with runs at once, round 1
        // with the single run.
        runCorvane(r % 2 == 1);
        runCorvane(r % 2 == 0);
    }
    f.corvaneMs = Median(corvane);
    f.unzipMs = Median(unzip);
    f.oneRunMs = Median(one);
    return f;
}

// Find and Test at `files` members: reports, asserts nothing.
int RunGestures(int files, const std::string& archiveDir, platform::Recorder& recorder) {
    // Progress goes to standard error, so standard output holds the report alone and can be
    // redirected to a file.
    std::fprintf(stderr, "%d members: making the archive...\n", files);
    const Archive a = MakeGestureArchive(archiveDir, files);
    std::printf("Archive: %s stored members in two halves (%s MB)\n\n", Grouped(a.files).c_str(),
                Fixed(a.bytes / 1e6, 1).c_str());
    std::fprintf(stderr, "%d members: open...\n", files);
    const Seen open = CorvaneOpen(a);
    // The expected matches further down are derived from the full number, so there is no point in
    // going on with an incomplete list.
    if (Shown().EntryCount != files) {
        std::printf("the open showed %d members, not %d: %s\n", Shown().EntryCount, files,
                    open.status.c_str());
        return 1;
    }
    std::printf("Open: %s ms\n\n", Fixed(open.wallMs).c_str());

    std::fprintf(stderr, "%d members: steps...\n", files);
    StepFigures st;
    MeasureSelectionSteps(st, files);
    std::printf(
        "### The window's steps at %s members\n\n| select all | count | walk | sort | select "
        "every 2nd | count | walk | sort |\n|---|---|---|---|---|---|---|---|\n|",
        Grouped(files).c_str());
    // The order of the values has to follow the table header above.
    for (double v : {st.selectAllMs, st.countAllMs, st.walkAllMs, st.sortAllMs, st.selectHalfMs,
                     st.countHalfMs, st.walkHalfMs, st.sortHalfMs})
        std::printf(" %s ms |", Fixed(v, 1).c_str());
    std::printf("%s\n\n", st.ok ? "" : " (!)");

    std::fprintf(stderr, "%d members: find...\n", files);
    // Brings up the find bar before MeasureFind types into its field.
    Client()->Command(mainwin::Command::Find);
    Settle(50);
    // A member from the middle of the archive. For 1,000,000 it is number 500000, and its file
    // name file0500000.txt occurs once.
    const std::string one = GestureName(files / 2);
    // The expected 1% is exact when `files` is a multiple of 10,000: a hundred members in each
    // 10,000 lie in a "sub07" folder, so 1,000,000 give 10,000. The half rounds up because member
    // 0 is an even one.
    const struct {
        QString text;
        int shown;
        const char* what;
    } texts[] = {
        {QString::fromStdString(one.substr(one.rfind('/') + 1)), 1, "1 member"},
        {"/sub07/", files / 100, "1%"},
        {"/even/", (files + 1) / 2, "50%"},
    };
    std::printf(
        "### Find at %s members: each key typed into the empty field, until the list and the "
        "status line have painted it\n\n| text | matches | keys | first key | median key | "
        "slowest key |\n|---|---|---|---|---|---|\n",
        Grouped(files).c_str());
    for (const auto& t : texts) {
        const KeystrokeFigures f = MeasureFind(t.text, t.shown);
        std::printf("| `%s` | %s (%s)%s | %zu | %s ms | %s ms | %s ms |\n", f.text.c_str(),
                    Grouped(f.shown).c_str(), t.what, f.ok ? "" : " (!)", f.keyMs.size(),
                    Fixed(f.keyMs.front(), 1).c_str(), Fixed(Median(f.keyMs), 1).c_str(),
                    Fixed(*std::max_element(f.keyMs.begin(), f.keyMs.end()), 1).c_str());
    }
    // Escape: every member again.
    const double escapeMs = Timed([] {
        // Unlike the typed characters, this key is recognised by its code and carries no text.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Client()->Find().Field(), &escape);
        QCoreApplication::processEvents();
        Frame()->repaint();
    });
    std::printf("\nEscape (every member shown again): %s ms%s\n\n", Fixed(escapeMs, 1).c_str(),
                Container()->Model()->rowCount() == files ? "" : " (!)");

    std::fprintf(stderr, "%d members: test...\n", files);
    const TestFigures t = MeasureTest(a, recorder, 2);
    std::printf(
        "### Test at %s members (median of 2; the status line's final count painted and the "
        "box recorded)\n\n| Corvane | one unzip -tqq run | Corvane / unzip | Corvane CPU | "
        "longest GUI hold-up |\n|---|---|---|---|---|\n| %s ms%s | %s ms | %s | %s ms | %s ms "
        "|\n\n(!) marks a figure whose result was wrong (count, status text, box or exit "
        "code).\n",
        Grouped(files).c_str(), Fixed(t.corvaneMs).c_str(), t.ok ? "" : " (!)",
        Fixed(t.unzipMs).c_str(), Fixed(t.corvaneMs / t.unzipMs, 2).c_str(), Fixed(t.cpuMs).c_str(),
        Fixed(t.maxGapMs, 1).c_str());
    return 0;
}

// ---------------------------------------------------------------- the report

std::string Machine() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line, model = "unknown CPU";
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0) {
            // The line has a colon and a space before the model, hence the 2. The first
            // processor's name is enough; a machine whose cpuinfo has no such line keeps "unknown
            // CPU".
            model = line.substr(line.find(':') + 2);
            break;
        }
    std::ifstream meminfo("/proc/meminfo");
    long memKiB = 0;
    while (std::getline(meminfo, line))
        if (line.rfind("MemTotal:", 0) == 0) memKiB = std::atol(line.c_str() + 9);
    double load[3] = {};
    // Read before the benchmark's own work. Only the first value, the one-minute average, is
    // printed.
    getloadavg(load, 3);
    return std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " CPUs (nproc), " + model + ", " +
           Fixed(memKiB / 1048576.0, 1) + " GiB RAM; load average " + Fixed(load[0], 1) +
           " at the start";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    int gestures = 0;  // members of the find and test figures; 0: the usual ones
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gestures") == 0) {
            // The number after the option is optional and is consumed here, so it does not count
            // as a size as well.
            gestures = i + 1 < argc ? std::atoi(argv[++i]) : 1000000;
            continue;
        }
        sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) sizes = {1000, 10000, 100000, 250000, 1000000};
    const char* noExtract = std::getenv("CORVANE_BENCH_NO_EXTRACT");
    // An empty value or "0" leaves the extractions on, as if the variable were not set.
    const bool extract = !(noExtract && *noExtract && std::string(noExtract) != "0");
    // Ascending order suits the peak memory, which never falls, and the growth line, which
    // compares neighbours.
    std::sort(sizes.begin(), sizes.end());

    // A private tree for everything the program reads and writes.
    ts::TempDir tmp;
    for (const char* d : {"tmpbase", "home", "config", "data", "cache", "work"})
        ts::MakeDirs(tmp / d);
    // Must come before the QApplication is made, which picks its platform at that point.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TMP", (tmp / "tmpbase").c_str(), 1);
    // Removed so that no other variable can point temporary files outside the private tree.
    unsetenv("TEMP");
    unsetenv("TMPDIR");
    setenv("HOME", (tmp / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (tmp / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (tmp / "cache").c_str(), 1);
    const char* keep = std::getenv("CORVANE_BENCH_ARCHIVES");
    // A folder named by the variable outlives the run. Otherwise the archives lie in the private
    // tree and are made anew each time.
    const std::string archiveDir = keep && *keep ? std::string(keep) : tmp / "archives";
    ts::MakeDirs(archiveDir);

    std::printf("Machine: %s\n", Machine().c_str());
    std::fflush(stdout);
    // The gestures build their own archive, so the usual list is emptied and MakeArchives returns
    // nothing.
    if (gestures > 0) sizes.clear();
    const double makeStart = NowMs();
    std::vector<Archive> archives = MakeArchives(archiveDir, sizes);
    const char* noLarge = std::getenv("CORVANE_BENCH_NO_LARGE");
    // Added after the sorted sizes, so the large archive is measured last although it has the
    // fewest members. The variable follows the same rule as the one for extractions.
    if (gestures == 0 && !(noLarge && *noLarge && std::string(noLarge) != "0"))
        archives.push_back(MakeLargeArchive(archiveDir));
    if (gestures == 0)
        std::printf(
            "Archives (zip -r over generated trees of 200 to 999-byte text files, deflated; "
            "%s in %.1f s):",
            keep ? "made once, reused" : "made", (NowMs() - makeStart) / 1e3);
    for (const Archive& a : archives)
        std::printf(" %s files + %s folders (%s MB);", Grouped(a.files).c_str(),
                    Grouped(a.folders).c_str(), Fixed(a.bytes / 1e6, 1).c_str());
    if (gestures == 0) std::printf("\n\n");

    QApplication app(argc, argv);
    // Declared after the application, so the window it may still hold is destroyed first; a widget
    // must not outlive the QApplication.
    Program program;
    program.settings = state::DefaultSettings();
    g_program = &program;
    platform::Recorder recorder;  // boxes are recorded and answered, never shown
    const platform::RecorderScope recording(&recorder);
    // Fills the paths the window is created with, so it has to come before MakeWindow.
    if (!mainwin::MakeWorkDir(program.paths)) return 1;
    const std::string editor = tmp / "editor";
    // A script that ends at once with success. If the settings' editor is ever started, no real
    // program of this machine opens.
    ts::WriteFile(editor, "#!/bin/sh\nexit 0\n");
    ts::Shell("chmod +x " + ts::ShellQuote(editor));
    program.settings.EditorPath = editor;
    Watcher watch;
    g_watch = &watch;
    MakeWindow();
    if (gestures > 0) {
        const int rc = RunGestures(gestures, archiveDir, recorder);
        // The list has to be read while the window exists; the files are removed only after it is
        // closed.
        std::vector<std::string> files = Client()->TemporaryFiles();
        CloseWindow();
        state::RemoveTemporaryFiles(program.paths.WorkDir, files);
        return rc;
    }
    // Taken with the window shown but no archive open, so that Qt's own memory is left out of the
    // per-record figures.
    const long emptyPeak = PeakKiB();
    const long emptyResident = ResidentKiB();

    // The report matches these vectors to `archives` by index, so each pass of the loop must add
    // one entry to each. The two extraction lists stay empty when extractions are off.
    std::vector<OpenFigures> opens;
    std::vector<SortFigures> sorts;
    std::vector<StepFigures> steps;
    std::vector<ExtractFigures> all, selected;
    std::vector<TestFigures> tests;
    std::vector<ProgressCost> costs;
    for (const Archive& a : archives) {
        // Up to 10,000 members there are 5 opens, up to 250,000 there are 3, beyond that 2.
        const int repeats = a.files <= 10000 ? 5 : (a.files <= 250000 ? 3 : 2);
        std::fprintf(stderr, "%d members: open...\n", a.files);
        // Goes first: it leaves the archive open, and what follows up to the clearing works on
        // that list.
        opens.push_back(MeasureOpen(a, repeats, emptyPeak, emptyResident));

        costs.push_back(MeasureProgressCost(a));
        std::fprintf(stderr, "%d members: sorts and steps...\n", a.files);
        sorts.push_back(MeasureSorts());
        StepFigures st;
        MeasureSelectionSteps(st, a.files);

        const std::string work = tmp / "work";
        // The disk's pace varies from run to run; CORVANE_BENCH_EXTRACT_REPEATS for fewer.
        const char* repeatsEnv = std::getenv("CORVANE_BENCH_EXTRACT_REPEATS");
        // A positive number in the variable wins; otherwise two rounds from a million members on
        // and three below.
        const int extractRepeats = repeatsEnv && std::atoi(repeatsEnv) > 0
                                       ? std::atoi(repeatsEnv)
                                       : (a.files >= 1000000 ? 2 : 3);
        if (extract) {
            std::fprintf(stderr, "%d members: extract-all...\n", a.files);
            all.push_back(MeasureExtract(work, a, false, extractRepeats));
            std::fprintf(stderr, "%d members: extract-selected...\n", a.files);
            // A tenth of the members, but at most 1,000: 100 of 1,000 and 10 of the large
            // archive's 100.
            SelectRows(SpreadRows(Container()->Model()->rowCount(), std::min(1000, a.files / 10)));
            selected.push_back(MeasureExtract(work, a, true, extractRepeats));
        }
        std::fprintf(stderr, "%d members: test...\n", a.files);
        // The extraction left its rows selected, and the expected text of the test counts all
        // members.
        Container()->Selection()->clearSelection();
        tests.push_back(MeasureTest(a, recorder, a.files >= 1000000 ? 2 : 3));

        // Clearing the container, then closing the window with the archive open.
        st.clearMs = Timed([] { mainwin::RemoveAllRecords(Container()); });
        // The list was just cleared, so the archive is opened again to time closing a window that
        // holds one.
        CorvaneOpen(a);
        st.closeMs = CloseWindow();
        steps.push_back(st);
        // Made after the last archive too, because the end of main asks the client for its
        // temporary files.
        MakeWindow();
        Settle(50);
    }

    // ------------------------------------------------------------ print
    std::printf("### Open (median of 3 to 5 opens; UnZip runs each timed alone)\n\n");
    std::printf(
        "| members | Corvane | comment -zqq | listing -lqq | totals -Zt | Corvane / listing | "
        "listing -lqq read through a pipe | Corvane / piped listing |\n"
        "|---|---|---|---|---|---|---|---|\n");
    for (size_t i = 0; i < archives.size(); ++i) {
        const OpenFigures& f = opens[i];
        std::printf("| %s%s | %s ms | %s | %s | %s | %s | %s | %s |\n",
                    Grouped(archives[i].files).c_str(), f.ok ? "" : " (!)",
                    Fixed(f.corvaneMs).c_str(), Fixed(f.commentMs, 1).c_str(),
                    Fixed(f.listingMs, 1).c_str(), Fixed(f.totalsMs, 1).c_str(),
                    Fixed(f.corvaneMs / f.listingMs, 2).c_str(), Fixed(f.pipedMs, 1).c_str(),
                    Fixed(f.corvaneMs / f.pipedMs, 2).c_str());
    }
    std::printf(
        "\n| members | Corvane CPU | of it the GUI thread | the other threads (the reader) | its "
        "UnZip runs' CPU | listing run CPU alone | (Corvane + runs) / listing | peak memory above "
        "the empty window | per record | resident per record | longest GUI hold-up |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (size_t i = 0; i < archives.size(); ++i) {
        const OpenFigures& f = opens[i];
        const int n = archives[i].files;
        // KiB divided among the members: 204,800 KiB over 1,000,000 members print as 210 B each.
        // The floor of 0.001 keeps the ratio finite if a listing run used no measurable CPU time.
        std::printf(
            "| %s | %s ms | %s ms | %s ms | %s ms | %s ms | %s | %s MiB | %s B | %s B | %s "
            "ms |\n",
            Grouped(n).c_str(), Fixed(f.cpuMs).c_str(), Fixed(f.guiCpuMs).c_str(),
            Fixed(f.cpuMs - f.guiCpuMs).c_str(), Fixed(f.childrenCpuMs).c_str(),
            Fixed(f.listingCpuMs).c_str(),
            Fixed((f.cpuMs + f.childrenCpuMs) / std::max(f.listingCpuMs, 0.001), 2).c_str(),
            Fixed(f.peakKiB / 1024.0, 1).c_str(), Fixed(f.peakKiB * 1024.0 / n).c_str(),
            Fixed(f.residentKiB * 1024.0 / n).c_str(), Fixed(f.maxGapMs, 1).c_str());
    }
    // Compares each archive with the next: 100 ms followed by 1,050 ms prints 10.5. Writing i + 1
    // on the left avoids the unsigned wrap-around that size() - 1 would give for an empty list.
    for (size_t i = 0; i + 1 < archives.size(); ++i)
        std::printf("%sopen %s -> %s members grows %s times", i == 0 ? "\n" : "; ",
                    Grouped(archives[i].files).c_str(), Grouped(archives[i + 1].files).c_str(),
                    Fixed(opens[i + 1].corvaneMs / opens[i].corvaneMs, 1).c_str());
    std::printf("\n\n");

    auto printExtract = [&](const char* title, const std::vector<ExtractFigures>& figures) {
        std::printf("### %s (median of 3 runs)\n\n", title);
        std::printf(
            "| archive | members extracted | Corvane, runs at once | Corvane, one run | one unzip "
            "run | at once / unzip | one run / unzip | in the kernel: at once, one run, unzip | "
            "Corvane CPU | longest GUI hold-up | without the bar: Corvane, CPU, longest GUI "
            "hold-up |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
        // Runs over the figures and not the archives, so with extractions off only the heading is
        // printed.
        for (size_t i = 0; i < figures.size(); ++i) {
            const ExtractFigures& f = figures[i];
            std::printf(
                "| %s | %s%s | %s ms | %s ms | %s ms | %s | %s | %s / %s / %s ms | %s ms | %s ms "
                "| %s ms, %s ms, %s ms |\n",
                archives[i].Label().c_str(), Grouped(f.members).c_str(), f.ok ? "" : " (!)",
                Fixed(f.corvaneMs).c_str(), Fixed(f.oneRunMs).c_str(), Fixed(f.unzipMs).c_str(),
                Fixed(f.corvaneMs / f.unzipMs, 2).c_str(), Fixed(f.oneRunMs / f.unzipMs, 2).c_str(),
                Fixed(f.sysMs).c_str(), Fixed(f.oneRunSysMs).c_str(), Fixed(f.unzipSysMs).c_str(),
                Fixed(f.cpuMs).c_str(), Fixed(f.maxGapMs, 1).c_str(), Fixed(f.plainMs).c_str(),
                Fixed(f.plainCpuMs).c_str(), Fixed(f.plainGapMs, 1).c_str());
        }
        std::printf("\n");
    };
    std::printf(
        "### The progress bar's own work (a reading is taken at most 4 times a second)\n\n"
        "| members | places of every record (GUI thread) | run's member bytes (job) | offset "
        "from /proc | bytes done of a reading |\n|---|---|---|---|---|\n");
    for (size_t i = 0; i < costs.size(); ++i)
        std::printf("| %s | %s ms | %s ms | %s us | %s us |\n", Grouped(archives[i].files).c_str(),
                    Fixed(costs[i].layoutMs, 1).c_str(), Fixed(costs[i].runMs, 1).c_str(),
                    Fixed(costs[i].procUs, 1).c_str(), Fixed(costs[i].readUs, 2).c_str());
    std::printf("\n");
    printExtract("Extract all (unzip -o ARCHIVE -d DIR)", all);
    // Gives the extraction times a measure of what the disk allows, and is left out along with
    // them.
    if (extract)
        std::printf("This disk creates %s files of 500 bytes a second (one process, synced).\n\n",
                    Fixed(FilesPerSecond(tmp / "work/files", 20000)).c_str());
    printExtract("Extract selected, spread over the archive (unzip -o ARCHIVE MEMBER... -d DIR)",
                 selected);

    std::printf(
        "### Test (unzip -tqq ARCHIVE; median of 2 to 3; the box recorded)\n\n| archive | "
        "Corvane, runs at once | Corvane, one run | one unzip -tqq run | at once / unzip | one "
        "run / unzip | Corvane CPU | longest GUI hold-up |\n|---|---|---|---|---|---|---|---|\n");
    for (size_t i = 0; i < tests.size(); ++i) {
        const TestFigures& t = tests[i];
        std::printf("| %s%s | %s ms | %s ms | %s ms | %s | %s | %s ms | %s ms |\n",
                    archives[i].Label().c_str(), t.ok ? "" : " (!)", Fixed(t.corvaneMs).c_str(),
                    Fixed(t.oneRunMs).c_str(), Fixed(t.unzipMs).c_str(),
                    Fixed(t.corvaneMs / t.unzipMs, 2).c_str(),
                    Fixed(t.oneRunMs / t.unzipMs, 2).c_str(), Fixed(t.cpuMs).c_str(),
                    Fixed(t.maxGapMs, 1).c_str());
    }
    std::printf("\n");

    std::printf(
        "### Sort (the Sort command with 1,000 rows selected; the comparator alone on a "
        "copy)\n\n| members | by Name | by Length | by Date-Time | selection kept |\n"
        "|---|---|---|---|---|\n");
    for (size_t i = 0; i < archives.size(); ++i) {
        const SortFigures& f = sorts[i];
        std::printf("| %s |", Grouped(archives[i].files).c_str());
        // The same index order as kSortCommands, which the header's columns follow.
        for (int c = 0; c < 3; ++c)
            std::printf(" %s ms (alone %s) |", Fixed(f.windowMs[c], 1).c_str(),
                        Fixed(f.aloneMs[c], 1).c_str());
        std::printf(" %s |\n", f.selectionKept ? "yes" : "NO");
    }

    std::printf(
        "\n### The window's steps over every record (all rows, then every second row, "
        "selected)\n\n| members | select all | count | walk | sort | select every 2nd | "
        "count | walk | sort | clear | close window |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (size_t i = 0; i < archives.size(); ++i) {
        const StepFigures& f = steps[i];
        std::printf("| %s%s |", Grouped(archives[i].files).c_str(), f.ok ? "" : " (!)");
        // The first eight values come from MeasureSelectionSteps, the last two from main's own
        // clearing and closing.
        for (double v : {f.selectAllMs, f.countAllMs, f.walkAllMs, f.sortAllMs, f.selectHalfMs,
                         f.countHalfMs, f.walkHalfMs, f.sortHalfMs, f.clearMs, f.closeMs})
            std::printf(" %s ms |", Fixed(v, 1).c_str());
        std::printf("\n");
    }
    std::printf("\n(!) marks a figure whose result was wrong (count, status text or exit code).\n");
    if (!recorder.Boxes().empty()) {
        std::printf("%zu message boxes were shown; the first:\n%s\n", recorder.Boxes().size(),
                    recorder.Boxes().front().text.c_str());
    }

    // As in the gestures branch, the list is fetched before the window goes.
    std::vector<std::string> files = Client()->TemporaryFiles();
    CloseWindow();
    state::RemoveTemporaryFiles(program.paths.WorkDir, files);
    return 0;
}
