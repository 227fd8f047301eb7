// The extraction command with the application made: --extract-ask's folder dialog, and the
// code page the window remembers for an archive.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/extract_start.h"
#include "desktop/folder_chooser.h"
#include "platform/files.h"
#include "platform/folder_entries.h"
#include "state/settings.h"
#include "state/settings_file.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "util/paths.h"

namespace {

class ExtractCommand : public ts::AppTest {
  protected:
    int Run(const std::vector<std::string>& args) {
        const app::CommandLine command = app::ParseCommandLine(args);
        EXPECT_EQ(command.action, app::CommandAction::Extract) << command.error;
        return app::RunExtractCommand(command, true);
    }
};

}  // namespace

TEST_F(ExtractCommand, ExtractAskRunsAsExtractToTheChosenFolderOrDoesNothing) {
    // A window's view copy in the working folder the command shares with it.
    const std::string viewCopy = paths.WorkDir + "view/open in an editor.txt";
    ts::MakeDirs(paths.WorkDir + "view");
    ts::WriteFile(viewCopy, "edited");
    ts::MakeDirs(tmp / "in");
    ts::MakeZip(tmp / "in/two.zip", tmp / "two", {{"a.txt", "a"}, {"b.txt", "b"}});
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        std::vector<std::string> starts;
        desktop::FolderChoiceScope choice([&](const std::string& start) {
            starts.push_back(start);
            return chosen ? std::optional<std::string>(tmp / "picked") : std::nullopt;
        });
        EXPECT_EQ(Run({"--extract-ask", tmp / "in/two.zip"}), chosen ? 0 : 2);
        EXPECT_EQ(starts, std::vector<std::string>{tmp / "in/"}) << "at the archive's folder";
        EXPECT_EQ(util::FileExists(tmp / "picked/two/b.txt"), chosen);
        EXPECT_EQ(util::DirectoryExists(tmp / "picked"), chosen);
        EXPECT_TRUE(rec.Boxes().empty());
    }
    // Nothing of the runs is left in the working folder, and nothing of the window's went.
    EXPECT_EQ(platform::FolderEntries(paths.WorkDir), std::vector<std::string>{"view"});
    EXPECT_EQ(ts::ReadFile(viewCopy), "edited");
}

TEST_F(ExtractCommand, NamesAreWrittenInTheCodePageRememberedForTheArchive) {
    // "Привет" in code page 866, and a second member so a folder is made.
    const std::string archive = tmp / "names.zip";
    ts::WriteZip(archive, {{"\x8f\xe0\xa8\xa2\xa5\xe2.txt", "hi", ts::ZipHost::Fat},
                           {"plain.txt", "p", ts::ZipHost::Fat}});
    for (const bool remembered : {false, true}) {
        SCOPED_TRACE(remembered);
        state::Settings kept = state::DefaultSettings();
        if (remembered) {
            kept.RecallList = {archive};
            kept.CodePages[archive] = util::CodePage::Dos866;
        }
        state::SaveSettings(state::ProfilePathForUser(), kept, std::nullopt);
        const std::string out = tmp / (remembered ? "in866" : "in850");
        EXPECT_EQ(Run({"--extract-to", out, archive}), 0);
        // 850 reads the same bytes as other letters.
        EXPECT_EQ(util::FileExists(out + "/names/Привет.txt"), remembered);
        EXPECT_EQ(util::FileExists(out + "/names/ÅÓ¿óÑÔ.txt"), !remembered);
    }
}
