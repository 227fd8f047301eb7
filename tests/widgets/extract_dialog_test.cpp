/*
 * Drives the extract dialog through its real controls and checks the outcome in the settings, in
 * the recorded boxes and beeps, and on disk. The fixture lists a small archive in a test window;
 * its tests fill the stored settings, build a dialog from them, then set the field and press
 * buttons. Pressing Extract either closes the dialog or refuses with a box, and either way the
 * result is read from Choice(). The tests then hand that choice to KeepExtractChoice for the
 * settings and, when it was accepted, to the window's jobs, which do the actual extraction. A last
 * test without a window checks which places are offered for picking.
 */
#include "dialogs/extract_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "control_ids/control_ids.h"
#include "desktop/box_style.h"
#include "dialogs/new_folder_dialog.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "platform/files.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

// The archive sits in its own subfolder, zips_, while the dialogs start elsewhere, so that a jump
// to the archive's folder shows up as a change of folder.
class ExtractDialogTest : public ts::WindowTest {
  protected:
    // The base class goes first because tmp and the window behind Archive() and List() are used
    // right after it.
    void SetUp() override {
        ts::WindowTest::SetUp();
        zips_ = tmp / "zips";
        ts::MakeDirs(zips_);
        Archive().ArchivePath = zips_ + "/pack.zip";
        ts::MakeZip(Archive().ArchivePath, tmp / "src",
                    {{"a.txt", "alpha"}, {"docs/b.txt", "beta"}, {"c.txt", "gamma"}});
        List(Archive().ArchivePath);
    }
    // The settings are read while the dialog is built, so a test has to fill ExtractOptions and
    // ExtractHistory before it calls this.
    std::unique_ptr<dialogs::ExtractDialog> Dialog(const std::string& start) {
        auto dialog = std::make_unique<dialogs::ExtractDialog>(
            Client(), start, dialogs::ExtractValuesOf(settings, Archive().ArchivePath));
        // Shown with show() and not run modally, so the test carries on and can later ask
        // isVisible() whether a button closed the dialog.
        dialog->show();
        return dialog;
    }
    // Looks a control up by its object name, "id" followed by the control number. The result is
    // null when no child has that name or when it is not a W, and a base class such as
    // QAbstractButton finds the classes derived from it.
    template <typename W>
    static W* Control(QWidget* dialog, int controlId) {
        return dialog->findChild<W*>(QStringLiteral("id%1").arg(controlId));
    }
    // The label is never visible to the user, but its text follows the browser's folder, so the
    // tests compare it with CurrentFolder() and the field.
    static std::string Holder(QWidget* dialog) {
        return Control<QLabel>(dialog, id::CurrentFolderHolder)->text().toStdString();
    }
    // Makes the folder and returns its path with no separator added. The dialog reports folders
    // with a trailing "/", which is why expectations append one.
    std::string Folder(const std::string& name) {
        const std::string path = tmp / name;
        ts::MakeDirs(path);
        return path;
    }
    std::string zips_;
};

TEST_F(ExtractDialogTest, ShowsItsControlsWithTheStoredOptions) {
    // The five slots are, in order, selected files, all files, overwrite, folder names and check
    // out. The checks vector further down reads the buttons in the same order, so {0, 1, 1, 0, 1}
    // has to come back as false, true, true, false, true.
    settings.ExtractOptions = {0, 1, 1, 0, 1};
    auto dialog = Dialog(tmp.path());
    EXPECT_EQ(dialog->windowTitle(), "Corvane - Extract Zipfile");
    struct Text {
        int id;
        const char* text;
    };
    // The texts are compared with their "&" marks, so a changed access key fails here as well as a
    // changed word.
    for (const Text& t :
         {Text{id::SelectedFilesRadio, "&Selected files"}, Text{id::AllFilesRadio, "&All files"},
          Text{id::OverwriteCheck, "&Overwrite"}, Text{id::FolderNamesCheck, "&Folder names"},
          Text{id::CheckOutCheck, "&Check out"}, Text{id::NewFolderButton, "&New folder"},
          Text{id::SourceFolderButton, "S&ource folder"}, Text{id::ExtractButton, "E&xtract"},
          Text{id::DidCancel, "Cancel"}}) {
        SCOPED_TRACE(t.id);
        // Radio buttons, check boxes and push buttons all derive from QAbstractButton, so one
        // lookup serves the whole table.
        auto* button = Control<QAbstractButton>(dialog.get(), t.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), t.text);
        EXPECT_FALSE(button->accessibleName().isEmpty());
    }
    EXPECT_TRUE(Control<QPushButton>(dialog.get(), id::ExtractButton)->isDefault());
    EXPECT_EQ(Control<QGroupBox>(dialog.get(), id::ExtractOptionsGroup)->title(),
              "Extract Options");
    EXPECT_EQ(Control<QLabel>(dialog.get(), id::ExtractToLabel)->text(), "Extract to:");
    EXPECT_EQ(Control<QLabel>(dialog.get(), id::FolderDriveHeading)->text(),
              "Folder         Drive");
    EXPECT_FALSE(Control<QLabel>(dialog.get(), id::CurrentFolderHolder)->isVisible());
    auto* field = Control<QComboBox>(dialog.get(), id::ExtractToCombo);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isEditable());
    EXPECT_EQ(field->lineEdit()->maxLength(), 259);
    auto* places = Control<QComboBox>(dialog.get(), id::FdDriveList);
    // Only a lower bound, since volumes mounted on the machine running the test may add more
    // places after the home folder and the root.
    ASSERT_GE(places->count(), 2);
    EXPECT_EQ(places->itemText(0).toStdString(), tmp / "home");
    EXPECT_EQ(places->itemText(1), "/");
    const std::vector<bool> checks = {
        Control<QRadioButton>(dialog.get(), id::SelectedFilesRadio)->isChecked(),
        Control<QRadioButton>(dialog.get(), id::AllFilesRadio)->isChecked(),
        Control<QCheckBox>(dialog.get(), id::OverwriteCheck)->isChecked(),
        Control<QCheckBox>(dialog.get(), id::FolderNamesCheck)->isChecked(),
        Control<QCheckBox>(dialog.get(), id::CheckOutCheck)->isChecked()};
    EXPECT_EQ(checks, (std::vector<bool>{false, true, true, false, true}));
    // The browser starts in the start folder and shows it in the field and the holder.
    EXPECT_EQ(dialog->CurrentFolder(), tmp.path() + "/");
    // The start folder was passed without a trailing separator, and the dialog added one.
    EXPECT_EQ(dialog->FieldText(), tmp.path() + "/");
    EXPECT_EQ(Holder(dialog.get()), tmp.path() + "/");
}

TEST_F(ExtractDialogTest, TheHistoryKeepsNineNewestFirstWithoutDuplicates) {
    // Nine slots give five rows: the second "/h/0/" is dropped as a repeat, the three empty slots
    // are skipped, and "/h/A/" and "/h/a/" both stay.
    settings.ExtractHistory = {"/h/0/", "/h/1/", "/h/0/", "/h/A/", "/h/a/", "", "/h/6/", "", ""};
    auto dialog = Dialog(tmp.path());
    // Slot 0 on top; a repeated entry once, where its newest copy stood; case counts.
    EXPECT_EQ(dialog->HistoryItems(),
              (std::vector<std::string>{"/h/0/", "/h/1/", "/h/A/", "/h/a/", "/h/6/"}));
    std::string again = "/h/A/";
    // Adding a folder that is already listed moves it from third place to the top, and the list
    // stays at five.
    dialog->AddExtractFolder(again);
    EXPECT_EQ(dialog->HistoryItems(),
              (std::vector<std::string>{"/h/A/", "/h/0/", "/h/1/", "/h/a/", "/h/6/"}));
    // Five old entries and nine new ones would make fourteen; the cap of nine pushes out every old
    // one and leaves "/n/8/" on top and "/n/0/" last.
    for (int i = 0; i < 9; ++i) {
        std::string path = "/n/" + std::to_string(i) + "/";
        dialog->AddExtractFolder(path);
    }
    const std::vector<std::string> nine = {"/n/8/", "/n/7/", "/n/6/", "/n/5/", "/n/4/",
                                           "/n/3/", "/n/2/", "/n/1/", "/n/0/"};
    EXPECT_EQ(dialog->HistoryItems(), nine);
    std::string empty;
    // An empty folder is ignored. If it took a slot, it would push out "/n/0/".
    dialog->AddExtractFolder(empty);
    EXPECT_EQ(dialog->HistoryItems(), nine);
    // The saved array keeps the list's order, newest in slot 0, which is also how the dialog reads
    // the history back.
    const std::array<std::string, 9> saved = dialog->SavedExtractFolders();
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(saved[i], nine[i]);
}

TEST_F(ExtractDialogTest, AFolderThatDoesNotExistIsRefusedAndNothingIsKept) {
    settings.ExtractFolder = "/kept/before";
    settings.ExtractHistory[0] = "/h/0/";
    auto dialog = Dialog(tmp.path());
    const std::string missing = tmp / "no/such folder/";
    dialog->SetFieldText(missing);
    Control<QPushButton>(dialog.get(), id::ExtractButton)->click();
    // The wording differs slightly between the three places that report an unreachable folder:
    // here there is a colon and a full stop, the check-out report has no full stop, and the
    // history report has no colon. Each test pins its own form.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error accessing: \n\"" + missing + "\".\n "});
    EXPECT_EQ(rec.Boxes()[0].style, desktop::kErrorBox);
    EXPECT_EQ(rec.OfKind(platform::EventKind::Beep).size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    // Keeping the choice of a refused dialog must be harmless: the folder is checked before
    // anything is taken over, so the stored folder and history survive.
    dialogs::KeepExtractChoice(dialog->Choice(), settings);
    EXPECT_EQ(settings.ExtractFolder, "/kept/before");
    EXPECT_EQ(settings.ExtractHistory[0], "/h/0/");
    EXPECT_FALSE(dialog->Choice().accepted);
}

TEST_F(ExtractDialogTest, SelectedFilesWithoutASelectionIsRefusedAfterTheChoicesAreKept) {
    // Selected files is on, and no member is selected in the window's list, which is what gets the
    // click refused.
    settings.ExtractOptions = {1, 0, 0, 1, 0};
    auto dialog = Dialog(tmp.path());
    const std::string dest = Folder("dest") + "/";
    dialog->SetFieldText(dest);
    Control<QCheckBox>(dialog.get(), id::OverwriteCheck)->setChecked(true);
    Control<QPushButton>(dialog.get(), id::ExtractButton)->click();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"\nNo files selected."});
    EXPECT_EQ(rec.Boxes()[0].style, desktop::kErrorBox);
    EXPECT_EQ(rec.OfKind(platform::EventKind::Beep).size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    // This refusal comes later than the one for a missing folder. The folder and the options are
    // already taken over, so overwrite goes from 0 to 1, but the history slot stays empty because
    // the extraction was not accepted.
    dialogs::KeepExtractChoice(dialog->Choice(), settings);
    EXPECT_EQ(settings.ExtractFolder, tmp / "dest");
    EXPECT_EQ(settings.ExtractOptions, (std::array<int32_t, 5>{1, 0, 1, 1, 0}));
    EXPECT_EQ(settings.ExtractHistory[0], "");
    EXPECT_FALSE(dialog->Choice().accepted);
}

TEST_F(ExtractDialogTest, ExtractKeepsTheChoicesClosesAndTheWindowExtractsAndChecksOut) {
    for (bool checkOut : {false, true}) {
        SCOPED_TRACE(checkOut);
        // Both passes share the recorder, so it is emptied first; otherwise events of the first
        // pass would be counted in the second.
        rec.Clear();
        settings.ExtractOptions = {0, 1, 0, 1, checkOut ? 1 : 0};
        auto dialog = Dialog(tmp.path());
        const std::string dest = Folder(checkOut ? "out-checked" : "out");
        // Typed without a trailing separator. Below, ExtractFolder keeps that form while the
        // history entry gets a "/" at its end.
        dialog->SetFieldText(dest);
        Control<QPushButton>(dialog.get(), id::ExtractButton)->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(dialog->Choice().accepted);
        EXPECT_FALSE(dialog->Choice().selectedOnly);
        EXPECT_EQ(dialog->Choice().checkOut, checkOut);
        dialogs::KeepExtractChoice(dialog->Choice(), settings);
        // The dialog itself writes no files. It closes with its choice, and the window's jobs
        // start the extraction from that.
        Jobs().StartChosenExtraction(dialog->Choice());
        // The extraction runs in the background, so neither files nor status text may be read
        // before the window is idle.
        ASSERT_TRUE(WaitIdle());
        const std::string stripped = tmp / (checkOut ? "out-checked" : "out");
        // The member lands under docs because the folder names option, the fourth slot, is on.
        EXPECT_EQ(ts::ReadFile(stripped + "/docs/b.txt"), "beta");
        EXPECT_EQ(ts::ReadFile(stripped + "/c.txt"), "gamma");
        EXPECT_EQ(settings.ExtractFolder, stripped);
        EXPECT_EQ(settings.ExtractHistory[0], stripped + "/");
        EXPECT_EQ(settings.ExtractOptions, (std::array<int32_t, 5>{0, 1, 0, 1, checkOut ? 1 : 0}));
        // Check-out strips ExtractTarget before the extraction starts and names it.
        const std::string target = checkOut ? stripped : stripped + "/";
        EXPECT_EQ(Archive().ExtractTarget, target);
        EXPECT_EQ(StatusText(), "  3 files extracted to => \"" + target + "\"");
        const auto folders = rec.OfKind(platform::EventKind::Folder);
        // The folder is opened once with check-out and not at all without it.
        ASSERT_EQ(folders.size(), checkOut ? 1u : 0u);
        if (checkOut) {
            EXPECT_EQ(folders[0].text, stripped);
        }
        EXPECT_TRUE(rec.Boxes().empty());
    }
}

TEST_F(ExtractDialogTest, CheckOutOfAMissingFolderIsReportedToTheMainWindow) {
    std::string path = tmp / "gone///";
    dialogs::CheckOutFolder(Client(), path);
    // The caller's own string is changed: "gone///" loses all its trailing separators, and the box
    // shows the stripped path.
    EXPECT_EQ(path, tmp / "gone");
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Error accessing: \n\"" + tmp / "gone" + "\"\n "});
    // Unlike the refusals inside the dialog, this report makes no beep.
    EXPECT_TRUE(rec.OfKind(platform::EventKind::Beep).empty());
    EXPECT_TRUE(rec.OfKind(platform::EventKind::Folder).empty());
}

TEST_F(ExtractDialogTest, HistoryEntriesGoToTheirFolderOrAreRefused) {
    const std::string sub = Folder("hist/sub");
    settings.ExtractHistory = {tmp / "missing/", sub, "", "", "", "", "", "", ""};
    auto dialog = Dialog(tmp.path());
    dialog->ChooseHistoryEntry(1);  // no trailing separator: its folder
    EXPECT_EQ(dialog->CurrentFolder(), tmp / "hist/");
    EXPECT_TRUE(rec.Boxes().empty());
    auto* field = Control<QComboBox>(dialog.get(), id::ExtractToCombo);
    // Puts the missing path into the field first, so the check on FieldText() below proves that
    // the refusal put the browser's folder back.
    field->setCurrentIndex(0);  // what choosing it from the list shows
    dialog->ChooseHistoryEntry(0);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Error accessing \n\"" + tmp / "missing/" + "\".\n "});
    EXPECT_EQ(rec.OfKind(platform::EventKind::Beep).size(), 1u);
    EXPECT_EQ(dialog->CurrentFolder(), tmp / "hist/");
    EXPECT_EQ(dialog->FieldText(), tmp / "hist/");
    EXPECT_EQ(Holder(dialog.get()), tmp / "hist/");
}

TEST_F(ExtractDialogTest, TheBrowserWalksFoldersAndGoesToTheArchivesFolder) {
    Folder("walk/beta");
    Folder("walk/alpha");
    ts::WriteFile(tmp / "walk/file.txt", "not a folder");
    auto dialog = Dialog(tmp / "walk");
    // The way up comes first and the folders follow by name, although beta was made before alpha;
    // file.txt is left out.
    EXPECT_EQ(dialog->FolderRows(), (std::vector<std::string>{"..", "alpha", "beta"}));
    dialog->EnterFolderRow(2);
    EXPECT_EQ(dialog->CurrentFolder(), tmp / "walk/beta/");
    EXPECT_EQ(dialog->FieldText(), tmp / "walk/beta/");
    EXPECT_EQ(dialog->FolderRows(), std::vector<std::string>{".."});
    // Enter on the list goes up and never reaches the default button.
    auto* list = Control<QListWidget>(dialog.get(), id::FdFolderList);
    list->setCurrentRow(0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes straight to the list, so no focus is needed. Had it reached the default button,
    // Extract would have closed the dialog or raised a box, which the two checks after the folder
    // rule out.
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(dialog->CurrentFolder(), tmp / "walk/");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(rec.Boxes().empty());
    // Any move in the list puts the browser's folder back into the field.
    dialog->SetFieldText("/typed/");
    list->setCurrentRow(1);
    EXPECT_EQ(dialog->FieldText(), tmp / "walk/");

    Control<QPushButton>(dialog.get(), id::SourceFolderButton)->click();
    EXPECT_EQ(dialog->CurrentFolder(), zips_ + "/");
    EXPECT_EQ(Holder(dialog.get()), zips_ + "/");
    EXPECT_EQ(dialog->FieldText(), zips_ + "/");

    // The root has no way up; a start folder that does not exist gives the home folder.
    EXPECT_TRUE(dialog->GoToFolder("/"));
    EXPECT_NE(dialog->FolderRows().front(), "..");
    auto other = Dialog(tmp / "does-not-exist");
    // The expected folder depends on the home in use; a home of "/" already ends in a separator
    // and must not get a second.
    std::string home = platform::HomeFolder();
    EXPECT_EQ(other->CurrentFolder(), home + (home == "/" ? "" : "/"));
}

TEST_F(ExtractDialogTest, NewFolderGoesIntoTheFolderItMade) {
    const std::string parent = Folder("browse");
    auto dialog = Dialog(parent);
    // Queued before the click because the click blocks while the modal new folder dialog is open.
    // The lambda then runs inside that dialog's event loop, fills in the name and confirms, which
    // lets the click return.
    QTimer::singleShot(0, [parent] {
        auto* made = qobject_cast<dialogs::NewFolderDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->windowTitle().toStdString(), parent + "/");
        // The blanks around the name are trimmed: the folder made is "fresh".
        made->NameField()->setText(" fresh ");
        made->Command(id::DidOk);
    });
    Control<QPushButton>(dialog.get(), id::NewFolderButton)->click();
    EXPECT_TRUE(platform::IsDirectory(parent + "/fresh"));
    EXPECT_EQ(dialog->CurrentFolder(), parent + "/fresh/");
    EXPECT_EQ(dialog->FieldText(), parent + "/fresh/");
    EXPECT_EQ(Holder(dialog.get()), parent + "/fresh/");
    EXPECT_TRUE(rec.Boxes().empty());
}

}  // namespace

// Needs no window, since PickablePlaces works only from the home folder and the volume list passed
// to it.
TEST(ExtractDialogPlaces, HomeRootAndRemovableMediaByLabelEachOnce) {
    // Of these only the root and the two volumes under a media folder are offered. /boot, /home
    // and /var/lib/docker are dropped, the volume without a label goes by its path, and the
    // repeated USB STICK appears once.
    const std::vector<platform::Volume> volumes = {
        {"/", ""},
        {"/boot", "boot"},
        {"/home", ""},
        {"/media/u/USB STICK", "USB STICK"},
        {"/run/media/u/3A1F-22C0", ""},
        {"/media/u/USB STICK", "USB STICK"},
        {"/var/lib/docker", ""},
    };
    // A home given as "/home/u/" is offered without its trailing separator, while the root keeps
    // its own.
    const struct {
        std::string home;
        std::vector<std::pair<std::string, std::string>> want;  // text, folder
    } cases[] = {
        {"/home/u/",
         {{"/home/u", "/home/u"},
          {"/", "/"},
          {"USB STICK", "/media/u/USB STICK"},
          {"/run/media/u/3A1F-22C0", "/run/media/u/3A1F-22C0"}}},
        // A home at the root is offered once.
        {"/",
         {{"/", "/"},
          {"USB STICK", "/media/u/USB STICK"},
          {"/run/media/u/3A1F-22C0", "/run/media/u/3A1F-22C0"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        for (const dialogs::Place& p : dialogs::PickablePlaces(c.home, volumes))
            got.emplace_back(p.text, p.folder);
        EXPECT_EQ(got, c.want) << c.home;
    }
}
