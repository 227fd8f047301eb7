// Extract-to against the window's extract-all at 100,000 and 1,000,000 members: the wall
// time of each (the window's open and its extract-all apart), the listing runs each makes,
// and the longest hold-up of the GUI thread while the progress window runs. Reports,
// asserts nothing.
//
//   extract_here_bench [SIZE...]   sizes default to 100000 1000000
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "batch/extract_run.h"
#include "batch/progress_window.h"
#include "engine/run_owner.h"
#include "mainwin/client_window.h"
#include "mainwin/window_jobs.h"
#include "mainwin/work_folder.h"
#include "platform/recorder.h"
#include "state/settings.h"
#include "state/start_paths.h"
#include "state/workdir.h"
#include "support/test_support.h"
#include "support/zip_writer.h"

namespace {

// Times three ways of extracting the same generated archive: the window's open plus extract-all,
// ExtractArchives with a progress window, and the built program started as its own process. For
// each size, main makes the archive, repeats the three in turn, and boils the samples down to one
// Figures row, printed at the end as a Markdown table. An unzip wrapper placed first in PATH logs
// each run's first argument, and that log is emptied before each in-process measurement. NowMs is
// the clock shared by main and GapWatch.
double NowMs() {
    static QElapsedTimer clock;
    // The first call starts the clock, so a value means something only as a difference from
    // another one.
    if (!clock.isValid()) clock.start();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The longest time between two turns of the GUI thread's event loop while it watches.
class GapWatch {
  public:
    // The timer is due every 1 ms, so a longer interval between two timeouts means the thread was
    // busy. Timeouts at 10, 11 and 48 ms give a gap of 37. The lambda holds this, and the
    // connection ends with timer_, which is a member.
    GapWatch() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const double now = NowMs();
            maxGapMs_ = std::max(maxGapMs_, now - last_);
            last_ = now;
        });
    }
    // Resetting last_ keeps the idle time since an earlier Stop from counting as a gap.
    void Start() {
        maxGapMs_ = 0;
        last_ = NowMs();
        timer_.start();
    }
    double Stop() {
        timer_.stop();
        return maxGapMs_;
    }

  private:
    QTimer timer_;
    double last_ = 0;
    double maxGapMs_ = 0;
};

// Stored members of 100 bytes in folders of 1,000: many top-level items, so the
// extraction makes a new folder.
void MakeArchive(const std::string& path, int members) {
    std::vector<ts::ZipMember> list;
    list.reserve(members);
    const std::string content(100, 'x');
    char name[64];
    for (int i = 0; i < members; ++i) {
        // Member 12345 becomes d0012/f0012345.txt. 100,000 members fill 100 folders, and 1,000,000
        // fill 1,000.
        std::snprintf(name, sizeof name, "d%04d/f%07d.txt", i / 1000, i);
        list.push_back({name, content});
    }
    ts::WriteZip(path, list);
}

// Counts occurrences of the text, not lines. For the log the two agree, because the wrapper writes
// one argument per line and "-lqq" is looked for within it.
int CountLines(const std::string& file, const std::string& text) {
    const std::string log = ts::ReadFile(file);
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}

// Takes a copy, so sorting leaves the caller's samples in order. {9, 5, 7} gives 7, a single
// sample gives itself, and an empty list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One table row. The times are medians over the rounds, the gaps are the worst of any round, and
// the listing counts are those of the last round. Once ok turns false it stays false for the row.
struct Figures {
    int members = 0;
    double windowOpenMs = 0, windowExtractMs = 0, batchMs = 0, binaryMs = 0;
    int windowListings = 0, batchListings = 0;
    double windowGapMs = 0, batchGapMs = 0;
    bool ok = true;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {100000, 1000000};

    ts::TempDir tmp;
    for (const char* d : {"tmpbase", "home", "config", "data", "work", "lists", "bin"})
        ts::MakeDirs(tmp / d);
    // Set before QApplication is built and before any child process starts, since children inherit
    // them. The final 1 replaces the caller's values, so home and configuration lookups through
    // these variables land in the temporary folder.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TMP", (tmp / "tmpbase").c_str(), 1);
    setenv("HOME", (tmp / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (tmp / "data").c_str(), 1);
    // Every UnZip run is logged by its first argument, so the listing runs can be counted.
    const std::string runs = tmp / "runs.log";
    // exec replaces the shell with the real UnZip, so the caller gets UnZip's own output and exit
    // status. "$@" passes the arguments on with their spaces intact.
    ts::WriteFile(tmp / "bin/unzip", "#!/bin/sh\necho \"$1\" >> " + ts::ShellQuote(runs) +
                                         "\nexec " + ts::ShellQuote(ts::RealUnzip()) + " \"$@\"\n");
    ts::Shell("chmod +x " + ts::ShellQuote(tmp / "bin/unzip"));
    // The wrapper's folder goes in front so that a PATH lookup of unzip finds it first. The old
    // value follows, since the other tools are still needed.
    setenv("PATH", (tmp / "bin:" + std::string(std::getenv("PATH"))).c_str(), 1);

    QApplication app(argc, argv);
    platform::Recorder recorder;
    const platform::RecorderScope recording(&recorder);
    state::StartPaths paths;
    state::Settings settings = state::DefaultSettings();
    if (!mainwin::MakeWorkDir(paths)) return 1;
    // Made after app, because a QTimer ticks only through its thread's event loop.
    GapWatch watch;

    std::vector<Figures> table;
    for (const int n : sizes) {
        Figures f;
        f.members = n;
        const std::string archive = tmp / ("m" + std::to_string(n) + ".zip");
        std::fprintf(stderr, "%d members: making the archive...\n", n);
        MakeArchive(archive, n);
        // Sizes up to 100,000 get three rounds and larger ones a single round, whose one sample is
        // then its own median.
        const int repeats = n <= 100000 ? 3 : 1;
        std::vector<double> open, extract, batchRun, binary;
        for (int r = 0; r < repeats; ++r) {
            const std::string win = tmp / "work/window", out = tmp / "work/batch",
                              bin = tmp / "work/binary";
            // Each round starts without output from the one before. Only the window's target is
            // created here, not the other two.
            ts::Shell("rm -rf " + ts::ShellQuote(tmp / "work") + " && mkdir -p " +
                      ts::ShellQuote(win));
            // Writes pending data to disk now, so that the archive just made or the files just
            // removed do not slow the timed part. The later sync calls do the same.
            sync();
            // The window: its open, then its extract-all.
            std::fprintf(stderr, "%d members: the window (%d)...\n", n, r + 1);
            {
                std::unique_ptr<QWidget> frame = mainwin::CreateMainWindow(settings, paths);
                mainwin::ClientWindow* client = mainwin::ClientOf(frame.get());
                frame->show();
                // The program's run below may have removed the shared working folder.
                if (!mainwin::EnsureWorkDir(frame.get(), paths)) f.ok = false;
                // Emptied before the open, so the count read below covers the open and the
                // extraction together.
                ts::WriteFile(runs, "");
                double t0 = NowMs();
                client->Jobs().StartOpenJob(archive, false);
                // StartOpenJob returns while the job still runs, so the sample is taken once
                // Running() turns false. The limit is 3,600,000 ms, one hour.
                ts::WaitUntil([&] { return !client->Jobs().Running(); }, 3600000);
                open.push_back(NowMs() - t0);
                client->Archive().ExtractTarget = win + "/";
                sync();
                // Started only after the open, so the reported gap belongs to the extraction
                // alone.
                watch.Start();
                t0 = NowMs();
                if (!client->Jobs().StartExtraction(false)) f.ok = false;
                ts::WaitUntil([&] { return !client->Jobs().Running(); }, 3600000);
                extract.push_back(NowMs() - t0);
                f.windowGapMs = std::max(f.windowGapMs, watch.Stop());
                f.windowListings = CountLines(runs, "-lqq");
            }
            // Clears up to a million files before the next way runs, so two full outputs need not
            // fit on the disk together.
            ts::Shell("rm -rf " + ts::ShellQuote(win));
            // Extract-to through the progress window, in this process.
            std::fprintf(stderr, "%d members: extract-to (%d)...\n", n, r + 1);
            {
                engine::RunOwner owner;
                batch::ProgressWindow view({});
                batch::BatchRequest request;
                request.archives = {archive};
                request.targetFolder = out;
                request.listFolder = tmp / "lists";
                ts::WriteFile(runs, "");
                sync();
                watch.Start();
                const double t0 = NowMs();
                // Hands back the final status, so unlike the window's jobs it needs no wait
                // afterwards.
                if (batch::ExtractArchives(owner, request, view) != batch::ExitStatus::Extracted)
                    f.ok = false;
                batchRun.push_back(NowMs() - t0);
                f.batchGapMs = std::max(f.batchGapMs, watch.Stop());
                f.batchListings = CountLines(runs, "-lqq");
            }
            ts::Shell("rm -rf " + ts::ShellQuote(out));
            // The real program without a display.
            std::fprintf(stderr, "%d members: the program (%d)...\n", n, r + 1);
            sync();
            const double t0 = NowMs();
            // Drops the offscreen platform set above along with the display variables, so the
            // program finds neither. PATH is still inherited, wrapper included. The time covers
            // the start of the process, and a nonzero exit status marks the row.
            if (ts::Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                          std::string(CORVANE_BINARY) + " --extract-to " + ts::ShellQuote(bin) +
                          " " + ts::ShellQuote(archive) + " 2>/dev/null") != 0)
                f.ok = false;
            binary.push_back(NowMs() - t0);
        }
        f.windowOpenMs = Median(open);
        f.windowExtractMs = Median(extract);
        f.batchMs = Median(batchRun);
        f.binaryMs = Median(binary);
        table.push_back(f);
        // Removes this size's archive and output before the next, possibly larger, archive is
        // written.
        ts::Shell("rm -rf " + ts::ShellQuote(tmp / "work") + " " + ts::ShellQuote(archive));
    }

    std::printf(
        "### Extract-to against the window's extract-all (median of 3 runs at 100,000, one at "
        "1,000,000; stored members of 100 bytes)\n\n"
        "| members | window open | window extract-all | open + extract-all | extract-to "
        "(progress window) | extract-to / open + extract-all | extract-to / extract-all | "
        "corvane --extract-to, no display | listing runs: window, extract-to | longest GUI "
        "hold-up: window, progress window |\n|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Figures& f : table) {
        // A sum of two medians, not the median of the sums. With an open of 200 ms, an extract-all
        // of 800 and an extract-to of 400, the ratios are 400 / 1000 = 0.40 and 400 / 800 = 0.50.
        const double window = f.windowOpenMs + f.windowExtractMs;
        std::printf(
            "| %d%s | %.0f ms | %.0f ms | %.0f ms | %.0f ms | %.2f | %.2f | %.0f ms | %d, "
            "%d | %.1f ms, %.1f ms |\n",
            f.members, f.ok ? "" : " (!)", f.windowOpenMs, f.windowExtractMs, window, f.batchMs,
            f.batchMs / window, f.batchMs / f.windowExtractMs, f.binaryMs, f.windowListings,
            f.batchListings, f.windowGapMs, f.batchGapMs);
    }
    std::printf("\n(!) marks a run whose result was wrong.\n");
    if (!recorder.Boxes().empty())
        std::printf("%zu boxes were shown; the first:\n%s\n", recorder.Boxes().size(),
                    recorder.Boxes().front().text.c_str());
    state::RemoveTemporaryFiles(paths.WorkDir, {});
    return 0;
}
