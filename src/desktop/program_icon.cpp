/*
 * Assembles the program's icon from PNG resources and finds the Icon value for an installed copy.
 * SaveProgramIcon renders from the same resources as ProgramIcon, while InstalledIcon looks only
 * at the file system and the environment.
 */
#include "desktop/program_icon.h"

#include <QFile>
#include <QPixmap>
#include <QString>

#include "platform/files.h"
#include "util/display_text.h"

#ifndef CORVANE_DATADIR_FROM_BINDIR
#error "CORVANE_DATADIR_FROM_BINDIR is set by corvane_program_data() in cmake/program_data.cmake"
#endif

namespace desktop {

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Both %1 take the one argument: 48 gives ":/icons/hicolor/48x48/apps/corvane.png".
QString ResourceOf(int size) {
    return QStringLiteral(":/icons/hicolor/%1x%1/apps/corvane.png").arg(size);
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : kSizes) icon.addFile(ResourceOf(size), QSize(size, size));
    return icon;
}

bool SaveProgramIcon(const std::string& path, int size) {
    const QPixmap pm = ProgramIcon().pixmap(size, size);
    // A file path, not a text to show: the file system's own decoding gives back its bytes.
    return !pm.isNull() && pm.save(QFile::decodeName(path.c_str()), "PNG");
}

std::string InstalledIcon(const std::string& exePath) {
    const size_t slash = exePath.rfind('/');
    if (slash == std::string::npos) return {};
    const std::string dataDir =
        platform::CanonicalPath(exePath.substr(0, slash + 1) + CORVANE_DATADIR_FROM_BINDIR);
    if (dataDir.empty()) return {};
    const std::string svg = dataDir + "/icons/hicolor/scalable/apps/corvane.svg";
    if (!platform::IsRegularFile(svg)) return {};
    std::string dirs = platform::GetEnv("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share/:/usr/share/";
    size_t pos = 0;
    // For "/a:/b" the passes start at 0 and 3; the second finds no colon, ends at 5 and moves pos
    // to 6, which stops the loop.
    while (pos <= dirs.size()) {
        size_t end = dirs.find(':', pos);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = dirs.substr(pos, end - pos);
        // Both sides are canonical, so different spellings of one folder still match.
        if (!dir.empty() && platform::CanonicalPath(dir) == dataDir) return "corvane";
        pos = end + 1;
    }
    return svg;
}

}  // namespace desktop
