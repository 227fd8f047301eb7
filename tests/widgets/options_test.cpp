/*
 * Opens the Options dialog from the main window's client, works its controls by number and checks
 * the settings, the file list's columns and the recorder. Most tests hold a dialog in the fixture
 * and go through Open, Page and Close; one runs the modal call and works it from a timer. Settings
 * a page should show are set before Open. Close deletes the dialog, so control pointers have to be
 * fetched again after it. Change is pressed in some tests and left alone in others, to tell what
 * takes effect at once from what is only shown.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "control_ids/control_ids.h"
#include "look/dialog_look.h"
#include "mainwin/file_container.h"
#include "mainwin/open_archive.h"
#include "mainwin/window_jobs.h"
#include "options/editor_page.h"
#include "options/options_dialog.h"
#include "platform/recorder.h"
#include "state/profile_blocks.h"
#include "state/program.h"
#include "support/test_support.h"

using platform::EventKind;

namespace {

// Controls carry their number in the object name: 12 is looked up as "id12". The result is null if
// no child has that name or if it is of another type than T.
template <typename T>
T* Find(QWidget* w, int controlId) {
    return w->findChild<T*>(QStringLiteral("id%1").arg(controlId));
}

// Both events go straight to `w`, whatever has the focus, and are handled before this returns.
void PressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

class Options : public ts::WindowTest {
  protected:
    QStringList Columns() const { return Container()->VisibleColumnTitles(); }
    // Without this the dialog would live until the fixture's destructor, after the base class has
    // torn down the window it was opened from.
    void TearDown() override {
        dialog.reset();
        ts::WindowTest::TearDown();
    }
    QDialog* Open() {
        // The new dialog is made before reset deletes an earlier one, so two would exist for a
        // moment. The tests call Close first.
        dialog.reset(Client()->OpenOptionsDialog());
        return dialog.get();
    }
    // Needs an open dialog. Searching from a page instead of the dialog also checks that the
    // control is on that page.
    QWidget* Page(int pageId) { return Find<QWidget>(dialog.get(), pageId); }
    void Close() {
        // close() sends the dialog a real close request first; deleting it alone would skip
        // whatever the dialog does then.
        dialog->close();
        dialog.reset();
    }
    std::unique_ptr<QDialog> dialog;
};

}  // namespace

TEST_F(Options, NotebookPagesAndTheirTexts) {
    QDialog* d = Open();
    EXPECT_EQ(d->windowTitle(), "Corvane - Options");
    EXPECT_TRUE(d->isVisible());
    // Equal minimum and maximum sizes leave the window no other size to take.
    EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "not sizable";
    auto* tabs = Find<QTabWidget>(d, id::Notebook);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::North);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "About");
    EXPECT_EQ(tabs->tabText(1), "Mode");
    EXPECT_EQ(tabs->tabText(2), "Editor");

    auto* name = Find<QLabel>(Page(id::AboutPage), id::AboutName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Corvane");
    EXPECT_EQ(name->font(), look::TitleFont());
    EXPECT_EQ(Find<QLabel>(Page(id::AboutPage), id::AboutVersion)->text(), "Ver 1.0");
    EXPECT_FALSE(Find<QLabel>(Page(id::AboutPage), id::ProgramIcon)->pixmap().isNull());

    const std::pair<int, const char*> boxes[] = {
        {id::CheckEAs, "&EAs"},   {id::CheckACLs, "&ACLs"},   {id::CheckMethod, "&Method"},
        {id::CheckSize, "&Size"}, {id::CheckRatio, "&Ratio"}, {id::CheckCrc32, "&CRC-32"},
        {id::CheckDate, "&Date"}, {id::CheckTime, "&Time"},
    };
    for (const auto& [boxId, text] : boxes) {
        auto* box = Find<QCheckBox>(Page(id::ModePage), boxId);
        ASSERT_NE(box, nullptr) << text;
        EXPECT_EQ(box->text(), text);
        EXPECT_FALSE(box->accessibleName().isEmpty());
    }
    EXPECT_EQ(Find<QRadioButton>(Page(id::ModePage), id::Mode1Radio)->text(), "Mode&1");
    EXPECT_EQ(Find<QRadioButton>(Page(id::ModePage), id::Mode2Radio)->text(), "Mode&2");
    EXPECT_EQ(Find<QPushButton>(Page(id::ModePage), id::ModeChange)->text(), "C&hange");
    EXPECT_EQ(Find<QPushButton>(Page(id::EditorPage), id::EditorButton)->text(), "&Editor");
    EXPECT_EQ(Find<QPushButton>(Page(id::EditorPage), id::DesktopIconButton)->text(),
              "&Create a DeskTop Icon");
    EXPECT_EQ(Find<QCheckBox>(Page(id::EditorPage), id::SetDefaultCheck)->text(),
              "&Set Corvane Default");
    // Walks over every numbered control rather than a list, so a control added later is checked as
    // well.
    for (QWidget* w : d->findChildren<QWidget*>()) {
        if (w->objectName().startsWith("id")) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST_F(Options, EscapeLeavesItOpenTheCloseRequestEndsIt) {
    // The modal run, driven from inside its own loop.
    bool openAfterEscape = false;
    // Fires inside the event loop of ShowOptionsDialog below, which does not return until the
    // dialog is closed.
    QTimer::singleShot(100, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        PressKey(d, Qt::Key_Escape);
        // The focused control gets the key as well: real keys go there first and reach the dialog
        // only if the control ignores them.
        if (QWidget* focus = QApplication::focusWidget()) PressKey(focus, Qt::Key_Escape);
        // Gives a close that was merely queued the time to happen before visibility is read.
        ts::ProcessEvents(50);
        openAfterEscape = d->isVisible();
        d->close();
    });
    // Keeps the test from hanging: if the lambda above fails early or close() is ignored, the
    // modal window is closed after 10 seconds.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.callOnTimeout([] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    watchdog.start(10000);
    options::ShowOptionsDialog(Client(), Client()->OptionsInput(), Client()->OptionsHandlers());
    // A single-shot timer is inactive once it has fired, so an active one proves that the dialog
    // ended without it.
    EXPECT_TRUE(watchdog.isActive()) << "the close request ended the dialog";
    EXPECT_TRUE(openAfterEscape);
}

TEST_F(Options, BoxesWithoutChangeChangeNothingChangeAppliesThem) {
    // The comma runs Open first and drops its result; Page then searches the dialog just made.
    QWidget* mode = (Open(), Page(id::ModePage));
    Find<QCheckBox>(mode, id::CheckDate)->setChecked(false);
    Find<QCheckBox>(mode, id::CheckEAs)->setChecked(false);
    Find<QRadioButton>(mode, id::Mode2Radio)->setChecked(true);
    Close();
    // The boxes were cleared and Mode2 chosen, but ModeChange was not clicked, so closing the
    // dialog drops all of it.
    EXPECT_EQ(settings.ColumnVisible, (std::array<int32_t, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(settings.ListingMode, 1);

    // The same mode: only the columns change, nothing is listed again.
    Archive().EntryCount = 2;
    // Only pretends that an archive is listed: no such file is made. An attempt to list it again
    // should show up in PendingOpenPath or as a message box.
    Archive().ArchivePath = tmp / "shown.zip";
    mode = (Open(), Page(id::ModePage));
    Find<QCheckBox>(mode, id::CheckDate)->setChecked(false);
    Find<QCheckBox>(mode, id::CheckMethod)->setChecked(false);  // hidden in Mode 1 anyway
    Find<QPushButton>(mode, id::ModeChange)->click();
    ts::ProcessEvents(50);
    // Date and Method were cleared, and entries 0 and 3 are the zeros. EAs is still 1, because the
    // earlier dialog was closed without ModeChange.
    EXPECT_EQ(settings.ColumnVisible, (std::array<int32_t, 8>{0, 1, 1, 0, 1, 1, 1, 1}));
    // Size, Ratio and CRC-32 are switched on in the settings but do not belong to Mode 1, so they
    // are missing here. Of the columns this mode has, only Date was taken away.
    EXPECT_EQ(Columns(), (QStringList{"Name", "Length", "EAs", "ACLs", "Time", "Folder"}));
    EXPECT_EQ(Archive().CommentOnOpen, 1);
    EXPECT_EQ(Archive().PendingOpenPath, "");
    EXPECT_TRUE(rec.Boxes().empty());
    Close();

    // Opened again, the page shows what was set.
    mode = (Open(), Page(id::ModePage));
    EXPECT_FALSE(Find<QCheckBox>(mode, id::CheckDate)->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(mode, id::CheckMethod)->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(mode, id::CheckTime)->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(mode, id::Mode1Radio)->isChecked());

    // Another mode with nothing listed: the columns only.
    Archive().EntryCount = 0;
    // With EntryCount at zero there is nothing to list again, so the mode change ends with the
    // columns.
    Find<QRadioButton>(mode, id::Mode2Radio)->setChecked(true);
    Find<QPushButton>(mode, id::ModeChange)->click();
    ts::ProcessEvents(50);
    // ListingMode holds 0 for Mode 2 and 1 for Mode 1.
    EXPECT_EQ(settings.ListingMode, 0);
    // Mode 2 has nine columns; Date and Method are still switched off from before, which leaves
    // seven.
    EXPECT_EQ(Columns(),
              (QStringList{"Name", "Length", "Size", "Ratio", "Time", "CRC-32", "Folder"}));
    EXPECT_EQ(Archive().PendingOpenPath, "");
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(Options, AModeChangeListsTheShownArchiveAgainWithoutItsComment) {
    // The archive's comment is shown in the editor, so a script that can be run as one makes each
    // showing visible as an Editor event.
    settings.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    const std::string archive = tmp / "with comment.zip";
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "aaaa"}, {"sub/b.txt", "bb"}});
    // With -z, zip reads the archive's comment from standard input.
    ASSERT_EQ(ts::Shell("printf 'Read me\\n' | zip -q -z " + ts::ShellQuote(archive)), 0);
    mainwin::OpenArchive(Client(), archive);
    ASSERT_TRUE(WaitIdle());
    // A count of zero would make the mode change touch the columns only, as the test before this
    // one shows, so nothing would be listed again.
    ASSERT_TRUE(ts::WaitUntil([&] { return Archive().EntryCount != 0; }));
    // Shows that this archive's comment does reach the editor; without that, the empty list at the
    // end would prove nothing.
    ASSERT_EQ(rec.OfKind(EventKind::Editor).size(), 1u) << "the comment on the first open";
    rec.Clear();

    QWidget* mode = (Open(), Page(id::ModePage));
    Find<QRadioButton>(mode, id::Mode2Radio)->setChecked(true);
    // The click itself starts the listing job: the next check sees it running before any events
    // are processed.
    Find<QPushButton>(mode, id::ModeChange)->click();
    // The archive is listed again in Mode 2, without its comment.
    EXPECT_TRUE(Jobs().Running());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Archive().ArchivePath, archive);
    EXPECT_EQ(Archive().EntryCount, 2);
    EXPECT_EQ(Columns(), (QStringList{"Name", "Length", "Method", "Size", "Ratio", "Date", "Time",
                                      "CRC-32", "Folder"}));
    EXPECT_TRUE(rec.OfKind(EventKind::Editor).empty()) << "no second comment run";
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(Options, AnEditorPathOfOtherBytesThanUtf8IsKeptAsBytes) {
    // A Latin-1 name, as the profile may hold it: shown as its letters, kept as its bytes.
    const std::string bytes = tmp /
                              "\xe9"
                              "diteur";
    settings.EditorPath = bytes;
    QWidget* page = (Open(), Page(id::EditorPage));
    auto* field = Find<QLineEdit>(page, id::EditorField);
    ASSERT_NE(field, nullptr);
    // The single byte E9 is the letter U+00E9, which takes the two bytes C3 A9 in UTF-8. The field
    // therefore holds other bytes than the setting.
    EXPECT_EQ(field->text().toUtf8().toStdString(), tmp /
                                                        "\xc3\xa9"
                                                        "diteur");
    Close();
    // Writing the field's text back on closing would replace one byte by two and name another
    // file.
    EXPECT_EQ(settings.EditorPath, bytes);
    state::Settings back;
    // Through the profile's encoding and back, so the bytes are also shown to survive saving.
    state::DecodeOptions(state::EncodeOptions(settings), back);
    EXPECT_EQ(back.EditorPath, bytes) << "saved as the same bytes";
}

TEST_F(Options, ChoosingAProgramSetsTheEditorTypingDoesNot) {
    settings.EditorPath = "/usr/bin/old-editor";
    const std::string program = ts::MakeRecordingScript(tmp.path(), tmp / "log");
    QWidget* page = (Open(), Page(id::EditorPage));
    auto* field = Find<QLineEdit>(page, id::EditorField);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "/usr/bin/old-editor");
    EXPECT_EQ(field->maxLength(), 259);

    // Typed by hand and closed: nothing is taken over.
    field->setFocus();
    // Selected first, so the insert replaces the old path as typing over it would.
    field->selectAll();
    field->insert("/typed/editor");
    Close();
    EXPECT_EQ(settings.EditorPath, "/usr/bin/old-editor");

    // Cancelled: nothing changes.
    page = (Open(), Page(id::EditorPage));
    // Answers the Select Editor dialog once it is up (checked every 20 ms, at most 5 s).
    auto answer = [](bool accept, std::string file, std::string* title) {
        // The timer and its counter live on the heap because `answer` returns before the dialog is
        // up. The callback frees both, whether it finds a dialog or gives up.
        auto* timer = new QTimer;
        auto* tries = new int(0);
        // Captures copies, so `accept` and `file` stay valid after `answer` returns. `title` is
        // copied as a pointer: the caller's string has to outlive the callback.
        timer->callOnTimeout([=] {
            QFileDialog* fd = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) fd = f;
            // Counts only the rounds without a dialog. On the 250th, after 250 times 20 ms, it
            // falls through to the cleanup instead of returning.
            if (fd == nullptr && ++*tries < 250) return;
            // Stopped before the dialog is answered, so the dialog is answered once. The timer is
            // deleted later because its own callback is still running.
            timer->stop();
            timer->deleteLater();
            delete tries;
            if (fd == nullptr) return;
            *title = fd->windowTitle().toStdString();
            if (!accept) {
                fd->reject();
                return;
            }
            // Typed into the file-name field, as a user would.
            if (auto* name = fd->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(QString::fromStdString(file));
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(fd, "accept");
        });
        timer->start(20);
    };
    std::string title;
    // Started before ChooseEditor, which blocks until the file dialog has been answered.
    answer(false, "", &title);
    EXPECT_EQ(options::ChooseEditor(page), 0);
    EXPECT_EQ(title, "Corvane - Select Editor");
    EXPECT_EQ(settings.EditorPath, "/usr/bin/old-editor");

    answer(true, program, &title);
    // This time through the button rather than a direct call, so its connection is tested too. The
    // file dialog is over when click() returns.
    Find<QPushButton>(page, id::EditorButton)->click();
    EXPECT_EQ(settings.EditorPath, program);
    EXPECT_EQ(Find<QLineEdit>(page, id::EditorField)->text().toStdString(), program);
    Close();
    // A fresh dialog fills its field from the setting, so this shows the choice was stored and not
    // just displayed.
    page = (Open(), Page(id::EditorPage));
    EXPECT_EQ(Find<QLineEdit>(page, id::EditorField)->text().toStdString(), program);
    EXPECT_TRUE(Find<QCheckBox>(page, id::SetDefaultCheck)->isChecked());
}
