// A long run in one process: 200 opens from the Recall menu of archives of 1 to 50,000
// members, Escape during every third listing, mode changes and sorts between them. What an
// open allocates must go again: memory after the last open stays within 10% of memory after
// the tenth, and no file descriptor, child or staging folder is left. Run by scripts/soak
// (the figures), and under AddressSanitizer's leak check.
#include <dirent.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "mainwin/client_window.h"
#include "mainwin/columns.h"
#include "mainwin/file_container.h"
#include "mainwin/recall.h"
#include "mainwin/window_jobs.h"
#include "support/test_support.h"
#include "support/zip_writer.h"

namespace {

struct Sample {
    double residentMiB = 0;
    int fds = 0;
    std::vector<std::string> open;  // what each descriptor is
    int pooled = 0;                 // Qt's idle painting threads
};

Sample Measure() {
    ts::ProcessEvents(50);
    malloc_trim(0);
    Sample s;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        long size = 0, resident = 0;
        if (std::fscanf(f, "%ld %ld", &size, &resident) == 2)
            s.residentMiB = static_cast<double>(resident) * sysconf(_SC_PAGESIZE) / (1 << 20);
        std::fclose(f);
    }
    if (DIR* d = opendir("/proc/self/fd")) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            char target[512] = {};
            const std::string link = std::string("/proc/self/fd/") + e->d_name;
            if (readlink(link.c_str(), target, sizeof target - 1) < 0)
                continue;  // the listing's own
            s.open.push_back(std::string(e->d_name) + " " + target);
            ++s.fds;
        }
        closedir(d);
    }
    // Qt paints with a pool of threads that stay a while when idle, each with the eventfd
    // of its event loop: those are Qt's, not an open's.
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            const std::string comm = std::string("/proc/self/task/") + e->d_name + "/comm";
            if (FILE* f = std::fopen(comm.c_str(), "r")) {
                char name[64] = {};
                if (std::fgets(name, sizeof name, f) &&
                    std::string(name).rfind("Thread (pooled)", 0) == 0) {
                    --s.fds;
                    ++s.pooled;
                }
                std::fclose(f);
            }
        }
        closedir(d);
    }
    return s;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> out;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                out.push_back(e->d_name);
        closedir(d);
    }
    return out;
}

int Opens() {
    const char* n = std::getenv("CORVANE_SOAK_OPENS");
    return n && std::atoi(n) >= 20 ? std::atoi(n) : 200;
}

class Soak : public ts::WindowTest {};

TEST_F(Soak, TwoHundredOpensLeaveNothingBehind) {
    // Nine archives, one per recall slot.
    const int sizes[] = {1, 50000, 100, 10000, 1000, 20000, 10, 5000, 2000};
    for (int size : sizes) {
        std::vector<ts::ZipMember> members;
        members.reserve(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i)
            members.push_back(
                {"d" + std::to_string(i % 37) + "/member " + std::to_string(i) + ".txt",
                 std::to_string(i)});
        const std::string archive = tmp / ("soak-" + std::to_string(size) + ".zip");
        ts::WriteZip(archive, members);
        Client()->Recall().Add(archive);
    }
    Frame()->show();

    const int opens = Opens();
    const mainwin::Command sorts[] = {mainwin::Command::SortName, mainwin::Command::SortLength,
                                      mainwin::Command::SortDateTime};
    Sample tenth, last;
    int stopped = 0;
    for (int i = 1; i <= opens; ++i) {
        // The oldest entry each time: the nine archives in turn.
        // The nine archives in turn; the 10th and the last open are both the largest, so
        // the two measures hold the same listing.
        const std::string path =
            tmp / ("soak-" + std::to_string(i == 10 || i == opens ? 50000 : sizes[i % 9]) + ".zip");
        const auto slot = std::find(settings.RecallList.begin(), settings.RecallList.end(), path);
        ASSERT_NE(slot, settings.RecallList.end());
        QAction* recall = Client()->MenuItem(
            mainwin::RecallItem(static_cast<int>(slot - settings.RecallList.begin())));
        ASSERT_NE(recall, nullptr);
        recall->trigger();
        // The menu's command runs once the menu has closed, as a queued call: delivered
        // here, it has started the open, which runs until its end comes back to this thread.
        // (Waiting for the recall list to change would not do: an archive opened twice in a
        // row is on top already.)
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(Jobs().Running()) << "open " << i;
        if (i % 3 == 0) {
            // Escape once the listing is under way.
            ts::WaitUntil([&] { return !Jobs().Running() || Container()->Model()->rowCount() > 0; },
                          5000);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(Frame(), &press);
            ++stopped;
        }
        ASSERT_TRUE(WaitIdle(60000)) << "open " << i;
        // Each open really lists its archive: a stopped one shows what it got so far.
        const int size = i == 10 || i == opens ? 50000 : sizes[i % 9];
        if (i % 3 != 0) {
            ASSERT_EQ(Archive().ArchivePath, path) << "open " << i;
            ASSERT_EQ(Container()->Model()->rowCount(), size) << "open " << i;
        }
        if (i % 6 == 5) {  // an odd number of changes by the 10th and by the 200th
            settings.ListingMode = settings.ListingMode ? 0 : 1;
            mainwin::ApplyColumnSettings(Container(), settings.ColumnVisible, settings.ListingMode);
        }
        Client()->Command(sorts[i % 3]);
        rec.Clear();
        if (i == 10) tenth = Measure();
    }
    last = Measure();

    int status = 0;
    const pid_t child = waitpid(-1, &status, WNOHANG);
    std::printf(
        "soak: %d opens (%d stopped with Escape); resident %.1f MiB after the 10th, "
        "%.1f MiB after the last (%+.1f%%); descriptors %d and %d (besides %d and %d of "
        "Qt's idle painting threads)\n",
        opens, stopped, tenth.residentMiB, last.residentMiB,
        100.0 * (last.residentMiB - tenth.residentMiB) / tenth.residentMiB, tenth.fds, last.fds,
        tenth.pooled, last.pooled);
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LE(last.residentMiB, tenth.residentMiB * 1.10);
#else
    // AddressSanitizer holds freed memory back in its quarantine, so resident memory says
    // nothing here; its leak check at the end says what was never freed.
#endif
    EXPECT_EQ(last.fds, tenth.fds) << "descriptors left open";
    if (last.fds != tenth.fds)
        for (const std::string& d : last.open) std::printf("  open: %s\n", d.c_str());
    std::string what;
    if (child > 0) {
        what = ts::ReadFile("/proc/" + std::to_string(child) + "/cmdline");
        for (char& c : what)
            if (c == '\0') c = ' ';
    }
    EXPECT_EQ(child, -1) << "a child left: " << what;
    EXPECT_EQ(errno, ECHILD);
    // The working directory holds no staging folder, list file or copy (the last comment's
    // file goes at the end).
    for (const std::string& e : Entries(paths.WorkDir))
        if (e != "Archive_Comment") ADD_FAILURE() << "left: " << e;
}

}  // namespace
