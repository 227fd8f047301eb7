// Finding members whose names are not UTF-8: the text is searched in the letters the list
// shows, in the code page chosen for the archive, and a new choice filters anew. A drag
// of such a member names the file as extraction writes it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMimeData>

#include "mainwin/client_window.h"
#include "mainwin/drag_out.h"
#include "mainwin/file_container.h"
#include "mainwin/find_bar.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "util/code_pages.h"

using util::CodePage;

namespace {

// An archive whose member names are raw bytes: one reads as Russian in code page 866, one in
// KOI8-R, and one is plain ASCII and reads the same in each page used here.
class FindCodePage : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        archive_ = tmp / "pages.zip";
        ts::WriteZip(archive_, {
                                   {"\x8f\xe0\xa8\xa2\xa5\xe2.txt", "c", ts::ZipHost::Fat},
                                   {"\xed\xc9\xd2/a.txt", "d", ts::ZipHost::Unix},
                                   {"plain.txt", "p", ts::ZipHost::Unix},
                               });
        List(archive_);
        ASSERT_EQ(Archive().EntryCount, 3);
    }
    // Goes through the window's command for the page, so the list and the filter react as they do
    // to the menu.
    void Choose(CodePage page) { Client()->Command(mainwin::CodePageItem(static_cast<int>(page))); }
    // The shown rows' names as the list reads them, in UTF-8.
    std::vector<std::string> Shown() {
        // The model holds only the rows that pass the filter, and each name is decoded with the
        // model's current page, so the result changes with both the filter and the page.
        std::vector<std::string> out;
        auto* model = Container()->Model();
        for (int row = 0; row < model->rowCount(); ++row)
            out.push_back(util::NameLetters(model->RecordAtRow(row).MemberPath(), model->CodePage())
                              .toUtf8()
                              .toStdString());
        return out;
    }
    std::string archive_;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(FindCodePage, TheTextIsFoundInTheLettersThePageReads) {
    struct Case {
        CodePage page;
        QString text;
        Names shown;
    };
    // Case is ignored for ASCII letters only: "PLAIN" finds plain.txt and "*.TXT" finds all three,
    // but "мир/" does not find "Мир/a.txt". A "?" stands for one letter as read in the page, not
    // for a byte of UTF-8.
    const Case cases[] = {
        {CodePage::Dos850, "ÅÓ¿", {"ÅÓ¿óÑÔ.txt"}},
        {CodePage::Dos850, "Привет", {}},
        {CodePage::Dos866, "Привет", {"Привет.txt"}},
        {CodePage::Dos866, "привет.TXT", {}},  // other letters as typed, small or capital
        {CodePage::Dos866, "ПРИВЕТ", {}},
        {CodePage::Dos866, "ÅÓ¿", {}},
        {CodePage::Dos866, "?ривет.*", {"Привет.txt"}},
        {CodePage::Koi8R, "мир/", {}},
        {CodePage::Koi8R, "Мир/", {"Мир/a.txt"}},
        {CodePage::Koi8R, "*.TXT", {"ес©Сят.txt", "Мир/a.txt", "plain.txt"}},
        {CodePage::Koi8R, "PLAIN", {"plain.txt"}},
    };
    Client()->Command(mainwin::Command::Find);
    QLineEdit* field = Client()->Find().Field();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(util::CodePageKey(c.page)) + " " + c.text.toStdString());
        // Emptied before the page changes, so the old text is not filtered in the new page and
        // each case starts from the full list.
        field->clear();
        Choose(c.page);
        field->setText(c.text);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(StatusText(), mainwin::ShownCountText(static_cast<int>(c.shown.size()), 3));
    }
    EXPECT_TRUE(rec.Boxes().empty());
}

TEST_F(FindCodePage, AnotherPageFiltersTheSameTextAnew) {
    Client()->Command(mainwin::Command::Find);
    QLineEdit* field = Client()->Find().Field();
    field->setText("Привет");
    EXPECT_EQ(Shown(), Names{});
    // Only the page changes here and the field is left alone, so the new row and count come from
    // the page change itself.
    Choose(CodePage::Dos866);
    EXPECT_EQ(Shown(), Names{"Привет.txt"});
    EXPECT_EQ(StatusText(), "  1 of 3 files shown");
    EXPECT_TRUE(Client()->Find().Active());
    Choose(CodePage::Koi8R);
    EXPECT_EQ(Shown(), Names{});
    EXPECT_EQ(StatusText(), "  0 of 3 files shown");
}

TEST_F(FindCodePage, ADraggedMemberIsNamedAsExtractionWritesIt) {
    std::unique_ptr<QMimeData> dropped;
    // The runner stands in for the real drag and keeps the data it would have carried, so no mouse
    // is needed.
    Client()->Drags().SetRunner(
        [&](std::unique_ptr<QMimeData> data) { dropped = std::move(data); });
    Choose(CodePage::Dos866);
    Client()->Command(mainwin::Command::Find);
    Client()->Find().Field()->setText("Привет");
    Container()->SelectRows({0});
    ASSERT_TRUE(Client()->Drags().Start());
    ASSERT_TRUE(WaitIdle());
    // Start() returns before the data exists: the member is extracted first and the runner is
    // called afterwards.
    ASSERT_TRUE(ts::WaitUntil([&] { return dropped != nullptr; }, 3000));
    bool ok = false;
    const std::vector<std::string> paths = mainwin::DraggedPaths(dropped.get(), &ok);
    ASSERT_TRUE(ok);
    // Folder() already ends in a separator, so the name is appended directly.
    const std::string file = Client()->Drags().Folder() + "Привет.txt";
    EXPECT_EQ(paths, std::vector<std::string>{file});
    EXPECT_EQ(ts::ReadFile(file), "c");
    EXPECT_TRUE(rec.Boxes().empty());
    // The runner holds a reference to the local dropped, so it is removed before that variable
    // goes away.
    Client()->Drags().SetRunner(nullptr);
}
