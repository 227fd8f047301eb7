/*
 * Checks how the program finds out whether a member is encrypted, using archives built with and
 * without a password. Check asks through the window, which picks the container's first record, and
 * waits for the callback; CheckMember runs the engine job alone for a member named outright, which
 * shows what the window's choice passed over. Both work with passwd.lst in the working folder, and
 * several tests look there afterwards for leftovers. CheckMember takes the archive from
 * ArchivePath, so a test lists an archive or sets that path first. The last test follows the
 * answer into View and Enter.
 */
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QWidget>

#include "control_ids/control_ids.h"
#include "desktop/box_style.h"
#include "engine/encryption_job.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "mainwin/window_jobs.h"
#include "members/comparators.h"
#include "platform/files.h"
#include "state/program.h"
#include "support/engine_support.h"
#include "support/password_answers.h"
#include "support/test_support.h"

namespace {

class Encryption : public ts::WindowTest {
  protected:
    // Members added one zip run at a time, in order; `encrypted` ones with a password.
    std::string Zip(const std::string& name,
                    const std::vector<std::pair<std::string, bool>>& members) {
        const std::string archive = tmp / name;
        int n = 0;
        // One zip run per member fixes the order of the entries and lets each have its own
        // password setting. The counter gives every run its own source folder, such as
        // "first.zip-1", and each member's content is its own name.
        for (const auto& [member, encrypted] : members)
            ts::MakeZip(archive, tmp / (name + "-" + std::to_string(++n)), {{member, member}},
                        encrypted ? "-P secret" : "");
        return archive;
    }
    std::string ListFile() const { return paths.WorkDir + "passwd.lst"; }
    // The window's check of the container's first record.
    bool Check() {
        // The second flag tells a real "not encrypted" from a callback that never came. The
        // callback holds references to these locals, so the wait below has to finish before they
        // go out of scope.
        bool answer = false, answered = false;
        Jobs().StartEncryptionCheck([&](bool encrypted) {
            answer = encrypted;
            answered = true;
        });
        EXPECT_TRUE(WaitIdle());
        EXPECT_TRUE(answered);
        return answer;
    }
    // The job alone, for one member.
    bool CheckMember(const std::string& member) {
        engine::EncryptionJob job({Archive().ArchivePath, member, ListFile()});
        ts::SinkLog log;
        const bool encrypted = ts::RunJob(job, log).encrypted;
        EXPECT_TRUE(log.messages.empty());
        return encrypted;
    }
};

// Each archive is checked as listed and again after a sort by name. In first.zip the encrypted
// b.txt leads at first, then a.txt moves ahead of it and the answer turns from true to false;
// later.zip turns the other way.
TEST_F(Encryption, TheFirstRecordInTheCurrentOrderDecides) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> members;
        bool before;  // as listed
        bool after;   // after the sort by name
    };
    const Case cases[] = {
        {"first.zip", {{"b.txt", true}, {"a.txt", false}}, true, false},
        {"later.zip", {{"z.txt", false}, {"c.txt", true}}, false, true},
        {"all.zip", {{"b.txt", true}, {"a.txt", true}}, true, true},
        {"none.zip", {{"b.txt", false}, {"a.txt", false}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List(Zip(c.name, c.members));
        EXPECT_EQ(Check(), c.before);
        mainwin::SortRecords(Container(), members::CompareByName);
        EXPECT_EQ(Check(), c.after);
        // The path stays recorded in the archive's state although the file itself is already gone.
        EXPECT_EQ(Archive().PasswordListFile, ListFile());
        EXPECT_FALSE(platform::IsRegularFile(ListFile()));
        EXPECT_TRUE(rec.Boxes().empty());
        EXPECT_FALSE(Client()->Busy());
        EXPECT_TRUE(Container()->isEnabled());
    }
}

TEST_F(Encryption, AHiddenFolderRecordFirstIsTheMemberAsked) {
    // The folder entry comes first; only the file inside it is encrypted.
    const std::string dir = tmp / "src-folder";
    ts::MakeDirs(dir + "/sub");
    ts::WriteFile(dir + "/sub/x.txt", "secret");
    // Naming "sub/" ahead of its file puts the folder entry first. The password leaves that entry
    // unencrypted, as it has no data, so the two records give different answers.
    ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(dir) + " && zip -q -P secret " +
                        ts::ShellQuote(tmp / "folder.zip") + " sub/ sub/x.txt"),
              0);
    List(tmp / "folder.zip");
    const auto records = mainwin::AllRecords(Container());
    ASSERT_EQ(records.size(), 2u);
    // The record is hidden from the user but still counts as the first one, so the check must
    // answer for the folder and not for the first visible file.
    ASSERT_TRUE(records[0].Hidden());
    EXPECT_FALSE(Check());
    EXPECT_TRUE(CheckMember("sub/x.txt"));
}

TEST_F(Encryption, AMemberWithWildcardsIsAskedAsItself) {
    // "[ab].txt" as a pattern would also match the encrypted "a.txt".
    List(Zip("wild.zip", {{"[ab].txt", false}, {"a.txt", true}}));
    EXPECT_FALSE(Check());
    // This confirms that a.txt really is encrypted, so the false above can't come from an archive
    // without any encryption.
    EXPECT_TRUE(CheckMember("a.txt"));
}

// Nothing is listed here. The callback still has to come, with false, while no event is recorded
// and no list file path is set.
TEST_F(Encryption, AnEmptyContainerIsNotRefusedAndRunsNothing) {
    EXPECT_FALSE(Check());
    EXPECT_TRUE(rec.Events().empty());
    EXPECT_TRUE(Archive().PasswordListFile.empty());
}

TEST_F(Encryption, AListFileThatCannotBeMadeIsReportedAndCountsAsNotEncrypted) {
    const std::string archive = Zip("locked.zip", {{"first.txt", true}});
    List(archive);
    // A symlink planted at the list file's name, to a file that shows encryption: never
    // written through, never read.
    const std::string encryptedLine =
        "-rw-r--r--  3.0 unx        6 TX       18 stor 26-Dec-22 05:15 a.txt\n";
    const std::string target = tmp / "elsewhere.lst";
    ts::WriteFile(target, encryptedLine);
    // The link is planted after listing, so only the check meets it. If the job followed it and
    // read the target, the answer would be true instead of false.
    ASSERT_EQ(platform::MakeSymlink(target, ListFile()), 0);
    rec.Clear();
    EXPECT_FALSE(Check());
    // Two boxes are expected in this order: the failed creation with the system's reason, then the
    // failed opening.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"\nCannot create \"" + ListFile() +
                                                        "\" TFP: Too many levels of symbolic "
                                                        "links (rc = 40)\n ",
                                                    "Error: Opening \"" + ListFile() + "\""}));
    for (const auto& b : rec.Boxes()) EXPECT_EQ(b.style, desktop::kErrorBox);
    EXPECT_TRUE(rec.OfKind(platform::EventKind::Beep).empty());
    // The link itself is removed, while the file it points to keeps its content.
    EXPECT_FALSE(platform::IsSymlink(ListFile()));
    EXPECT_EQ(ts::ReadFile(target), encryptedLine);
}

TEST_F(Encryption, AVeryLongMemberNameIsReadAsOneLine) {
    // The path is 608 characters long (three parts of 200, two slashes and " D.txt"), yet each
    // part stays below the usual limit of 255 for one file name, so the source file can be
    // created.
    const std::string member = std::string(200, 'a') + "/" + std::string(200, 'b') + "/" +
                               std::string(200, 'c') + " D.txt";
    Archive().ArchivePath = Zip("long.zip", {{member, true}});
    EXPECT_TRUE(CheckMember(member));
    EXPECT_FALSE(platform::IsRegularFile(ListFile()));
}

TEST_F(Encryption, ViewAndEnterAskForThePasswordWhenTheFirstMemberIsEncrypted) {
    settings.EditorPath = ts::MakeRecordingScript(tmp.path(), tmp / "editor.log");
    auto* client = Client();
    auto* container = Container();
    for (bool encryptedFirst : {true, false}) {
        SCOPED_TRACE(encryptedFirst);
        // The second member always has the opposite state, so a check that looked at the wrong
        // member would change the number of questions.
        const std::string archive =
            Zip(encryptedFirst ? "locked.zip" : "open.zip",
                {{"first.txt", encryptedFirst}, {"second.txt", !encryptedFirst}});
        List(archive);
        container->SelectRow(0, true);
        for (bool enter : {false, true}) {
            rec.Clear();
            // Without this, the password given for View would still be known when Enter runs, and
            // the second pass would ask nothing.
            Archive().Password.Forget();
            ts::PasswordAnswerer answers({"secret"});
            if (enter)
                client->Enter();
            else
                client->Command(mainwin::Command::View);
            ASSERT_TRUE(WaitIdle());
            const auto editors = rec.OfKind(platform::EventKind::Editor);
            // Asked first when the first member is encrypted, then viewed either way.
            EXPECT_EQ(answers.Asked().size(), encryptedFirst ? 1u : 0u);
            EXPECT_TRUE(rec.Boxes().empty());
            ASSERT_EQ(editors.size(), 1u);
            EXPECT_EQ(editors[0].args, std::vector<std::string>{paths.WorkDir + "view/first.txt"});
            EXPECT_EQ(ts::ReadFile(editors[0].args[0]), "first.txt");
        }
        container->Selection()->clearSelection();
    }
}

}  // namespace
