// Names that are not UTF-8, read in the code page chosen for the archive: the container
// relabels them at once, and extract-all, extract-selected, "Folder names" off and View
// write those letters to disk in UTF-8. Archives are written byte for byte (FAT-host names
// are the ones UnZip converts) and listed by the real unzip.
#include <gtest/gtest.h>

#include <QAction>
#include <QItemSelectionModel>
#include <filesystem>

#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "state/settings_file.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "util/code_pages.h"

using mainwin::Column;
using ts::ZipHost;
using util::CodePage;

namespace {

std::string Base(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

class CodePageNames : public ts::WindowTest {
  protected:
    void Choose(CodePage page) { Client()->Command(mainwin::CodePageItem(static_cast<int>(page))); }
    // The path a row shows (Folder and Name columns), in one role, as UTF-8.
    std::string Shown(int row, int role = Qt::DisplayRole) {
        auto* model = Container()->Model();
        const auto cell = [&](Column c) {
            return model->data(model->index(row, static_cast<int>(c)), role).toString();
        };
        return (cell(Column::Folder) + cell(Column::Name)).toUtf8().toStdString();
    }
    // Extracts into a new folder and returns what it holds.
    std::map<std::string, std::string> Extract(const std::string& folder, bool selectedOnly,
                                               bool folderNames = true, bool overwrite = true) {
        const std::string dest = tmp / folder;
        ts::MakeDirs(dest);
        Archive().ExtractTarget = dest + "/";
        settings.ExtractOptions[state::kFolderNames] = folderNames ? 1 : 0;
        settings.ExtractOptions[state::kOverwrite] = overwrite ? 1 : 0;
        EXPECT_TRUE(Jobs().StartExtraction(selectedOnly));
        EXPECT_TRUE(WaitIdle());
        return ts::TreeOf(dest);
    }
    // Views the first selected member; the copy's path as the editor gets it.
    std::string View() {
        rec.Clear();
        Jobs().StartView();
        EXPECT_TRUE(WaitIdle());
        const auto editors = rec.OfKind(platform::EventKind::Editor);
        return editors.size() == 1 && editors[0].args.size() == 1 ? editors[0].args[0] : "";
    }
};

TEST_F(CodePageNames, AChoiceRelabelsTheListAndExtractionAndViewWriteThoseLetters) {
    const std::vector<ts::ZipMember> members = {
        {"M\x81ller/Gr\x81\xe1"
         "e.txt",
         "a", ZipHost::Fat},
        {"pre\x9b.txt", "b", ZipHost::Fat},
        {"\x8f\xe0\xa8\xa2\xa5\xe2.txt", "c", ZipHost::Fat},  // "Привет" in code page 866
        {"\xed\xc9\xd2.txt", "d", ZipHost::Unix},             // "Мир" in KOI8-R
        {"\xc3\xa9t\xc3\xa9.txt", "e", ZipHost::Unix, true},  // UTF-8
    };
    // The bytes UnZip prints for each, and the records keep.
    const std::vector<std::string> listed = {
        "M\xfcller/Gr\xfc\xdf"
        "e.txt",
        "pre\xf8.txt", "\xc5\xd3\xbf\xf3\xd1\xd4.txt", members[3].name, members[4].name};
    struct Case {
        CodePage page;
        std::vector<std::string> letters;  // per member, in the archive's order
    };
    const Case cases[] = {
        {CodePage::Dos850, {"Müller/Grüße.txt", "preø.txt", "ÅÓ¿óÑÔ.txt", "íÉÒ.txt", "été.txt"}},
        {CodePage::Dos437, {"Müller/Grüße.txt", "pre¢.txt", "Åα¿óÑΓ.txt", "íÉπ.txt", "été.txt"}},
        {CodePage::Dos866, {"MБller/GrБсe.txt", "preЫ.txt", "Привет.txt", "бРу.txt", "été.txt"}},
        {CodePage::Koi8R, {"MЭller/GrЭъe.txt", "preЬ.txt", "ес©Сят.txt", "Мир.txt", "été.txt"}},
    };
    const std::string archive = tmp / "names.zip";
    ts::WriteZip(archive, members);
    settings.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    List(archive);
    ASSERT_TRUE(rec.Boxes().empty()) << rec.Boxes()[0].text;
    ASSERT_EQ(Container()->Model()->rowCount(), 5);
    // Sorted by name, two rows selected: a choice keeps both.
    Client()->Command(mainwin::Command::SortName);
    std::vector<std::string> order;
    for (int row = 0; row < 5; ++row)
        order.push_back(Container()->Model()->RecordAtRow(row).MemberPath());
    Container()->SelectRow(1, true);
    Container()->SelectRow(3, true);

    for (const Case& c : cases) {
        const std::string page = util::CodePageKey(c.page);
        SCOPED_TRACE(page);
        // The default page is what an archive opens in.
        if (c.page != util::kDefaultCodePage) Choose(c.page);
        Client()->PrepareMenu();
        EXPECT_TRUE(
            Client()->MenuItem(mainwin::CodePageItem(static_cast<int>(c.page)))->isChecked());
        EXPECT_EQ(Container()->SelectedRows(), (std::vector<int>{1, 3}));
        std::map<std::string, std::string> all;
        for (int row = 0; row < 5; ++row) {
            const std::string member = Container()->Model()->RecordAtRow(row).MemberPath();
            EXPECT_EQ(member, order[static_cast<size_t>(row)]);
            for (size_t m = 0; m < members.size(); ++m) {
                if (listed[m] != member) continue;
                EXPECT_EQ(Shown(row), c.letters[m]);
                EXPECT_EQ(Shown(row, Qt::AccessibleTextRole), c.letters[m]);
                all[c.letters[m]] = members[m].content;
            }
        }
        ASSERT_EQ(all.size(), members.size()) << "a member was not listed under its bytes";

        EXPECT_EQ(Extract(page + "-all", false), all);
        const std::set<std::string> chosen = {listed[0], listed[2]};
        SelectMembers(chosen);
        EXPECT_EQ(Extract(page + "-selected", true),
                  (std::map<std::string, std::string>{{c.letters[0], "a"}, {c.letters[2], "c"}}));
        EXPECT_EQ(
            Extract(page + "-flat", true, false),
            (std::map<std::string, std::string>{{Base(c.letters[0]), "a"}, {c.letters[2], "c"}}));
        EXPECT_TRUE(rec.Boxes().empty()) << rec.Boxes()[0].text;
        SelectMembers({listed[2]});
        const std::string copy = View();
        EXPECT_EQ(copy, paths.WorkDir + "view/" + c.letters[2]);
        EXPECT_EQ(ts::ReadFile(copy), "c");
        // Back to the two rows the next page starts from.
        Container()->Selection()->clearSelection();
        Container()->SelectRow(1, true);
        Container()->SelectRow(3, true);
    }
}

TEST_F(CodePageNames, ANewFolderWithAPlainNameStillGetsItsFilesLetters) {
    // Only a file deep inside needs new letters: its folders must not move as they are.
    const std::string archive = tmp / "deep.zip";
    ts::WriteZip(archive, {{"plain/sub/Gr\x81\xe1"
                            "e.txt",
                            "a", ZipHost::Fat},
                           {"plain/ok.txt", "b", ZipHost::Fat},
                           {"other/x.txt", "c", ZipHost::Fat}});
    List(archive);
    Choose(CodePage::Dos850);
    EXPECT_EQ(Extract("deep", false),
              (std::map<std::string, std::string>{
                  {"plain/sub/Grüße.txt", "a"}, {"plain/ok.txt", "b"}, {"other/x.txt", "c"}}));
    EXPECT_TRUE(rec.Boxes().empty()) << rec.Boxes()[0].text;
}

TEST_F(CodePageNames, AnExistingFileOfTheUtf8NameIsKeptWithOverwriteOff) {
    const std::string archive = tmp / "kept.zip";
    ts::WriteZip(archive, {{"\x8f\xe0\xa8\xa2\xa5\xe2.txt", "archive", ZipHost::Fat}});
    List(archive);
    Choose(CodePage::Dos866);
    ts::MakeDirs(tmp / "out");
    ts::WriteFile(tmp / "out/Привет.txt", "mine");
    using Files = std::map<std::string, std::string>;
    EXPECT_EQ(Extract("out", false, true, false), (Files{{"Привет.txt", "mine"}}));
    EXPECT_EQ(Extract("out", false, true, true), (Files{{"Привет.txt", "archive"}}));
    // Only the first extraction asks, naming the file as it is on disk; Leave is the default.
    const auto boxes = rec.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].details, "Привет.txt\n");
    EXPECT_EQ(boxes[0].pressed, 2);
}

TEST_F(CodePageNames, ANameThePageReadsAsAControlCharacterIsRefusedAndNamed) {
    const std::string archive = tmp / "controls.zip";
    ts::WriteZip(archive, {{"nel\x85.txt", "n", ZipHost::Unix},
                           {"\x81"
                            "ber.txt",
                            "u", ZipHost::Fat},
                           {"ok.txt", "o", ZipHost::Unix}});
    settings.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    List(archive);
    using Files = std::map<std::string, std::string>;
    struct Case {
        CodePage page;
        Files written;
        std::string refused;  // the refused name, as read, in UTF-8
        std::string member;   // its member path
    };
    // A byte the page cannot read leaves the name as UnZip wrote it (ISO-8859-1 has no
    // letter at 0x85, 1252 none at 0x81).
    const Case cases[] = {
        {CodePage::Dos850, {{"nel\x85.txt", "n"}, {"über.txt", "u"}, {"ok.txt", "o"}}, "", ""},
        {CodePage::Iso8859_2,
         {{"über.txt", "u"}, {"ok.txt", "o"}},
         "nel\xc2\x85.txt",
         "nel\x85.txt"},
        {CodePage::Win1252,
         {{"nel\x85.txt", "n"}, {"ok.txt", "o"}},
         "\xc2\x81"
         "ber.txt",
         "\xfc"
         "ber.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(util::CodePageKey(c.page));
        Choose(c.page);
        rec.Clear();
        EXPECT_EQ(Extract(std::string("out-") + util::CodePageKey(c.page), false), c.written);
        const std::vector<std::string> refusals =
            c.refused.empty()
                ? std::vector<std::string>{}
                : std::vector<std::string>{util::DiskNameRefusalText(c.refused, c.page)};
        EXPECT_EQ(BoxTexts(), refusals);
        if (c.refused.empty()) continue;
        EXPECT_EQ(BoxTexts()[0].find("Refused to extract:\n \"" + c.refused + "\""), 1u);
        // View writes nothing through that name either, and starts no editor.
        SelectMembers({c.member});
        EXPECT_EQ(View(), "");
        EXPECT_EQ(BoxTexts(), refusals);
        EXPECT_TRUE(ts::TreeOf(paths.WorkDir + "view").empty());
    }
}

TEST_F(CodePageNames, TheChoiceIsKeptForTheArchiveWhileItIsOnTheRecallList) {
    paths.ProfilePath = state::ProfilePathForUser();
    const std::string a = tmp / "a.zip", b = tmp / "b.zip";
    ts::WriteZip(a, {{"\x8f\xe0\xa8\xa2\xa5\xe2.txt", "c", ZipHost::Fat}});
    ts::WriteZip(b, {{"\x8f\xe0\xa8\xa2\xa5\xe2.txt", "c", ZipHost::Fat}});
    const auto shown = [this] { return Shown(0); };
    const auto checked = [this] {
        Client()->PrepareMenu();
        for (CodePage page : util::kCodePages)
            if (Client()->MenuItem(mainwin::CodePageItem(static_cast<int>(page)))->isChecked())
                return page;
        return CodePage::ShiftJis;
    };

    // A profile of a run that never chose a page has no key for it.
    List(a);
    List(b);
    state::SaveSettings(paths.ProfilePath, settings, std::nullopt);
    const std::string without = ts::ReadFile(paths.ProfilePath);
    EXPECT_EQ(without.find("CodePages"), std::string::npos);

    List(a);
    Choose(CodePage::Dos866);
    EXPECT_EQ(shown(), "Привет.txt");
    List(b);
    EXPECT_EQ(shown(), "ÅÓ¿óÑÔ.txt");
    EXPECT_EQ(checked(), CodePage::Dos850);
    List(a);
    EXPECT_EQ(shown(), "Привет.txt");
    EXPECT_EQ(checked(), CodePage::Dos866);

    // The profile gains one key; every other line stays as it was.
    List(a);
    List(b);
    state::SaveSettings(paths.ProfilePath, settings, std::nullopt);
    const std::string with = ts::ReadFile(paths.ProfilePath);
    const size_t key = with.find("\nCodePages=");
    ASSERT_NE(key, std::string::npos);
    const size_t lineEnd = with.find('\n', key + 1);
    EXPECT_EQ(with.substr(0, key) + with.substr(lineEnd), without);

    // The next run gets it back.
    settings.CodePages.clear();
    settings.RecallList.clear();
    ASSERT_TRUE(state::LoadSettings(paths.ProfilePath, settings).readable);
    EXPECT_EQ(settings.CodePages, (std::map<std::string, CodePage>{{a, CodePage::Dos866}}));
    List(a);
    EXPECT_EQ(shown(), "Привет.txt");

    // Nine other archives push it off the list: the choice goes with it.
    for (int i = 0; i < 9; ++i) {
        const std::string other = tmp / ("other" + std::to_string(i) + ".zip");
        ts::WriteZip(other, {{"x.txt", "x", ZipHost::Unix}});
        List(other);
    }
    List(a);
    EXPECT_EQ(checked(), CodePage::Dos850);
    EXPECT_EQ(shown(), "ÅÓ¿óÑÔ.txt");
    state::SaveSettings(paths.ProfilePath, settings, std::nullopt);
    settings.CodePages.clear();
    ASSERT_TRUE(state::LoadSettings(paths.ProfilePath, settings).readable);
    EXPECT_TRUE(settings.CodePages.empty());
}

}  // namespace
