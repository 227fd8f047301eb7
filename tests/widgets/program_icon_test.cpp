// The program's icon: the sizes made from its SVG at build time are the window's icon and
// the one a desktop entry gets; an installed program names its installed icon instead.
#include "desktop/program_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "desktop/desktop.h"
#include "options/association.h"
#include "options/desktop_object.h"
#include "platform/files.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

// The folder of the program that was built, where the build writes its icon sizes.
std::string BuildFolder() {
    const std::string exe = CORVANE_BINARY;
    return exe.substr(0, exe.rfind('/'));
}

QImage Argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class ProgramIcon : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        savedDataDirs_ = platform::GetEnv("XDG_DATA_DIRS");
        savedHome_ = platform::GetEnv("HOME");
        setenv("HOME", (tmp / "home").c_str(), 1);
        setenv("XDG_DATA_DIRS", (tmp / "system").c_str(), 1);
    }
    void TearDown() override {
        setenv("HOME", savedHome_.c_str(), 1);
        if (savedDataDirs_.empty())
            unsetenv("XDG_DATA_DIRS");
        else
            setenv("XDG_DATA_DIRS", savedDataDirs_.c_str(), 1);
        ts::WindowTest::TearDown();
    }
    // An installed tree under the test's folder: <prefix>/bin/corvane and its SVG.
    std::string InstalledProgram(const std::string& prefix, bool withIcon = true) {
        ts::MakeDirs(prefix + "/bin");
        ts::WriteFile(prefix + "/bin/corvane", "#!/bin/sh\n");
        if (withIcon) {
            ts::MakeDirs(prefix + "/share/icons/hicolor/scalable/apps");
            ts::WriteFile(prefix + "/share/icons/hicolor/scalable/apps/corvane.svg", "<svg/>");
        }
        return prefix + "/bin/corvane";
    }
    std::string savedDataDirs_, savedHome_;
};

}  // namespace

TEST_F(ProgramIcon, TheWindowShowsTheSizesMadeFromTheSvg) {
    const QList<QSize> sizes = desktop::ProgramIcon().availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        const QImage built(QString::fromStdString(BuildFolder() + "/icons/hicolor/" +
                                                  std::to_string(size) + "x" +
                                                  std::to_string(size) + "/apps/corvane.png"));
        ASSERT_FALSE(built.isNull()) << "the build makes every size";
        EXPECT_EQ(built.size(), QSize(size, size));
        EXPECT_EQ(Argb(Frame()->windowIcon().pixmap(size, size).toImage()), Argb(built));
    }
    // The file a desktop entry names is the same picture.
    const std::string saved = tmp / "icon.png";
    ASSERT_TRUE(desktop::SaveProgramIcon(saved));
    EXPECT_EQ(Argb(QImage(QString::fromStdString(saved))),
              Argb(QImage(QString::fromStdString(BuildFolder() +
                                                 "/icons/hicolor/64x64/apps/corvane.png"))));
}

TEST_F(ProgramIcon, AnInstalledProgramNamesItsInstalledIcon) {
    const std::string usr = InstalledProgram(tmp / "usr");
    const std::string opt = InstalledProgram(tmp / "opt/corvane");
    const std::string bare = InstalledProgram(tmp / "bare", false);
    const struct {
        std::string exe, dataDirs, want;
    } cases[] = {
        {CORVANE_BINARY, tmp / "system", ""},  // the build tree is not installed
        {bare, tmp / "system", ""},            // no icon beside it: not installed
        {usr, tmp / "system:" + tmp / "usr/share/", "corvane"},
        {opt, tmp / "system:" + tmp / "usr/share",
         opt.substr(0, opt.size() - 11) + "share/icons/hicolor/scalable/apps/corvane.svg"},
        {"corvane", tmp / "system", ""},  // no folder to look in
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exe + " with XDG_DATA_DIRS=" + c.dataDirs);
        setenv("XDG_DATA_DIRS", c.dataDirs.c_str(), 1);
        EXPECT_EQ(desktop::InstalledIcon(c.exe), c.want);
    }

    // The entry written for each: the installed icon's name, or a PNG of its own.
    const std::vector<std::string> types = {"application/zip"};
    const std::string entry = tmp / "data/applications/corvane.desktop";
    const std::string png = tmp / "data/icons/corvane.png";
    setenv("XDG_DATA_DIRS", (tmp / "usr/share").c_str(), 1);
    ASSERT_TRUE(desktop::InstallDesktopEntry(
        options::ProgramEntry(usr, "Corvane", options::kObjectId, types),
        desktop::IfExists::Replace));
    EXPECT_NE(ts::ReadFile(entry).find("\nIcon=corvane\n"), std::string::npos)
        << ts::ReadFile(entry);
    EXPECT_EQ(ts::Shell("test -e " + ts::ShellQuote(png)), 1) << "no icon copy when installed";
    ASSERT_TRUE(desktop::InstallDesktopEntry(
        options::ProgramEntry(CORVANE_BINARY, "Corvane", options::kObjectId, types),
        desktop::IfExists::Replace));
    EXPECT_NE(ts::ReadFile(entry).find("\nIcon=" + png + "\n"), std::string::npos)
        << ts::ReadFile(entry);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(64, 64));
}
