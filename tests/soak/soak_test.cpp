// A long run in one process: 200 opens from the Recall menu of archives of 1 to 50,000
// members, Escape during every third listing, mode changes and sorts between them. What an
// open allocates must go again: memory and descriptors after the 200th open (and after every
// 200th of a longer run) stay as they were after the tenth, within 10% for memory and exactly
// for descriptors, and no child or staging folder is left. Run by scripts/soak (the figures),
// under AddressSanitizer's leak check, and on a real display with the accessibility bus on
// (tests/soak/accessibility_bus.sh, 600 opens), as a screen reader user runs the program.
#include <dirent.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mainwin/client_window.h"
#include "mainwin/columns.h"
#include "mainwin/file_container.h"
#include "mainwin/recall.h"
#include "mainwin/window_jobs.h"
#include "support/test_support.h"
#include "support/zip_writer.h"

namespace {

// Every open descriptor as "<number> <what it is>".
std::vector<std::string> Descriptors() {
    std::vector<std::string> out;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            char target[512] = {};
            const std::string link = std::string("/proc/self/fd/") + e->d_name;
            if (readlink(link.c_str(), target, sizeof target - 1) < 0)
                continue;  // the listing's own
            out.push_back(std::string(e->d_name) + " " + target);
        }
        closedir(d);
    }
    return out;
}

int PooledThreads() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            const std::string comm = std::string("/proc/self/task/") + e->d_name + "/comm";
            if (FILE* f = std::fopen(comm.c_str(), "r")) {
                char name[64] = {};
                if (std::fgets(name, sizeof name, f) &&
                    std::strncmp(name, "Thread (pooled)", 15) == 0)
                    ++n;
                std::fclose(f);
            }
        }
        closedir(d);
    }
    return n;
}

struct Sample {
    int opens = 0;
    double residentMiB = 0;
    double heapMiB = 0;             // what malloc has handed out and not had back
    std::vector<std::string> open;  // every descriptor, once Qt's painting threads have gone
    int pooled = 0;                 // Qt's idle painting threads found before they were ended
    int pooledFds = 0;              // the descriptors that went with them
};

Sample Measure(int opens) {
    ts::ProcessEvents(50);
    Sample s;
    s.opens = opens;
    // Qt's raster painting splits large fills over the global thread pool, which starts
    // threads as it needs them (up to one per CPU) and ends them after 30 s idle; each holds
    // the eventfd of its event dispatcher. Ending them here counts what is left exactly.
    const size_t before = Descriptors().size();
    s.pooled = PooledThreads();
    QThreadPool::globalInstance()->waitForDone();
    s.open = Descriptors();
    s.pooledFds = static_cast<int>(before) - static_cast<int>(s.open.size());
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    s.heapMiB = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        long size = 0, resident = 0;
        if (std::fscanf(f, "%ld %ld", &size, &resident) == 2)
            s.residentMiB = static_cast<double>(resident) * sysconf(_SC_PAGESIZE) / (1 << 20);
        std::fclose(f);
    }
    return s;
}

// What one set of descriptors holds that the other does not, as "+ ..." and "- ...".
std::string Difference(const std::vector<std::string>& from, const std::vector<std::string>& to) {
    std::string out;
    for (const std::string& d : to)
        if (std::find(from.begin(), from.end(), d) == from.end()) out += "  + " + d + "\n";
    for (const std::string& d : from)
        if (std::find(to.begin(), to.end(), d) == to.end()) out += "  - " + d + "\n";
    return out;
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

// Set by tests/soak/accessibility_bus.sh, which starts the session bus and the AT-SPI bus.
bool AccessibilityBus() {
    const char* on = std::getenv("CORVANE_SOAK_ACCESSIBILITY");
    return on && std::string(on) == "1";
}

class Soak : public ts::WindowTest {
  protected:
    // One malloc arena for every thread: otherwise each of Qt's pooled painting threads,
    // which come and go as Qt likes, brings an arena of its own into the resident figure.
    static void SetUpTestSuite() { mallopt(M_ARENA_MAX, 1); }
};

TEST_F(Soak, OpensLeaveNothingBehind) {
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
    if (AccessibilityBus()) {
        // Qt's AT-SPI bridge turns on once it has found the bus and connected to it.
        ASSERT_TRUE(ts::WaitUntil([] { return QAccessible::isActive(); }, 20000))
            << "the accessibility bridge did not connect (QT_QPA_PLATFORM=xcb, "
               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and at-spi-bus-launcher on the session bus)";
    }

    const int opens = Opens();
    const mainwin::Command sorts[] = {mainwin::Command::SortName, mainwin::Command::SortLength,
                                      mainwin::Command::SortDateTime};
    // Measured before the first open, after the tenth (every lazy start is behind by then),
    // after every 200th and after the last. Each measured open is of the largest archive,
    // listed whole, in the mode the tenth had, so the measures hold the same listing.
    std::vector<Sample> samples{Measure(0)};
    int tenthMode = -1;
    int stopped = 0;
    for (int i = 1; i <= opens; ++i) {
        const bool measured = i == 10 || i % 200 == 0 || i == opens;
        const int size = measured ? 50000 : sizes[i % 9];
        // The nine archives in turn.
        const std::string path = tmp / ("soak-" + std::to_string(size) + ".zip");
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
        const bool stop = i % 3 == 0 && !measured;
        if (stop) {
            // Escape once the listing is under way.
            ts::WaitUntil([&] { return !Jobs().Running() || Container()->Model()->rowCount() > 0; },
                          5000);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(Frame(), &press);
            ++stopped;
        }
        ASSERT_TRUE(WaitIdle(60000)) << "open " << i;
        // Each open really lists its archive: a stopped one shows what it got so far.
        if (!stop) {
            ASSERT_EQ(Archive().ArchivePath, path) << "open " << i;
            ASSERT_EQ(Container()->Model()->rowCount(), size) << "open " << i;
        }
        const bool toggle = i % 6 == 5 || (measured && i > 10 && settings.ListingMode != tenthMode);
        if (toggle) {
            settings.ListingMode = settings.ListingMode ? 0 : 1;
            mainwin::ApplyColumnSettings(Container(), settings.ColumnVisible, settings.ListingMode);
        }
        Client()->Command(sorts[i % 3]);
        rec.Clear();
        if (i == 10) tenthMode = settings.ListingMode;
        if (measured) samples.push_back(Measure(i));
    }

    const Sample& tenth = samples[1];
    std::printf("soak: %d opens (%d stopped with Escape)%s\n", opens, stopped,
                AccessibilityBus() ? ", the accessibility bus on" : "");
    for (const Sample& s : samples)
        std::printf(
            "  after %3d opens: %2zu descriptors, resident %.1f MiB (%+.1f%%), heap in use %.1f "
            "MiB (%+.1f%%); ended %d idle painting threads of Qt with %d descriptors\n",
            s.opens, s.open.size(), s.residentMiB,
            100.0 * (s.residentMiB - tenth.residentMiB) / tenth.residentMiB, s.heapMiB,
            100.0 * (s.heapMiB - tenth.heapMiB) / tenth.heapMiB, s.pooled, s.pooledFds);
    // What the first opens started lazily, for the record: it stays, and must not grow.
    const std::string lazy = Difference(samples[0].open, tenth.open);
    if (!lazy.empty()) std::printf("  the first ten opens started:\n%s", lazy.c_str());
    for (size_t k = 2; k < samples.size(); ++k) {
        const Sample& s = samples[k];
#ifndef __SANITIZE_ADDRESS__
        // What malloc holds must not grow. Resident memory also holds what is mapped
        // outside malloc: on a real display the window's backing store, which comes and
        // goes by about 4 MiB (a tenth) with no growth of the heap; a looser bound catches
        // growth there.
        EXPECT_LE(s.heapMiB, tenth.heapMiB * 1.10) << "heap after " << s.opens << " opens";
        EXPECT_LE(s.residentMiB, tenth.residentMiB * 1.25)
            << "resident after " << s.opens << " opens";
#else
        // AddressSanitizer holds freed memory back in its quarantine, so resident memory says
        // nothing here; its leak check at the end says what was never freed.
#endif
        // Left running, Qt's painting threads would hold one descriptor each: never more
        // than the most threads its pool keeps.
        EXPECT_LE(s.pooledFds, QThreadPool::globalInstance()->maxThreadCount())
            << "after " << s.opens << " opens";
        EXPECT_EQ(s.open.size(), tenth.open.size())
            << "descriptors left open after " << s.opens << " opens, against the tenth:\n"
            << Difference(tenth.open, s.open);
    }

    int status = 0;
    const pid_t child = waitpid(-1, &status, WNOHANG);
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
