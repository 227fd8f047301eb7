/*
 * Tests the dialog that makes one folder below a parent. The first two tests build the dialog
 * themselves and send it control ids through Command(), which returns at once, so its fields and
 * its visibility can be checked afterwards. The last one goes through RunNewFolderDialog(), which
 * blocks, and presses the real buttons from a queued callback. Message boxes and beeps are read
 * from the recorder `rec`.
 */
#include "dialogs/new_folder_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "control_ids/control_ids.h"
#include "desktop/box_style.h"
#include "platform/files.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

class NewFolder : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        parent_ = tmp / "parent/";
        ts::MakeDirs(parent_);
    }
    // Ends in a separator, so names are appended to it directly.
    std::string parent_;
};

TEST_F(NewFolder, ShowsTheParentAsTitleAndTakesTheArchivesNameWhenItFits) {
    struct Case {
        std::string archive;
        const char* button;
        const char* filled;
    };
    // The button offers the archive's name without its extension up to 21 letters; with 22 it
    // shows a fixed label, yet still fills in the whole name. An ampersand is doubled on the
    // button, where Qt would otherwise take it as a shortcut mark, but stays single in the field.
    const Case cases[] = {
        {"/zips/project.zip", "project", "project"},
        {"/zips/R&D.zip", "R&&D", "R&D"},
        {"/zips/" + std::string(21, 'n') + ".zip", "nnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnn"},
        {"/zips/" + std::string(22, 'n') + ".zip", "Zip File Name", "nnnnnnnnnnnnnnnnnnnnnn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        Archive().ArchivePath = c.archive;
        dialogs::NewFolderDialog dialog(Client(), parent_, Archive().ArchivePath);
        EXPECT_EQ(dialog.windowTitle().toStdString(), parent_);
        EXPECT_EQ(dialog.NameField()->maxLength(), 259);
        EXPECT_EQ(dialog.NameField()->objectName(), "id1086");
        EXPECT_EQ(dialog.ZipNameButton()->text().toStdString(), c.button);
        dialog.Command(id::ZipFileNameButton);
        EXPECT_EQ(dialog.NameField()->text().toStdString(), c.filled);
    }
}

TEST_F(NewFolder, RefusalsKeepTheDialogOpen) {
    // A file of that name stands in the way, so the folder cannot be made.
    ts::WriteFile(parent_ + "plain-file", "not a folder");
    struct Case {
        const char* name;
        std::string text;
    };
    // The last row is refused because its upper levels are missing: the dialog makes one level
    // only.
    const Case cases[] = {
        // Blanks trim away: the new path is the parent itself.
        {"   ", "Directory:\n\"" + tmp / "parent" + "\"\n already exists.\n "},
        {"plain-file", "Directory:\n\"" + parent_ + "plain-file\"\n was not created.\n "},
        {"no/such/level", "Directory:\n\"" + parent_ + "no/such/level\"\n was not created.\n "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.Clear();
        dialogs::NewFolderDialog dialog(Client(), parent_, Archive().ArchivePath);
        // Shown without exec(), so control comes back here while the dialog is open.
        dialog.show();
        dialog.NameField()->setText(c.name);
        dialog.Command(id::DidOk);
        ASSERT_EQ(rec.Boxes().size(), 1u);
        EXPECT_EQ(rec.Boxes()[0].text, c.text);
        EXPECT_EQ(rec.Boxes()[0].style, desktop::kErrorBox);
        EXPECT_EQ(rec.OfKind(platform::EventKind::Beep).size(), 1u);
        EXPECT_TRUE(dialog.isVisible());
        // Still 0, whereas a made folder gives 174 and a cancel gives 1 in the next test.
        EXPECT_EQ(dialog.result(), 0);
    }
    // An empty name does nothing at all.
    rec.Clear();
    dialogs::NewFolderDialog dialog(Client(), parent_, Archive().ArchivePath);
    dialog.show();
    // Unlike the blanks above, which are refused with a box and a beep, an untouched field leaves
    // no event.
    dialog.Command(id::DidOk);
    EXPECT_TRUE(rec.Events().empty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NewFolder, MakesOneTrimmedFolderAndHandsItBackWithASeparator) {
    struct Case {
        const char* typed;  // null: cancelled
        std::string made;
        int result;
    };
    // Only blanks are trimmed: "  new one  " becomes "new one/", while the tabs stay in the name.
    // After a cancel the path is still the parent.
    const Case cases[] = {
        {"  new one  ", parent_ + "new one/", 174},
        {"\ttab\t", parent_ + "\ttab\t/", 174},
        {nullptr, parent_, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        std::string folder = parent_;
        // Queued before the blocking call below, so it runs once the dialog's event loop has
        // started.
        QTimer::singleShot(0, [&] {
            auto* dialog =
                qobject_cast<dialogs::NewFolderDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (c.typed == nullptr) {
                dialog->findChild<QPushButton*>("id2")->click();
                return;
            }
            dialog->NameField()->setText(c.typed);
            dialog->findChild<QPushButton*>("id1")->click();
        });
        // `folder` goes in as the parent and comes back as the new folder's path.
        EXPECT_EQ(dialogs::RunNewFolderDialog(Client(), folder, Archive().ArchivePath), c.result);
        EXPECT_EQ(folder, c.made);
        EXPECT_TRUE(platform::IsDirectory(c.made));
    }
    EXPECT_TRUE(rec.Boxes().empty());
}

}  // namespace
