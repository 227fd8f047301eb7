// Every dialog, opened again and again over the main window under a real window manager,
// must be mapped and viewable each time: a modal dialog the user cannot see holds the
// whole program.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "control_ids/control_ids.h"
#include "desktop/message_box.h"
#include "dialogs/extract_dialog.h"
#include "dialogs/new_folder_dialog.h"
#include "dialogs/open_dialog.h"
#include "dialogs/password_dialog.h"
#include "display/display_env.h"
#include "display/private_display.h"
#include "look/dialog_look.h"
#include "options/editor_page.h"
#include "options/options_dialog.h"
#include "platform/recorder.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

constexpr int kOpens = 20;
// How long a dialog may take to come on screen before it counts as lost.
constexpr int kViewableWithinMs = 3000;
// The main window before the first dialog: a precondition, so a loaded machine (a whole
// suite at once) may take longer over it.
constexpr int kWindowWithinMs = 15000;

class OnScreen : public ts::WindowTest {
  protected:
    void SetUp() override {
        if (!ts::DisplayUnavailable.empty())
            GTEST_SKIP() << "no private display: " << ts::DisplayUnavailable;
        ts::WindowTest::SetUp();
        Frame()->show();
        ASSERT_TRUE(
            ts::WaitUntil([&] { return ts::WindowViewable(Frame()->winId()); }, kWindowWithinMs));
    }

    // Runs `open` (which returns once its modal dialog has ended) kOpens times. Each time
    // the dialog that `find` names must become viewable; it is then cancelled. A dialog
    // that never shows is cancelled too, so the test always ends.
    void OpenRepeatedly(const std::function<void()>& open, const std::function<QWidget*()>& find) {
        int lost = 0;
        for (int round = 0; round < kOpens; ++round) {
            bool seen = false, found = false;
            QElapsedTimer clock;
            clock.start();
            QTimer poll;
            poll.setInterval(10);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* w = find();
                if (w != nullptr && w->isVisible()) {
                    found = true;
                    seen = ts::WindowViewable(w->winId());
                }
                if (!seen && clock.elapsed() < kViewableWithinMs) return;
                poll.stop();
                if (w == nullptr) w = QApplication::activeModalWidget();
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else if (w != nullptr)
                    w->close();
            });
            poll.start();
            open();
            EXPECT_TRUE(found) << "round " << round << ": the dialog was never made";
            if (!seen) ++lost;
            EXPECT_TRUE(seen) << "round " << round << ": the dialog never came on screen";
            ts::ProcessEvents(20);
        }
        EXPECT_EQ(lost, 0) << "dialogs lost out of " << kOpens;
    }

    template <typename T>
    static T* Visible(const char* objectName = nullptr) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w);
                t && t->isVisible() && (objectName == nullptr || t->objectName() == objectName))
                return t;
        return nullptr;
    }
};

TEST_F(OnScreen, OptionsNotebook) {
    OpenRepeatedly(
        [this] {
            options::ShowOptionsDialog(Client(), Client()->OptionsInput(),
                                       Client()->OptionsHandlers());
        },
        [] { return QApplication::activeModalWidget(); });
}

TEST_F(OnScreen, ADialogTrimmedWhileShownStaysMapped) {
    QDialog* current = nullptr;
    OpenRepeatedly(
        [&] {
            QDialog dialog(Client());
            dialog.resize(300, 200);
            current = &dialog;
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            look::TrimSystemMenu(&dialog);
            dialog.exec();
            current = nullptr;
        },
        [&]() -> QWidget* { return current; });
}

TEST_F(OnScreen, ExtractDialog) {
    Archive().ArchivePath = tmp / "pack.zip";
    ts::MakeZip(Archive().ArchivePath, tmp / "src", {{"a.txt", "a"}});
    OpenRepeatedly(
        [&] {
            dialogs::ShowExtractDialog(
                Client(), tmp.path(), dialogs::ExtractValuesOf(settings, Archive().ArchivePath), 0);
        },
        [] { return QApplication::activeModalWidget(); });
}

TEST_F(OnScreen, NewFolderDialog) {
    dialogs::ExtractDialog extract(Client(), tmp.path(),
                                   dialogs::ExtractValuesOf(settings, Archive().ArchivePath));
    extract.show();
    OpenRepeatedly(
        [&] {
            std::string folder = tmp.path() + "/";
            dialogs::RunNewFolderDialog(&extract, folder, Archive().ArchivePath);
        },
        [] { return Visible<dialogs::NewFolderDialog>(); });
}

TEST_F(OnScreen, OpenZipfileDialog) {
    OpenRepeatedly(
        [&] {
            std::string result;
            dialogs::ShowOpenDialog(Client(), tmp.path(), result);
        },
        [] { return Visible<QFileDialog>(); });
}

TEST_F(OnScreen, PasswordDialog) {
    OpenRepeatedly(
        [&] {
            dialogs::AskPassword(Client(), {tmp / "locked.zip", "a.txt", false});
        },
        [] { return Visible<dialogs::PasswordDialog>(); });
}

TEST_F(OnScreen, SelectEditorDialog) {
    std::unique_ptr<QDialog> notebook(Client()->OpenOptionsDialog());
    QWidget* page = notebook->findChild<QWidget*>(QStringLiteral("id%1").arg(id::EditorPage));
    ASSERT_NE(page, nullptr);
    OpenRepeatedly([page] { options::ChooseEditor(page); }, [] { return Visible<QFileDialog>(); });
    notebook->close();
}

TEST_F(OnScreen, MessageBox) {
    // The real box, not the recorder's answer.
    const platform::RecorderScope screen(nullptr);
    OpenRepeatedly(
        [this] { desktop::MessageBox(Client(), "Corvane", "\nA box.\n ", desktop::kErrorBox); },
        [] { return Visible<QMessageBox>(); });
}

}  // namespace
