// The Select Editor dialog of the Editor page and the page's program field.
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "control_ids/control_ids.h"
#include "options/editor_page.h"
#include "options/options_dialog.h"
#include "state/program.h"
#include "support/test_support.h"

namespace {

// Gives each test a folder with two executable scripts, a text file and a sub-folder, and an open
// options notebook whose Editor page is the parent for the dialog.
class SelectEditor : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        folder_ = tmp / "tools";
        ts::MakeDirs(folder_ + "/sub");
        for (const char* name : {"my-editor", "other-tool"}) {
            ts::WriteFile(folder_ + "/" + name, "#!/bin/sh\n");
            // The execute bits set the two scripts apart from notes.txt, which the list must leave
            // out.
            chmod((folder_ + "/" + name).c_str(), 0755);
        }
        ts::WriteFile(folder_ + "/notes.txt", "not a program");
        // The dialog opens in the current folder.
        saved_ = QDir::currentPath();
        // Must come before the dialog is opened; the old folder is kept in saved_ because the
        // current folder belongs to the whole process and would carry over into later tests.
        QDir::setCurrent(QString::fromStdString(folder_));
        notebook_.reset(Client()->OpenOptionsDialog());
        page_ = notebook_->findChild<QWidget*>(QStringLiteral("id%1").arg(id::EditorPage));
    }
    void TearDown() override {
        // The notebook goes first, while the window it was opened from still exists; page_ dangles
        // from here on.
        notebook_.reset();
        QDir::setCurrent(saved_);
        ts::WindowTest::TearDown();
    }

    // Runs ChooseEditor while `drive` works the dialog as a user would, once its file
    // list shows the folder's programs (or has had 3 s to). A dialog the drive leaves open
    // is cancelled.
    int Choose(const std::function<void(QFileDialog*, QListView*)>& drive) {
        bool driven = false;
        QElapsedTimer clock;
        clock.start();
        // ChooseEditor does not return until its dialog is closed, so the dialog has to be worked
        // from a timer that fires inside its event loop.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Skips ticks that come before the dialog is up and those after it has been driven.
            if (d == nullptr || driven) return;
            auto* list = d->findChild<QListView*>(QStringLiteral("listView"));
            if (list == nullptr) return;
            // The file list fills in the background; both programs show once it has.
            const QStringList names = ListedNames(list);
            const bool loaded = names.contains("my-editor") && names.contains("other-tool");
            // After 3 seconds the drive runs even on an incomplete list, so a missing program ends
            // in a failed expectation and not in an endless wait.
            if (!loaded && clock.elapsed() < 3000) return;
            // Set before the call, so a tick that fires while the drive is handling events can't
            // start it a second time.
            driven = true;
            drive(d, list);
            // The rejection is queued to run after this tick. With d as its context object, it is
            // dropped if the dialog is destroyed first.
            if (d->isVisible()) QTimer::singleShot(0, d, [d] { d->reject(); });
        });
        poll.start();
        const int chosen = options::ChooseEditor(page_);
        EXPECT_TRUE(driven) << "the dialog never showed its file list";
        return chosen;
    }
    // Reads the rows under the view's root index, which is the folder on show, and sorts them so
    // that the result doesn't depend on the model's order.
    static QStringList ListedNames(QListView* list) {
        QStringList names;
        const QAbstractItemModel* m = list->model();
        for (int row = 0; row < m->rowCount(list->rootIndex()); ++row)
            names << m->index(row, 0, list->rootIndex()).data().toString();
        names.sort();
        return names;
    }
    static QPushButton* OkButton(QFileDialog* d) {
        return d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    }

    std::string folder_;
    QString saved_;
    std::unique_ptr<QDialog> notebook_;
    // Owned by notebook_, as a child found inside it; never delete it here.
    QWidget* page_ = nullptr;
};

}  // namespace

TEST_F(SelectEditor, ListsTheFoldersAndProgramsOfItsFolder) {
    std::string listed;
    // The drive only looks and leaves the dialog open, so Choose cancels it and the result is 0.
    EXPECT_EQ(Choose([&](QFileDialog* d, QListView* list) {
                  listed = ListedNames(list).join(", ").toStdString();
                  EXPECT_EQ(d->directory().absolutePath().toStdString(), folder_);
              }),
              0);
    // The way up, the sub-folder and the two programs; not the text file.
    EXPECT_EQ(listed, ".., my-editor, other-tool, sub");
}

// Three ways to name a program, each confirmed with OK: a bare name, completed with the dialog's
// folder; a full path, taken as it is; and a row selected in the list.
TEST_F(SelectEditor, AProgramIsChosenByTypingOrByBrowsing) {
    struct Case {
        const char* what;
        std::function<void(QFileDialog*, QListView*)> choose;
        std::string chosen;
    } cases[] = {
        {"typed name",
         [](QFileDialog* d, QListView*) {
             d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("my-editor");
         },
         folder_ + "/my-editor"},
        {"typed full path",
         [&](QFileDialog* d, QListView*) {
             d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                 ->setText(QString::fromStdString(folder_ + "/other-tool"));
         },
         folder_ + "/other-tool"},
        {"clicked in the list",
         [](QFileDialog*, QListView* list) {
             const QAbstractItemModel* m = list->model();
             for (int row = 0; row < m->rowCount(list->rootIndex()); ++row) {
                 const QModelIndex i = m->index(row, 0, list->rootIndex());
                 // What a click does: the whole row becomes the current selection.
                 if (i.data().toString() == "other-tool")
                     list->selectionModel()->setCurrentIndex(
                         i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
             }
         },
         folder_ + "/other-tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting each case from another path proves that this choice wrote the setting, not the
        // case before it.
        settings.EditorPath = "/usr/bin/old-editor";
        bool okEnabled = false;
        EXPECT_EQ(Choose([&](QFileDialog* d, QListView* list) {
                      c.choose(d, list);
                      // Read before the click and kept for later, because the dialog may be gone
                      // once ChooseEditor returns.
                      okEnabled = OkButton(d)->isEnabled();
                      OkButton(d)->click();
                  }),
                  1);
        EXPECT_TRUE(okEnabled) << "OK can be pressed";
        EXPECT_EQ(settings.EditorPath, c.chosen);
    }
}

TEST_F(SelectEditor, TheProgramFieldIsTallEnoughForItsText) {
    auto* field = page_->findChild<QLineEdit*>(QStringLiteral("id%1").arg(id::EditorField));
    ASSERT_NE(field, nullptr);
    // The style's own size hint is the first bound; the second asks for the font's line height
    // plus 4 pixels, whatever the style suggests.
    EXPECT_GE(field->height(), field->sizeHint().height());
    EXPECT_GE(field->height(), field->fontMetrics().height() + 4);
    // Still on the page, above the Editor button.
    auto* button = page_->findChild<QPushButton*>(QStringLiteral("id%1").arg(id::EditorButton));
    EXPECT_GE(field->y(), 0);
    // Both positions can be compared directly only if field and button share a parent, since each
    // is relative to its own.
    EXPECT_LE(field->geometry().bottom(), button->y());
}
