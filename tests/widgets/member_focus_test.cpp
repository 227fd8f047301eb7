// The member list holds the keyboard focus after a listing, a sort, the Extract dialog (with
// and without an extraction) and a view, so Shift+F10 reaches it at once.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <functional>

#include "control_ids/control_ids.h"
#include "dialogs/extract_dialog.h"
#include "mainwin/client_window.h"
#include "mainwin/file_container.h"
#include "mainwin/open_archive.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

class MemberFocus : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        archive_ = tmp / "keys.zip";
        ts::MakeZip(archive_, tmp / "src", {{"b.txt", "bb"}, {"a.txt", "aaa"}, {"c.txt", "c"}});
        Frame()->show();
        Frame()->activateWindow();
        ASSERT_TRUE(Active());
    }
    bool Active() const {
        return ts::WaitUntil([&] { return QApplication::activeWindow() == Frame(); }, 5000);
    }
    QWidget* MemberList() const { return Container()->NameView(); }
    // Presses the dialog's button `buttonId` once the modal Extract dialog shows; the dialog
    // ends by itself if that never happens.
    void PressInExtractDialog(int buttonId) {
        auto* poll = new QTimer(Frame());
        QObject::connect(poll, &QTimer::timeout, [poll, buttonId] {
            auto* dialog = qobject_cast<dialogs::ExtractDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            poll->deleteLater();
            poll->stop();
            dialog->findChild<QAbstractButton*>(QStringLiteral("id%1").arg(buttonId))->click();
        });
        poll->start(10);
        QTimer::singleShot(10000, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
    }

    std::string archive_;
};

TEST_F(MemberFocus, TheMemberListHoldsTheFocusAfterEachCommand) {
    settings.ExtractFolder = tmp / "out";
    ts::MakeDirs(settings.ExtractFolder);
    settings.ExtractOptions = {0, 1, 1, 1, 0};  // all members, overwriting
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"listing", [&] { mainwin::OpenArchive(Client(), archive_); }},
        {"sort", [&] { Client()->Command(mainwin::Command::SortLength); }},
        {"Extract dialog cancelled",
         [&] {
             PressInExtractDialog(id::DidCancel);
             Client()->Command(mainwin::Command::Extract);
         }},
        {"extraction",
         [&] {
             PressInExtractDialog(id::ExtractButton);
             Client()->Command(mainwin::Command::Extract);
         }},
        {"view",
         [&] {
             SelectMembers({"a.txt"});
             Client()->Command(mainwin::Command::View);
         }},
        {"Enter", [&] { Client()->Enter(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The focus is nowhere, as after a click on the status line.
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        step.run();
        ASSERT_TRUE(WaitIdle());
        ts::ProcessEvents(20);
        // The window's own focus, and the focus once the window is active again (offscreen
        // there is no window manager to hand the activation back after a dialog or a popup).
        EXPECT_EQ(Frame()->focusWidget(), MemberList());
        Frame()->activateWindow();
        ASSERT_TRUE(Active());
        EXPECT_EQ(QApplication::focusWidget(), MemberList());
        // The key reaches the list: the popup opens.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
        QApplication::sendEvent(target, &press);
        EXPECT_TRUE(ts::WaitUntil([&] { return Client()->Popup()->isVisible(); }, 2000));
        Client()->Popup()->hide();
        ts::ProcessEvents(20);
    }
    EXPECT_EQ(ts::ExtractedCount(StatusText()), 3);
    EXPECT_EQ(rec.OfKind(platform::EventKind::Editor).size(), 2u);
    EXPECT_TRUE(rec.Boxes().empty()) << rec.Boxes()[0].text;
}

}  // namespace
