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
#include "state/program.h"
#include "support/test_support.h"

namespace {

class Stop : public ts::WindowTest {};

TEST_F(Stop, EscapeStopsAListingAndTheStatusLineSaysHowFarItGot) {
    // The count is set high enough to be recognised later: the same 300 appears in the wait, in
    // the status text and in the number of records.
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 300; ++i) files.push_back({"f" + std::to_string(i) + ".txt", "x"});
    const std::string archive = tmp / "slow.zip";
    ts::MakeZip(archive, tmp / "src", files);
    // An UnZip whose listing writes every line and then never ends.
    auto fake = std::make_unique<ts::FakeUnzip>(
        tmp,
        "if [ \"$1\" = -lqq ]; then \"$REAL_UNZIP\" \"$@\"; exec sleep 60; fi\n"
        "exec \"$REAL_UNZIP\" \"$@\"\n");

    Frame()->show();
    Frame()->activateWindow();
    ASSERT_TRUE(Jobs().StartOpenJob(archive, false));
    // The fake's listing call prints its lines and then sleeps for 60 seconds, so the entry count
    // can reach 300 while the job still runs. Waiting for it before sending Escape makes the
    // number in the status line exact.
    ASSERT_TRUE(ts::WaitUntil([&] { return Archive().EntryCount == 300; }));
    EXPECT_TRUE(Jobs().Running());
    EXPECT_FALSE(Container()->isEnabled());
    QApplication::setActiveWindow(Frame());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes straight to the frame, because the container is disabled while the job runs.
    // sendEvent returns after delivery, so the event can live on the stack.
    QApplication::sendEvent(Frame(), &escape);
    ASSERT_TRUE(WaitIdle(3000));
    fake.reset();

    // The two leading spaces belong to the expected text.
    EXPECT_EQ(StatusText(), "  Stopped: 300 files listed");
    EXPECT_EQ(mainwin::AllRecords(Container()).size(), 300u);
    EXPECT_TRUE(Container()->isEnabled());
    EXPECT_EQ(Archive().ArchivePath, archive);
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "Corvane - " + archive);
    EXPECT_TRUE(rec.Boxes().empty());
}

}  // namespace
