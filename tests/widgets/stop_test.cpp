// Escape on the main window stops the running listing; the window stays with what it got.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "platform/process.h"
#include "state/app_state.h"
#include "support/test_support.h"

using state::App;

namespace {

class Stop : public ts::WindowTest {};

TEST_F(Stop, EscapeStopsAListingAndTheStatusLineSaysHowFarItGot) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 300; ++i) files.push_back({"f" + std::to_string(i) + ".txt", "x"});
    const std::string archive = tmp / "slow.zip";
    ts::MakeZip(archive, tmp / "src", files);
    // An UnZip whose listing writes every line and then never ends.
    auto fake = std::make_unique<ts::FakeUnzip>(
        tmp,
        "if [ \"$1\" = -lqq ]; then \"$REAL_UNZIP\" \"$@\"; exec sleep 60; fi\n"
        "exec \"$REAL_UNZIP\" \"$@\"\n");

    App.FrameWindow->show();
    App.FrameWindow->activateWindow();
    ASSERT_TRUE(mainwin::StartOpenJob(archive, false));
    ASSERT_TRUE(ts::WaitUntil([] { return App.EntryCount == 300; }));
    EXPECT_TRUE(mainwin::JobRunning());
    EXPECT_FALSE(App.FileContainer->isEnabled());
    QApplication::setActiveWindow(App.FrameWindow);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(App.FrameWindow, &escape);
    ASSERT_TRUE(WaitIdle(3000));
    fake.reset();

    EXPECT_EQ(mainwin::StatusText(), "  Stopped: 300 files listed");
    EXPECT_EQ(mainwin::AllRecords().size(), 300u);
    EXPECT_TRUE(App.FileContainer->isEnabled());
    EXPECT_EQ(App.ArchivePath, archive);
    EXPECT_EQ(App.FrameWindow->windowTitle().toStdString(), "Corvane - " + archive);
    EXPECT_TRUE(rec.Boxes().empty());
}

}  // namespace
