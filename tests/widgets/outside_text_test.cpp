// Names, paths and UnZip's texts are shown as plain text on every window that shows them,
// and a screen reader reads what a sighted user reads.
#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "control_ids/control_ids.h"
#include "dialogs/extract_dialog.h"
#include "dialogs/new_folder_dialog.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/open_archive.h"
#include "mainwin/recall.h"
#include "mainwin/window_jobs.h"
#include "options/options_dialog.h"
#include "platform/recorder.h"
#include "state/program.h"
#include "support/test_support.h"

using ts::WithoutMnemonic;

namespace {

// Markup without a '/', so it can stand in a file name.
const std::string kMarkup = "<img src=\"x\"> <b>bold";

std::string Utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

// Without an interface the placeholder text is returned, so the comparison fails with a reason
// instead of crashing on null.
std::string Read(QObject* o, QAccessible::Text t) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? Utf8(i->text(t)) : "(no accessible interface)";
}
std::string Name(QObject* o) {
    return Read(o, QAccessible::Name);
}
std::string Description(QObject* o) {
    return Read(o, QAccessible::Description);
}

// Every label, button and group box of `window` is read as the text it shows.
void ExpectEveryTextRead(QWidget* window) {
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // Labels without text, such as one that shows only a picture, have nothing to compare.
        if (l->text().isEmpty()) continue;
        EXPECT_EQ(Name(l), Utf8(l->text())) << Utf8(l->objectName());
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) continue;
        // The '&' that marks a shortcut letter is not part of what is seen: "C&hange" has to be
        // read as "Change".
        EXPECT_EQ(Name(b), WithoutMnemonic(b->text())) << Utf8(b->objectName());
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (g->title().isEmpty()) continue;
        EXPECT_EQ(Name(g), WithoutMnemonic(g->title())) << Utf8(g->objectName());
    }
}

// Looks for a control by its number in the object name, "id12" for 12, and gives null if the name
// or the type does not match.
template <typename W>
W* Control(QWidget* w, int controlId) {
    return w->findChild<W*>(QStringLiteral("id%1").arg(controlId));
}

// Sets a trap for text taken as markup: if a widget renders kMarkup as rich text, it loads the
// picture, and the kernel reports the open. Tests do their work first and then expect Opens() to
// be zero.
class OutsideText : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        // `<img src="x">` names the file "x" of the current folder: a real image there, and
        // a watch that sees every open of it.
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        // Kept so that TearDown can go back. It stays empty if getcwd fails, and TearDown then
        // leaves the folder alone.
        oldCwd_ = cwd;
        // The current folder belongs to the whole process, not just to this test.
        ASSERT_EQ(chdir(tmp.path().c_str()), 0);
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The format is given by name because "x" has no suffix to tell it.
        ASSERT_TRUE(image.save(QString::fromStdString(tmp / "x"), "PNG"));
        // IN_NONBLOCK lets Opens() drain the queue: read() fails when nothing is waiting instead
        // of blocking the test.
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch_, 0);
        // Added after the picture is saved, so the fixture's own opening of the file is not
        // counted.
        ASSERT_GE(inotify_add_watch(watch_, (tmp / "x").c_str(), IN_OPEN), 0);
    }
    void TearDown() override {
        // Still -1 if SetUp stopped before the watch was made. Closing the descriptor also ends
        // the watch.
        if (watch_ >= 0) close(watch_);
        if (!oldCwd_.empty()) {
            // Leaves tmp before the base class tears down, and gives later tests in this process
            // the folder they started from.
            EXPECT_EQ(chdir(oldCwd_.c_str()), 0);
        }
        ts::WindowTest::TearDown();
    }
    // Counts the opens since the last call, because events are gone once they have been read.
    int Opens() {
        int opens = 0;
        // The buffer is read as inotify_event structures below, so it needs their alignment.
        alignas(inotify_event) char buffer[4096];
        // One read can return several events, and the loop goes on until read() has none left.
        for (ssize_t n; (n = read(watch_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if (e->mask & IN_OPEN) ++opens;
                // Events differ in length: a fixed header, then `len` bytes of name. Stepping by
                // the header alone would land inside a name.
                p += sizeof(inotify_event) + e->len;
            }
        return opens;
    }
    // Runs `trigger`, which shows one message box on the real screen; returns the box's
    // text and what a screen reader reads of it, and closes it.
    std::pair<std::string, std::string> RealBox(const std::function<void()>& trigger) {
        // What the caller gets if no box appears, so its comparison fails with a clear text.
        std::pair<std::string, std::string> shown{"(no box)", ""};
        // With no recorder in this scope, the box is a real QMessageBox on the screen and not a
        // recorded event.
        const platform::RecorderScope screen(nullptr);
        QTimer poll;
        // `trigger` blocks while the box is up, so the box can be read and closed only from inside
        // its own event loop.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            // The object name Qt itself gives the text label of a message box.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            // Copied before accept(), while the label certainly still exists.
            if (label != nullptr) shown = {Utf8(label->text()), Name(label)};
            ts::ProcessEvents(20);  // laid out and drawn
            box->accept();
        });
        poll.start(10);
        // However the poll fares, the box ends.
        QTimer::singleShot(10000, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        trigger();
        poll.stop();
        return shown;
    }

    std::string oldCwd_;
    int watch_ = -1;
};

TEST_F(OutsideText, MarkupInNamesAndPathsIsShownAsItIsAndNothingIsRead) {
    const std::string archive = tmp / (kMarkup + ".zip");
    const std::string member = kMarkup + ".txt";
    ts::MakeZip(archive, tmp / "src", {{member, "m"}, {"<b>two.txt", "2"}});
    Frame()->show();

    // Status line while the archive opens, then after an extraction into a marked-up folder.
    mainwin::OpenArchive(Client(), archive);
    ASSERT_TRUE(WaitIdle());
    // Set by hand, because the opening is over by the time WaitIdle returns and its text would no
    // longer be there.
    const std::string accessing = "  Accessing - \"" + archive + "\"";
    mainwin::SetStatusText(Client()->StatusLine(), accessing);
    EXPECT_EQ(Utf8(Client()->StatusLine()->text()), accessing);
    EXPECT_EQ(Name(Client()->StatusLine()), accessing);
    const std::string dest = tmp / ("out " + kMarkup);
    // The subfolder is for the Extract dialog further down, whose folder list has to show a
    // marked-up name as well.
    ts::MakeDirs(dest + "/" + kMarkup + " sub");
    Archive().ExtractTarget = dest + "/";
    // One of the two members, which is why the status line below says "1 file".
    SelectMembers({member});
    ASSERT_TRUE(Jobs().StartExtraction(true));
    ASSERT_TRUE(WaitIdle());
    ts::ProcessEvents(50);
    const std::string extracted = "  1 file extracted to => \"" + dest + "/\"";
    EXPECT_EQ(Utf8(Client()->StatusLine()->text()), extracted);
    EXPECT_EQ(Name(Client()->StatusLine()), extracted);

    // Titles, the recall item, the cells.
    EXPECT_EQ(Utf8(Frame()->windowTitle()), "Corvane - " + archive);
    EXPECT_EQ(Name(Frame()), "Corvane - " + archive);
    // The icon's text has just the file name, while the title has the full path.
    EXPECT_EQ(Utf8(Frame()->windowIconText()), "Corvane - " + kMarkup + ".zip");
    EXPECT_EQ(Utf8(Client()->MenuItem(mainwin::Command::RecallFirst)->text()), "&1. " + archive);
    auto* model = Container()->Model();
    EXPECT_EQ(Utf8(model->data(model->index(0, 0), Qt::DisplayRole).toString()), member);

    // A message box through the real screen.
    const std::string gone = tmp / ("gone " + kMarkup + ".zip");
    // No such file was made, so choosing the recall item leads to the message box.
    settings.RecallList = {gone};
    const auto box = RealBox([&] { Client()->Command(mainwin::RecallItem(0)); });
    EXPECT_EQ(box.first, "\nCannot locate:\n \"" + gone + "\"\n ");
    // What is read aloud has to match what is shown, line breaks and leading space included.
    EXPECT_EQ(box.second, box.first);

    // The Extract dialog's field, folder list and folder holder.
    settings.ExtractFolder = dest;
    {
        dialogs::ExtractDialog dialog(Client(), dest,
                                      dialogs::ExtractValuesOf(settings, Archive().ArchivePath));
        dialog.show();
        ts::ProcessEvents(50);
        // The dialog was given `dest` without a slash at the end and shows it with one.
        EXPECT_EQ(Utf8(Control<QComboBox>(&dialog, id::ExtractToCombo)->currentText()), dest + "/");
        auto* folders = Control<QListWidget>(&dialog, id::FdFolderList);
        // The file extracted into `dest` earlier is not among the rows, as the list holds folders.
        // The marked-up subfolder is the second row.
        ASSERT_EQ(folders->count(), 2);
        EXPECT_EQ(Utf8(folders->item(1)->text()), kMarkup + " sub");
        auto* holder = Control<QLabel>(&dialog, id::CurrentFolderHolder);
        EXPECT_EQ(Utf8(holder->text()), dest + "/");
        EXPECT_EQ(Name(holder), dest + "/");
        dialog.close();
    }

    // The New Folder dialog: its title is the folder, its button the archive's name.
    {
        dialogs::NewFolderDialog dialog(Client(), dest + "/", Archive().ArchivePath);
        dialog.show();
        ts::ProcessEvents(50);
        EXPECT_EQ(Utf8(dialog.windowTitle()), dest + "/");
        // The archive's name without ".zip". Its 21 characters are shown in full; a name of 22 is
        // not, as TheNewFolderDialogIsReadAsItShows checks.
        EXPECT_EQ(Utf8(dialog.ZipNameButton()->text()), kMarkup);
        EXPECT_EQ(Name(dialog.ZipNameButton()), kMarkup);
        dialog.close();
    }

    // Checked once at the end, so it covers every window shown above.
    EXPECT_EQ(Opens(), 0) << "a name was read as markup and its image loaded";
}

class ScreenReader : public ts::WindowTest {};

TEST_F(ScreenReader, TheStatusLineIsReadAsItsText) {
    EXPECT_EQ(Name(Client()->StatusLine()), "  Click right mouse button for menu.");
    EXPECT_EQ(Description(Client()->StatusLine()), "Status line");
    const std::string archive = tmp / "two.zip";
    // "four" and "five!" have 4 and 5 bytes, the 9 in the status line. The compressed size is 9
    // too, so nothing is saved and the ratio is 0.0%.
    ts::MakeZip(archive, tmp / "src", {{"a.txt", "four"}, {"b.txt", "five!"}});
    List(archive);
    EXPECT_EQ(Name(Client()->StatusLine()),
              "  2 files, 9 bytes uncompressed, 9 bytes compressed:  0.0%");
    // Compared with the label itself as well, so the text read cannot lag behind the text shown.
    EXPECT_EQ(Name(Client()->StatusLine()), Utf8(Client()->StatusLine()->text()));
}

TEST_F(ScreenReader, TheAboutPageIsReadAsItShows) {
    std::unique_ptr<QDialog> dialog(Client()->OpenOptionsDialog());
    auto* page = Control<QWidget>(dialog.get(), id::AboutPage);
    ASSERT_NE(page, nullptr);
    auto* version = Control<QLabel>(page, id::AboutVersion);
    EXPECT_EQ(Name(version), "Ver 1.0");
    // The name is the text shown; what kind of text it is goes into the description, so neither
    // hides the other.
    EXPECT_EQ(Description(version), "Version");
    EXPECT_EQ(Name(Control<QLabel>(page, id::AboutName)), "Corvane");
    EXPECT_EQ(Name(Control<QGroupBox>(page, id::AboutGroup)), "About Corvane");
    ExpectEveryTextRead(dialog.get());
    dialog->close();
}

TEST_F(ScreenReader, TheNewFolderDialogIsReadAsItShows) {
    struct Case {
        std::string archive;
        const char* button;  // read aloud
    } cases[] = {
        {"/zips/project.zip", "project"},
        {"/zips/R&D.zip", "R&D"},
        {"/zips/" + std::string(22, 'n') + ".zip", "Zip File Name"},
    };
    // In "R&D" the '&' is part of the name and must not be lost as a shortcut mark. A name of 22
    // letters is replaced by the general text "Zip File Name".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        // Just a path: none of these archives exists, and the dialog needs only the name.
        Archive().ArchivePath = c.archive;
        dialogs::NewFolderDialog dialog(Client(), tmp.path() + "/", Archive().ArchivePath);
        EXPECT_EQ(Name(dialog.ZipNameButton()), c.button);
        EXPECT_EQ(Description(dialog.ZipNameButton()), "Zip File Name");
        EXPECT_EQ(Name(dialog.NameField()), "New Folder Name");
        EXPECT_EQ(Name(Control<QGroupBox>(&dialog, id::NewFolderGroup)), "New Folder Name");
        EXPECT_EQ(Name(Control<QPushButton>(&dialog, id::DidOk)), "OK");
        EXPECT_EQ(Name(Control<QPushButton>(&dialog, id::DidCancel)), "Cancel");
        // Covers the remaining labels, buttons and boxes, which the lines above do not name.
        ExpectEveryTextRead(&dialog);
    }
}

TEST_F(ScreenReader, NoLabelOrButtonOfTheWindowsHidesItsText) {
    ExpectEveryTextRead(Frame());
    settings.ExtractFolder = tmp.path();
    dialogs::ExtractDialog extract(Client(), tmp.path(),
                                   dialogs::ExtractValuesOf(settings, Archive().ArchivePath));
    // Checked without being shown: the texts and their names are in place once the dialog has been
    // constructed.
    ExpectEveryTextRead(&extract);
    auto* heading = Control<QLabel>(&extract, id::FolderDriveHeading);
    EXPECT_EQ(Description(heading), "Folder and drive");
}

// A folder made from the archive's name has the bytes of that name, whatever letters the
// field shows for them.
TEST_F(ScreenReader, AnUntouchedProposalMakesTheFolderOfTheArchivesBytes) {
    // A Latin-1 byte that is not valid UTF-8 by itself, and a tab, which a one-line field cannot
    // show as such.
    Archive().ArchivePath = "/zips/caf\xe9 a\tb.zip";
    dialogs::NewFolderDialog dialog(Client(), tmp.path() + "/", Archive().ArchivePath);
    dialog.Command(id::ZipFileNameButton);
    // E9 is shown as its letter, C3 A9 in UTF-8, and the tab as the visible sign U+2409, E2 90 89.
    // The literal is split before "b" because that is a hex digit too.
    EXPECT_EQ(Utf8(dialog.NameField()->text()),
              "caf\xc3\xa9 a\xe2\x90\x89"
              "b");
    dialog.Command(id::DidOk);
    // The folder gets the byte E9 and the real tab back. Built from the field's text, it would
    // contain the two-byte letter and the visible sign and so have another name than the archive.
    EXPECT_EQ(dialog.NewFolder(), tmp.path() + "/caf\xe9 a\tb/");
    EXPECT_TRUE(rec.Boxes().empty());
}

}  // namespace
