// Finding members: the field above the list filters the rows as the user types, the status
// line counts them, and sort, Extract "Selected files" and View act on what is shown.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include "engine/run_owner.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/find_bar.h"
#include "mainwin/window_jobs.h"
#include "members/comparators.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace {

// Lists an archive with two folders and mixed-case names, and offers helpers that send keys to the
// find field and read back the rows in list order.
class Find : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        archive_ = tmp / "found.zip";
        ts::MakeZip(archive_, tmp / "src",
                    {{"a.txt", "alpha"},
                     {"docs/", ""},
                     {"docs/readme.txt", "read me"},
                     {"docs/guide.md", "the guide"},
                     {"src/", ""},
                     {"src/main.cpp", "int main"},
                     {"src/Readme.md", "sources"},
                     {"p[1].txt", "bracket"}});
        List(archive_);
        // Eight entries are written, but "docs/" and "src/" are folders and are not counted, so
        // every status text below says "of 6".
        ASSERT_EQ(Archive().EntryCount, 6);
        // Saved before any filter is set, to check later that the status line returns to exactly
        // this text.
        totals_ = Archive().TotalsText;
        ASSERT_FALSE(totals_.empty());
    }
    QLineEdit* Field() { return Client()->Find().Field(); }
    // Types the text into the field key by key, as a user does.
    void Type(const QString& text) {
        // Each event carries a character and no key code, which is enough for a line edit to
        // insert it. Key() does the reverse and sends a code without text.
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Field(), &key);
        }
    }
    void Key(int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Field(), &e);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> paths;
        auto* model = Container()->Model();
        for (int row = 0; row < model->rowCount(); ++row)
            paths.push_back(model->RecordAtRow(row).MemberPath());
        return paths;
    }
    std::string archive_;
    std::string totals_;
};

using Paths = std::vector<std::string>;

}  // namespace

TEST_F(Find, TypingFiltersByTextOrPatternAndEscapeShowsEveryMemberAgain) {
    // Ctrl+F on the member list opens the field.
    QShortcut* ctrlF = nullptr;
    // Found by its key sequence among the list's children; if several matched, the last one would
    // be used.
    for (QShortcut* s : Container()->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::CTRL | Qt::Key_F)) ctrlF = s;
    ASSERT_NE(ctrlF, nullptr);
    EXPECT_EQ(ctrlF->context(), Qt::WidgetWithChildrenShortcut);
    // isVisibleTo asks whether the field would show if the frame did, so the answer does not
    // depend on the frame being on screen.
    EXPECT_FALSE(Field()->isVisibleTo(Frame()));
    // The signal is emitted directly, since a real key press would need the list to have the
    // focus.
    emit ctrlF->activated();
    EXPECT_TRUE(Field()->isVisibleTo(Frame()));

    struct Case {
        QString text;
        Paths shown;
        std::string status;
    };
    // Text without "*" or "?" is found anywhere in the path, ignoring case. With either of them
    // the pattern must fit the whole path, so "?.txt" finds a.txt but not docs/readme.txt, while
    // "*" also runs across "/", as "*.md" shows.
    const Case cases[] = {
        {"README", {"docs/readme.txt", "src/Readme.md"}, "  2 of 6 files shown"},
        {"*.md", {"docs/guide.md", "src/Readme.md"}, "  2 of 6 files shown"},
        {"src/*", {"src/main.cpp", "src/Readme.md"}, "  2 of 6 files shown"},
        {"?.txt", {"a.txt"}, "  1 of 6 files shown"},
        {"p[1]", {"p[1].txt"}, "  1 of 6 files shown"},
        {"nothing like it", {}, "  0 of 6 files shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Field()->clear();
        Type(c.text);
        EXPECT_EQ(Field()->text(), c.text);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(StatusText(), c.status);
        // A screen reader reads the field and the count.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Field());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Find members");
        // The description is the status text without its two leading blanks.
        EXPECT_EQ(a->text(QAccessible::Description).toStdString(), c.status.substr(2));
    }
    // An empty field shows every member and the totals again; the field stays.
    Field()->clear();
    EXPECT_EQ(Shown().size(), 6u);
    EXPECT_EQ(StatusText(), totals_);
    EXPECT_TRUE(Field()->isVisibleTo(Frame()));

    Type("guide");
    ASSERT_EQ(Shown(), Paths{"docs/guide.md"});
    // Escape does more than emptying the field: it also hides it.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Field()->isVisibleTo(Frame()));
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_EQ(Shown().size(), 6u);
    EXPECT_EQ(StatusText(), totals_);
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(Find, OddTextsNeitherCrashNorHangAndSayWhatIsShown) {
    Client()->Command(mainwin::Command::Find);
    // Very long texts, a null character, a line break and pattern characters must all give a plain
    // count. The last case needs a path of at least 5000 characters, so it matches nothing, and it
    // would expose a matcher that backtracks without limit.
    const std::pair<QString, std::string> cases[] = {
        {QString(10000, 'x'), "  0 of 6 files shown"},
        {"[", "  1 of 6 files shown"},  // p[1].txt
        {"\\", "  0 of 6 files shown"},
        {QString(QChar(0)), "  0 of 6 files shown"},
        {"a\nb", "  0 of 6 files shown"},
        {"[a-z]*", "  0 of 6 files shown"},  // no character classes: '[' is itself
        {"*\\*", "  0 of 6 files shown"},
        {"*" + QString(5000, '?'), "  0 of 6 files shown"},
    };
    for (const auto& [text, status] : cases) {
        SCOPED_TRACE(text.left(20).toStdString());
        Field()->setText(text);
        EXPECT_EQ(StatusText(), status);
        // Reads the digit after the two leading blanks as the expected number of rows, which works
        // only while the counts here stay below ten.
        EXPECT_EQ(static_cast<int>(Shown().size()), status[2] - '0');
    }
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(Find, ASortKeepsTheFilterAndTheSelectionAndAnotherArchiveDropsIt) {
    Client()->Command(mainwin::Command::Find);
    Field()->setText("src/");
    ASSERT_EQ(Shown(), (Paths{"src/main.cpp", "src/Readme.md"}));
    SelectMembers({"src/Readme.md"});
    // The rows are already in name order with case ignored, main before Readme, so only the sort
    // by length below reverses them.
    Client()->Command(mainwin::Command::SortName);
    EXPECT_EQ(Shown(), (Paths{"src/main.cpp", "src/Readme.md"}));
    Client()->Command(mainwin::Command::SortLength);  // 7 bytes before 8
    EXPECT_EQ(Shown(), (Paths{"src/Readme.md", "src/main.cpp"}));
    // The selected member moved from the second row to the first, so this shows that the selection
    // follows the member and not the row number.
    ASSERT_EQ(mainwin::SelectedRecords(Container()).size(), 1u);
    EXPECT_EQ(mainwin::SelectedRecords(Container())[0].MemberPath(), "src/Readme.md");
    EXPECT_EQ(StatusText(), "  2 of 6 files shown");
    // Typing further keeps the selected member that stays shown.
    Field()->setText("src/R");
    ASSERT_EQ(mainwin::SelectedRecords(Container()).size(), 1u);
    EXPECT_EQ(mainwin::SelectedRecords(Container())[0].MemberPath(), "src/Readme.md");

    const std::string other = tmp / "other.zip";
    ts::MakeZip(other, tmp / "other", {{"x.txt", "x"}, {"y.txt", "y"}});
    // Listing another archive clears and hides the field; a filter left on "src/R" would show
    // neither x.txt nor y.txt.
    List(other);
    EXPECT_EQ(Shown(), (Paths{"x.txt", "y.txt"}));
    EXPECT_FALSE(Field()->isVisibleTo(Frame()));
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_FALSE(Client()->Find().Active());
}

TEST_F(Find, ExtractSelectedTakesWhatIsShownAndAllFilesStillMeansEveryMember) {
    Client()->Command(mainwin::Command::Find);
    Field()->setText("*.md");
    // Row numbers count the filtered rows, so 0 and 1 are the two .md members and not the first
    // two of the archive.
    Container()->SelectRows({0, 1});
    const std::string dest = tmp / "out";
    ts::MakeDirs(dest);
    // The target has to be set before StartExtraction, which takes no folder of its own.
    Archive().ExtractTarget = dest + "/";
    ASSERT_TRUE(Jobs().StartExtraction(true));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(platform::RegularFilesBelow(dest).size(), 2u);
    EXPECT_EQ(ts::ReadFile(dest + "/docs/guide.md"), "the guide");
    EXPECT_EQ(ts::ReadFile(dest + "/src/Readme.md"), "sources");

    const std::string all = tmp / "all";
    ts::MakeDirs(all);
    Archive().ExtractTarget = all + "/";
    // The "*.md" filter and the selection are still in place, yet false means all files, so six
    // files are written and not two.
    ASSERT_TRUE(Jobs().StartExtraction(false));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(platform::RegularFilesBelow(all).size(), 6u);
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(Find, ViewOpensTheFirstSelectedShownMember) {
    // The standard command "true" exits at once and ignores its arguments, so the launch is
    // recorded without an editor opening.
    settings.EditorPath = "true";
    Client()->Command(mainwin::Command::Find);
    Field()->setText("guide");
    Container()->SelectRows({0});
    Client()->Command(mainwin::Command::View);
    // The launch follows the command with a delay, so the test waits for the recorded event before
    // it looks at the arguments.
    ASSERT_TRUE(ts::WaitUntil([&] { return !rec.OfKind(platform::EventKind::Editor).empty(); }));
    const auto editors = rec.OfKind(platform::EventKind::Editor);
    ASSERT_EQ(editors[0].args.size(), 1u);
    // The editor's only argument is the path of a file with the member's content, which shows that
    // row 0 was taken from the filtered list.
    EXPECT_EQ(ts::ReadFile(editors[0].args[0]), "the guide");
    EXPECT_TRUE(rec.Boxes().empty());
}
