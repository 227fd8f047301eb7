// The member list holds the keyboard focus after a listing, a sort, the Extract dialog (with
// and without an extraction) and a view, so Shift+F10 reaches it at once.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <functional>

#include "dialogs/extract_dialog.h"
#include "mainwin/client_window.h"
#include "mainwin/file_container.h"
#include "mainwin/open_archive.h"
#include "resources/maindef.h"
#include "state/app_state.h"
#include "support/test_support.h"

using state::App;

namespace {

class MemberFocus : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        archive_ = tmp / "keys.zip";
        ts::MakeZip(archive_, tmp / "src", {{"b.txt", "bb"}, {"a.txt", "aaa"}, {"c.txt", "c"}});
        App.FrameWindow->show();
        App.FrameWindow->activateWindow();
        ASSERT_TRUE(Active());
    }
    static bool Active() {
        return ts::WaitUntil([] { return QApplication::activeWindow() == App.FrameWindow; }, 5000);
    }
    QWidget* MemberList() const { return Container()->NameView(); }
    // Presses the dialog's button `buttonId` once the modal Extract dialog shows; the dialog
    // ends by itself if that never happens.
    void PressInExtractDialog(int buttonId) {
        auto* poll = new QTimer(App.FrameWindow);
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
    App.ExtractFolder = tmp / "out";
    ts::MakeDirs(App.ExtractFolder);
    App.ExtractOptions = {0, 1, 1, 1, 0};  // all members, overwriting
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"listing", [&] { mainwin::OpenArchive(Client(), archive_); }},
        {"sort", [&] { Client()->Command(id::CmdSortLength); }},
        {"Extract dialog cancelled",
         [&] {
             PressInExtractDialog(id::DidCancel);
             Client()->Command(id::CmdExtract);
         }},
        {"extraction",
         [&] {
             PressInExtractDialog(id::ExtractButton);
             Client()->Command(id::CmdExtract);
         }},
        {"view",
         [&] {
             SelectMembers({"a.txt"});
             Client()->Command(id::CmdView);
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
        EXPECT_EQ(App.FrameWindow->focusWidget(), MemberList());
        App.FrameWindow->activateWindow();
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
    EXPECT_EQ(App.ExtractCount, 3);
    EXPECT_EQ(rec.OfKind(platform::EventKind::Editor).size(), 2u);
    EXPECT_TRUE(rec.Boxes().empty()) << rec.Boxes()[0].text;
}

}  // namespace
