/*
 * Drives the Open Zipfile dialog through its widgets, as a user would, and checks what it shows,
 * returns and reports. OpenDialog::Run starts a polling timer and then calls the blocking
 * dialogs::ShowOpenDialog; the timer finds the modal dialog from inside its event loop and hands
 * it to the test's lambda. The helpers find the controls by the object names Qt gives the widgets
 * of its own QFileDialog. SetUp fills `folder` before a run, because the expected lists must match
 * its files exactly. Tones and message boxes are read back from the recorder `rec`. The last test
 * calls dialogs::AcceptChosenPath directly, with no dialog.
 */
#include "dialogs/open_dialog.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "desktop/box_style.h"
#include "desktop/screen.h"
#include "look/centering.h"
#include "look/dialog_look.h"
#include "look/edit_menu.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

QLineEdit* NameField(QFileDialog* d) {
    return d->findChild<QLineEdit*>("fileNameEdit");
}
QComboBox* TypeList(QFileDialog* d) {
    return d->findChild<QComboBox*>("fileTypeCombo");
}
std::string LabelText(QFileDialog* d, const char* name) {
    auto* label = d->findChild<QLabel*>(name);
    // A missing label gives a text no test expects, so the comparison fails with a readable
    // message instead of crashing on null.
    return label ? label->text().toStdString() : "<no label>";
}

// The names the file list shows, sorted.
std::vector<std::string> ShownFiles(QFileDialog* d) {
    std::vector<std::string> names;
    auto* view = d->findChild<QAbstractItemView*>("listView");
    // Without a view or a model the result is empty, the same as for an empty folder.
    if (view == nullptr || view->model() == nullptr) return names;
    QAbstractItemModel* m = view->model();
    // Rows are counted below the view's root, which is the folder shown; the model itself reaches
    // beyond that folder.
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < m->rowCount(root); ++r)
        names.push_back(m->index(r, 0, root).data().toString().toStdString());
    // Sorted by bytes, capitals first: "B.ZIP" comes before "a.zip". The order in which the view
    // lists the files is therefore not tested.
    std::sort(names.begin(), names.end());
    return names;
}

// Takes `want` by value so that it can be sorted the same way as ShownFiles sorts. Do not pass an
// empty list: it would match at once, even if the view were missing.
bool ShowsFiles(QFileDialog* d, std::vector<std::string> want) {
    std::sort(want.begin(), want.end());
    // Qt's file model reads a folder in the background, so the list is compared again and again
    // until it matches or 5 seconds have passed.
    return ts::WaitUntil([&] { return ShownFiles(d) == want; }, 5000);
}

// Chooses the next or previous entry of the type list with the keyboard.
void StepTypeList(QFileDialog* d, Qt::Key key) {
    // Sent straight to the combo box, so it does not matter which widget has the focus. sendEvent
    // returns after the key is handled, and the caller can check the new entry at once.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(TypeList(d), &press);
}

void Type(QFileDialog* d, const std::string& text) {
    // The insert below replaces the selection, so whatever the field held before is gone. The
    // bytes go through decodeName, the same conversion Qt uses for file names.
    NameField(d)->selectAll();
    NameField(d)->insert(QFile::decodeName(QByteArray::fromStdString(text)));
}

// Returns void because ASSERT_NE needs that. A failed assertion leaves this function only; the
// caller's lambda goes on.
void ClickOpen(QFileDialog* d) {
    auto* box = d->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(box, nullptr);
    QPushButton* open = box->button(QDialogButtonBox::Open);
    ASSERT_NE(open, nullptr);
    open->click();
}

// What "<Zip Files>" shows of the test's folder: ZIP names and the types that are ZIP
// archives under another name, in any case; and what "<All Files>" shows.
const std::vector<std::string> kZipNames = {"a.zip",       "B.ZIP",     "x.tar.zip", "lib.jar",
                                            "Report.DOCX", "book.epub", "strip.cbz"};
// The same names SetUp writes; readme.txt and noext are the ones missing from kZipNames. A file
// added in SetUp has to be added here too, since lists are compared whole.
const std::vector<std::string> kAllNames = {"a.zip",       "B.ZIP",     "x.tar.zip",
                                            "readme.txt",  "noext",     "lib.jar",
                                            "Report.DOCX", "book.epub", "strip.cbz"};

class OpenDialog : public ts::AppTest {
  protected:
    void SetUp() override {
        ts::AppTest::SetUp();
        // A known place away from the screen's corner; the test of the dialog's position computes
        // the centred place from it.
        desktop::SetWindowPlace(&owner, {120, 90, 500, 400});
        owner.show();
        folder = tmp / "archives";
        ts::MakeDirs(folder);
        for (const char* name : {"a.zip", "B.ZIP", "x.tar.zip", "readme.txt", "noext", "lib.jar",
                                 "Report.DOCX", "book.epub", "strip.cbz"})
            ts::WriteFile(folder + "/" + name, "x");
    }

    // Runs the dialog while `drive` works it as a user would. A dialog still open after
    // the drive (or a fault) is cancelled, so a test cannot hang.
    bool Run(const std::string& start, std::string& result,
             const std::function<void(QFileDialog*)>& drive) {
        // Set before `drive` runs, so no later timeout can start it a second time while the dialog
        // is still up. It also tells afterwards whether a dialog appeared at all.
        bool driven = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Null until a file dialog is the active modal widget; the poll then simply tries
            // again 10 ms later.
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (d == nullptr || driven) return;
            driven = true;
            drive(d);
            // Queued, so the reject runs after this timeout has returned. With `d` as context the
            // call is dropped if the dialog is destroyed first. A fatal assertion inside `drive`
            // returns here as well, so that case is covered too.
            if (d->isVisible()) QTimer::singleShot(0, d, [d] { d->reject(); });
        });
        // Must come before ShowOpenDialog, which does not return until the dialog ends; the
        // timeouts are delivered by the dialog's own event loop.
        poll.start();
        const bool ok = dialogs::ShowOpenDialog(&owner, start, result);
        EXPECT_TRUE(driven) << "the dialog never showed";
        return ok;
    }

    // Built with the fixture, before SetUp, so the QApplication has to exist by then.
    QWidget owner;
    std::string folder;
};

}  // namespace

// The lambda presses nothing, so Run cancels the dialog: the answer is false and `result` keeps
// its text.
TEST_F(OpenDialog, TitleLabelsFieldsAndPlace) {
    std::string result = "unchanged";
    EXPECT_FALSE(Run(folder, result, [&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Corvane - Open Zipfile   ");
        EXPECT_EQ(LabelText(d, "fileTypeLabel"), "File type");
        EXPECT_EQ(LabelText(d, "lookInLabel"), "Folder");
        EXPECT_EQ(LabelText(d, "fileNameLabel"), "Zip filename");
        auto* box = d->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->button(QDialogButtonBox::Open), nullptr);
        EXPECT_EQ(box->button(QDialogButtonBox::Open)->text().toStdString(), "&Open");
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));

        QComboBox* types = TypeList(d);
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 2);
        EXPECT_EQ(types->itemText(0).toStdString(), "<Zip Files>");
        EXPECT_EQ(types->itemText(1).toStdString(), "<All Files>");
        EXPECT_EQ(types->currentIndex(), 0);
        EXPECT_EQ(d->focusWidget(), types);
        EXPECT_EQ(NameField(d)->text().toStdString(), dialogs::ZipFilesFilter());

        // The file-name field has the entry-field menu.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, {5, 5},
                                  NameField(d)->mapToGlobal(QPoint(5, 5)));
        // Handled before sendEvent returns, so the menu's field can be checked on the next line.
        // The menu is then hidden so that it does not stay open over the dialog.
        QApplication::sendEvent(NameField(d), &request);
        EXPECT_EQ(look::EditMenuField(), NameField(d));
        look::EditMenu()->hide();

        EXPECT_EQ(d->font(), look::DesktopFont());
        const desktop::Place place = desktop::WindowPlace(d);
        // The expected position is worked out from the dialog's own measured size, so the check
        // holds whatever size the fonts give it.
        const desktop::Place want = look::CenteredPosition(
            desktop::WindowPlace(&owner), place, desktop::ScreenWidth(), desktop::ScreenHeight());
        EXPECT_EQ(place.x, want.x);
        EXPECT_EQ(place.y, want.y);
    }));
    EXPECT_EQ(result, "unchanged");
}

// Each step starts from a typed name, to show that changing the type replaces it: "mine.zip" gives
// way to "*.*", and "other" to the ZIP filter.
TEST_F(OpenDialog, TypeListSwitchesBetweenZipNamesAndAllFiles) {
    std::string result;
    Run(folder, result, [&](QFileDialog* d) {
        EXPECT_TRUE(ShowsFiles(d, kZipNames));

        Type(d, "mine.zip");
        StepTypeList(d, Qt::Key_Down);
        EXPECT_EQ(TypeList(d)->currentText().toStdString(), "<All Files>");
        EXPECT_EQ(NameField(d)->text().toStdString(), "*.*");
        EXPECT_TRUE(ShowsFiles(d, kAllNames));

        Type(d, "other");
        StepTypeList(d, Qt::Key_Up);
        EXPECT_EQ(TypeList(d)->currentText().toStdString(), "<Zip Files>");
        EXPECT_EQ(NameField(d)->text().toStdString(), dialogs::ZipFilesFilter());
        EXPECT_TRUE(ShowsFiles(d, kZipNames));
    });
    EXPECT_TRUE(rec.Events().empty());
}

TEST_F(OpenDialog, WildcardsInTheFieldFilterTheListInsteadOfEnding) {
    std::string result;
    Run(folder, result, [&](QFileDialog* d) {
        // Two patterns separated by a semicolon: readme.txt matches the first, noext the second.
        Type(d, "*.txt;noext");
        ClickOpen(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(ShowsFiles(d, {"readme.txt", "noext"}));
        // The filter text put there by the list works the same way.
        Type(d, dialogs::ZipFilesFilter());
        ClickOpen(d);
        EXPECT_TRUE(ShowsFiles(d, kZipNames));
        Type(d, "*.*");
        ClickOpen(d);
        EXPECT_TRUE(ShowsFiles(d, kAllNames));
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_TRUE(rec.Events().empty());
}

TEST_F(OpenDialog, StartsInLastFolderOrElseTheCurrentFolder) {
    const std::string current = QFile::encodeName(QDir::currentPath()).toStdString();
    // Pairs of start folder and folder shown. The trailing slash drops out because absolutePath
    // gives none. "archives" exists below tmp, but as a relative name it still leads to the
    // current folder.
    const std::pair<std::string, std::string> cases[] = {
        {settings.LastFolder, tmp / "home"},  // the home folder until an archive was opened
        {folder, folder},
        {folder + "/", folder},
        {tmp / "missing", current},
        {"archives", current},  // not a full path
    };
    // The first case relies on this setting; it is checked before any dialog runs.
    ASSERT_EQ(settings.LastFolder, tmp / "home");
    for (const auto& [start, want] : cases) {
        std::string result;
        Run(start, result, [&](QFileDialog* d) {
            EXPECT_EQ(QFile::encodeName(d->directory().absolutePath()).toStdString(), want)
                << "start " << start;
        });
    }
}

// A full path and a bare name both come back as a full path. readme.txt is accepted although the
// ZIP list, shown at the start, does not contain it.
TEST_F(OpenDialog, ChosenExistingFileIsReturned) {
    struct Case {
        std::string typed, want;
    } cases[] = {
        {folder + "/a.zip", folder + "/a.zip"},
        {"x.tar.zip", folder + "/x.tar.zip"},  // a name in the shown folder
        {folder + "/readme.txt", folder + "/readme.txt"},
    };
    for (const auto& c : cases) {
        std::string result = "unchanged";
        EXPECT_TRUE(Run(folder, result, [&](QFileDialog* d) {
            Type(d, c.typed);
            ClickOpen(d);
        })) << c.typed;
        EXPECT_EQ(result, c.want);
    }
    EXPECT_TRUE(rec.Events().empty());
}

TEST_F(OpenDialog, ChosenMissingFileIsRefusedWithToneAndMessage) {
    std::string result = "unchanged";
    const std::string missing = folder + "/missing.zip";
    EXPECT_FALSE(Run(folder, result, [&](QFileDialog* d) {
        Type(d, missing);
        ClickOpen(d);
    }));
    EXPECT_EQ(result, "unchanged");
    auto events = rec.Events();
    // Fatal, because the lines below index both events. The order counts: the tone comes before
    // the box.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, platform::EventKind::Beep);
    EXPECT_EQ(events[0].text, "1750,100");
    EXPECT_EQ(events[1].kind, platform::EventKind::Box);
    EXPECT_EQ(events[1].caption, "Corvane");
    EXPECT_EQ(events[1].text, "Error accessing: \n\"" + missing + "\".\n ");
    EXPECT_EQ(events[1].style, desktop::kErrorBox);
}

TEST_F(OpenDialog, CancelChangesNothing) {
    std::string result = "unchanged";
    EXPECT_FALSE(Run(folder, result, [&](QFileDialog* d) {
        // An existing file is typed first, so only the cancel can be what keeps `result`
        // unchanged.
        Type(d, folder + "/a.zip");
        d->reject();
    }));
    EXPECT_EQ(result, "unchanged");
    EXPECT_TRUE(rec.Events().empty());
}

// A path longer than the field's 259 characters is refused whole; cut at 259 it would
// name another existing file.
TEST_F(OpenDialog, PathLongerThanTheFieldLimitIsRefusedNotCut) {
    // Each round adds a slash and 40 letters, so a temporary path of 20 characters grows to 225.
    // Separate folders keep each name short enough for the file system.
    std::string dir = tmp.path();
    while (dir.size() < 220) dir += "/" + std::string(40, 'd');
    ts::MakeDirs(dir);
    // With a limit of 259 and a folder of 225 characters, the name is filled with 'n' up to 271
    // and ".zip" makes it 275. The cut path then ends after 33 of the letters.
    std::string longPath = dir + "/";
    while (longPath.size() < state::kFieldLimit + 12) longPath += 'n';
    longPath += ".zip";
    const std::string cutPath = longPath.substr(0, state::kFieldLimit);
    // The cut has to fall inside the file name; otherwise cutPath would name the folder or a part
    // of it, not a second file.
    ASSERT_GT(cutPath.size(), dir.size() + 1);
    // Both files exist, so the refusal below can come only from the length, and a path cut short
    // would be accepted.
    ts::WriteFile(longPath, "x");
    ts::WriteFile(cutPath, "x");

    std::string result = "unchanged";
    EXPECT_FALSE(Run(folder, result, [&](QFileDialog* d) {
        Type(d, longPath);
        ClickOpen(d);
    }));
    EXPECT_EQ(result, "unchanged");
    ASSERT_EQ(rec.Boxes().size(), 1u);
    // The message quotes all of longPath, which shows that the field did not shorten it either.
    EXPECT_EQ(rec.Boxes()[0].text, "Error accessing: \n\"" + longPath + "\".\n ");
    EXPECT_EQ(rec.OfKind(platform::EventKind::Beep).size(), 1u);

    // Exactly at the limit the path is fine.
    rec.Clear();
    EXPECT_TRUE(Run(folder, result, [&](QFileDialog* d) {
        Type(d, cutPath);
        ClickOpen(d);
    }));
    EXPECT_EQ(result, cutPath);
    EXPECT_TRUE(rec.Events().empty());
}

using OpenDialogAcceptance = ts::AppTest;

TEST_F(OpenDialogAcceptance, OnlyFullPathsOfExistingRegularFiles) {
    ts::WriteFile(tmp / "a.zip", "x");
    ts::MakeDirs(tmp / "folder.zip");
    // "a.zip" is refused as a relative name, although that file exists in tmp. "//server/a.zip" is
    // refused even though it starts with a slash.
    const std::pair<std::string, bool> cases[] = {
        {tmp / "a.zip", true},
        {tmp / "folder.zip", false},
        {tmp / "none.zip", false},
        {"a.zip", false},
        {"", false},
        {"//server/a.zip", false},
    };
    for (const auto& [path, want] : cases) {
        // Cleared for each case, so the count of boxes below belongs to this path alone.
        rec.Clear();
        std::string result = "unchanged";
        EXPECT_EQ(dialogs::AcceptChosenPath(nullptr, path, result), want) << path;
        EXPECT_EQ(result, want ? path : "unchanged") << path;
        EXPECT_EQ(rec.Boxes().size(), want ? 0u : 1u) << path;
        // EXPECT_EQ does not stop the test, so the box is indexed only if there is one.
        if (!want && !rec.Boxes().empty()) {
            EXPECT_EQ(rec.Boxes()[0].text, "Error accessing: \n\"" + path + "\".\n ");
        }
    }
}
