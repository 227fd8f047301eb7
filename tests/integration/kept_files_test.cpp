// Files already in the destination, with Overwrite off: one question at the end of the
// extraction, and what each answer does with the new copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "desktop/box_style.h"
#include "engine/extract_job.h"
#include "engine/run_owner.h"
#include "platform/files.h"
#include "platform/recorder.h"
#include "state/program.h"
#include "support/engine_support.h"
#include "support/test_support.h"
#include "unzip/extract_guard.h"

namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

// The private folders of the extraction (staging, holding) that are still in `dir`.
std::vector<std::string> LeftBehind(const std::string& dir) {
    std::vector<std::string> left;
    // With 0 as its position, rfind can match only at the start of the name, so this is a prefix
    // test. Subfolders aren't searched.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(".corvane-", 0) == 0)
            left.push_back(e.path().filename().string());
    return left;
}

// Keeps the order of the list and drops the contents.
std::vector<std::string> MemberPaths(
    const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::string> paths;
    for (const auto& [path, content] : files) paths.push_back(path);
    return paths;
}

// Works on its own copy of the tree; where both hold a path, the content from more wins.
// With(Old(), {{"n.txt", "new n"}}) gives the six old entries and one new one.
Tree With(Tree tree, const Tree& more) {
    for (const auto& [path, content] : more) tree[path] = content;
    return tree;
}

// The first five each meet a different obstacle in the folder that Prepare builds: a plain file, a
// file in a subfolder, a file whose "(2)" name is taken, a folder and a link. Nothing stands in
// the way of n.txt, so it shows what happens to a member that needs no question.
const std::vector<std::pair<std::string, std::string>> kMembers = {
    {"a.txt", "new a"}, {"docs/readme.txt", "new readme"},
    {"c.txt", "new c"}, {"f.txt", "new f"},
    {"l.txt", "new l"}, {"n.txt", "new n"},
};

// One archive and one outside folder serve all the cases of a test. Each case gets a destination
// of its own from Prepare, so the files one answer leaves can't affect the next.
class KeptFiles : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        outside_ = tmp / "outside";
        ts::MakeDirs(outside_);
        // The target of the link l.txt. Comparing this folder afterwards shows whether anything
        // was written through a link.
        ts::WriteFile(outside_ + "/target", "outside");
        archive_ = tmp / "new.zip";
        ts::MakeZip(archive_, tmp / "src", kMembers);
    }
    // A destination holding what the user had: plain files, one in a folder, a folder
    // where the archive has a file, a link to a file outside, and "c (2).txt" already taken.
    std::string Prepare(const std::string& name) {
        const std::string dest = tmp / name;
        ts::MakeDirs(dest + "/docs");
        ts::MakeDirs(dest + "/f.txt");
        ts::WriteFile(dest + "/a.txt", "old a");
        ts::WriteFile(dest + "/docs/readme.txt", "old readme");
        ts::WriteFile(dest + "/c.txt", "old c");
        ts::WriteFile(dest + "/c (2).txt", "old c2");
        ts::WriteFile(dest + "/f.txt/inner", "inner");
        // EXPECT, because an ASSERT can't be used in a function that returns a value.
        EXPECT_EQ(platform::MakeSymlink(outside_ + "/target", dest + "/l.txt"), 0);
        return dest;
    }
    // What TreeOf should give for an untouched destination, so it must change together with
    // Prepare. A link appears as "-> " and its target, and a folder only through the files in it.
    Tree Old() const {
        return {{"a.txt", "old a"},       {"docs/readme.txt", "old readme"},
                {"c.txt", "old c"},       {"c (2).txt", "old c2"},
                {"f.txt/inner", "inner"}, {"l.txt", "-> " + outside_ + "/target"}};
    }
    // Sets no overwrite choice, so the tests that run a job directly rely on the default of
    // ExtractInput.
    engine::ExtractInput Input(const std::string& dest) const {
        engine::ExtractInput in;
        in.archivePath = archive_;
        in.destination = dest + "/";
        in.all = true;
        in.members = MemberPaths(kMembers);
        return in;
    }
    std::string outside_;
    std::string archive_;
};

// Through the window: the box, each answer, and what the guards refuse on the way.
TEST_F(KeptFiles, EachAnswerSettlesTheNewCopiesInOneBox) {
    List(archive_);
    const std::string kReplacedFolder =
        "\nNot replaced:\n \"f.txt\"\n A folder of that name is in its place.\n ";
    // press is the answer queued for the box and pressed the button the box reports. They differ
    // only for Escape, which must come back as 2, the place of Leave.
    struct Case {
        const char* what;
        int press;
        int pressed;
        Tree expected;
        std::vector<std::string> refusals;
        int extracted;  // the status line's count: dropped copies are not extracted
    };
    // Keep both takes the first free number: "c (2).txt" exists, so the new c.txt becomes "c
    // (3).txt". Leave drops five of the six new copies, which makes its count 1.
    const Case cases[] = {
        {"Keep both",
         0,
         0,
         With(Old(), {{"a (2).txt", "new a"},
                      {"docs/readme (2).txt", "new readme"},
                      {"c (3).txt", "new c"},
                      {"f (2).txt", "new f"},
                      {"l (2).txt", "new l"},
                      {"n.txt", "new n"}}),
         {},
         6},
        // The link itself is replaced, never the file it points to; the folder stays.
        {"Replace",
         1,
         1,
         {{"a.txt", "new a"},
          {"docs/readme.txt", "new readme"},
          {"c.txt", "new c"},
          {"c (2).txt", "old c2"},
          {"f.txt/inner", "inner"},
          {"l.txt", "new l"},
          {"n.txt", "new n"}},
         {kReplacedFolder},
         6},
        {"Leave", 2, 2, With(Old(), {{"n.txt", "new n"}}), {}, 1},
        {"Escape", platform::Recorder::kEscape, 2, With(Old(), {{"n.txt", "new n"}}), {}, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the boxes of the case before, so that boxes[0] is this case's question.
        rec.Clear();
        const std::string dest = Prepare("dest" + std::to_string(++n));
        Archive().ExtractTarget = dest + "/";
        // With Overwrite off the old files are kept and the question arises. Folder names must be
        // on for docs/readme.txt to land in docs, where the old one is.
        settings.ExtractOptions[state::kOverwrite] = 0;
        settings.ExtractOptions[state::kFolderNames] = 1;
        // Queued before the start, since the box comes up while the job runs.
        rec.QueuePress(c.press);
        ASSERT_TRUE(Jobs().StartExtraction(false));
        ASSERT_TRUE(WaitIdle());

        const auto boxes = rec.Boxes();
        // One question plus the refusals: 2 boxes for Replace, 1 for the others. The indexing
        // below depends on it.
        ASSERT_EQ(boxes.size(), 1 + c.refusals.size());
        EXPECT_EQ(boxes[0].caption, "Corvane");
        // The names come sorted, not in archive order: c.txt stands before docs/readme.txt. The
        // folder is shown without the closing slash it was given with.
        EXPECT_EQ(boxes[0].text,
                  "\n5 files were already in\n \"" + dest +
                      "\"\n and were kept as they were:\n \"a.txt\"\n \"c.txt\"\n "
                      "\"docs/readme.txt\"\n \"f.txt\"\n \"l.txt\"\n"
                      "\nKeep both puts each new copy beside the old file as \"name (2)\".\n"
                      "Replace puts the new copies in the old files' places.\n"
                      "Leave drops the new copies.\n ");
        EXPECT_EQ(boxes[0].style, desktop::kChoiceBox);
        EXPECT_EQ(boxes[0].own, (desktop::OwnButtons{{"Keep both", "Replace", "Leave"}, 2, 2}));
        EXPECT_EQ(boxes[0].details, "a.txt\nc.txt\ndocs/readme.txt\nf.txt\nl.txt\n");
        EXPECT_EQ(boxes[0].pressed, c.pressed);
        for (size_t i = 0; i < c.refusals.size(); ++i) {
            EXPECT_EQ(boxes[1 + i].text, c.refusals[i]);
            EXPECT_EQ(boxes[1 + i].style, desktop::kErrorBox);
        }
        // Links are compared as links; otherwise an l.txt still pointing outside could pass for a
        // plain file.
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}), c.expected);
        // Replace is the case that matters most here: writing through l.txt would change the
        // content of target.
        EXPECT_EQ(ts::TreeOf(outside_, {.links = true}), (Tree{{"target", "outside"}}));
        EXPECT_TRUE(LeftBehind(dest).empty());
        EXPECT_EQ(ts::ExtractedCount(StatusText()), c.extracted) << StatusText();
        EXPECT_TRUE(Container()->isEnabled());
    }
}

// Several UnZip runs keep their files in one holding folder: one question at the end, asked
// while the new copies wait there, and answered without another run.
TEST_F(KeptFiles, TheRunsOfOneExtractionAskOnceAtTheEnd) {
    const std::string dest = Prepare("runs");
    engine::ExtractInput in = Input(dest);
    // Members are passed by name and the small budget spreads them over several UnZip runs.
    in.all = false;
    in.argBudget = 16;
    // Guards the premise: if the names fitted into one run, a single question would prove nothing.
    ASSERT_GE(engine::SplitIntoRuns(MemberPaths(kMembers), in.argBudget).size(), 3u);
    engine::ExtractJob job(in);
    ts::SinkLog log;
    Tree heldWhenAsked;
    // Runs while the question is open, the only moment at which the holding folder can be looked
    // into. An ASSERT that fails in here leaves just the lambda, so the later checks still run.
    log.onAsk = [&] {
        const auto left = LeftBehind(dest);
        ASSERT_EQ(left.size(), 1u);
        heldWhenAsked = ts::TreeOf(dest + "/" + left[0], {.links = true});
    };
    log.presses = {0};
    const engine::JobResult r = ts::RunJob(job, log);
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(log.questions.size(), 1u);
    EXPECT_EQ(log.questions[0].details, "a.txt\nc.txt\ndocs/readme.txt\nf.txt\nl.txt\n");
    // The held copies keep their own names and subfolders; a "(2)" is added only once the answer
    // is known. n.txt is absent because it had no old file to wait for.
    EXPECT_EQ(heldWhenAsked, (Tree{{"a.txt", "new a"},
                                   {"docs/readme.txt", "new readme"},
                                   {"c.txt", "new c"},
                                   {"f.txt", "new f"},
                                   {"l.txt", "new l"}}));
    EXPECT_TRUE(log.messages.empty());
    // The same tree as Keep both gives through the window, so splitting the runs doesn't change
    // the outcome.
    EXPECT_EQ(ts::TreeOf(dest, {.links = true}), With(Old(), {{"a (2).txt", "new a"},
                                                              {"docs/readme (2).txt", "new readme"},
                                                              {"c (3).txt", "new c"},
                                                              {"f (2).txt", "new f"},
                                                              {"l (2).txt", "new l"},
                                                              {"n.txt", "new n"}}));
    EXPECT_TRUE(LeftBehind(dest).empty());
}

// A folder swapped for a link while the box shows is never written through, whatever the
// answer, and one that has gone is named with the system's reason; the other files are
// settled.
TEST_F(KeptFiles, ALinkPutInTheWayWhileTheBoxShowsIsNeverFollowed) {
    // There is no "docs/readme (2).txt" here: with docs swapped or gone, that copy has nowhere to
    // go. The old docs/readme.txt from Old() is taken out further down.
    const Tree keptBoth = With(Old(), {{"a (2).txt", "new a"},
                                       {"c (3).txt", "new c"},
                                       {"f (2).txt", "new f"},
                                       {"l (2).txt", "new l"},
                                       {"n.txt", "new n"}});
    const Tree replaced = {{"a.txt", "new a"},       {"c.txt", "new c"}, {"c (2).txt", "old c2"},
                           {"f.txt/inner", "inner"}, {"l.txt", "new l"}, {"n.txt", "new n"}};
    const std::string folderThere =
        "\nNot replaced:\n \"f.txt\"\n A folder of that name is in its place.\n ";
    // Built with strerror, so the expected text follows the wording of the system the test runs
    // on.
    const std::string gone = state::Format("\nCannot write \"docs/readme.txt\" 2: %s (rc = %d)\n ",
                                           strerror(ENOENT), ENOENT);
    const struct {
        const char* what;
        int press;
        bool link;  // else "docs" is only moved away
        Tree settled;
        std::vector<std::string> refusals;  // besides the one of docs/readme.txt
    } cases[] = {
        {"Keep both", 0, true, keptBoth, {}},
        {"Replace", 1, true, replaced, {folderThere}},
        {"Keep both, the folder gone", 0, false, keptBoth, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dest = Prepare("swap" + std::to_string(++n));
        const std::string away = tmp / ("away" + std::to_string(n));
        engine::ExtractJob job(Input(dest));
        ts::SinkLog log;
        // The old files have already been found by now, so the job has to check the way to each
        // one again when it settles the answer.
        log.onAsk = [&] {
            // The rename comes first because the link needs the name that it frees.
            ASSERT_EQ(platform::RenamePath(dest + "/docs", away), 0);
            if (c.link) {
                ASSERT_EQ(platform::MakeSymlink(outside_, dest + "/docs"), 0);
            }
        };
        log.presses = {c.press};
        ts::RunJob(job, log);
        ASSERT_EQ(log.questions.size(), 1u);
        // A followed link would have put a new readme beside target.
        EXPECT_EQ(ts::TreeOf(outside_, {.links = true}), (Tree{{"target", "outside"}}));
        // The folder moved away must not get the new copy either, as it would if the job went on
        // writing into the folder it knew from before.
        EXPECT_EQ(ts::TreeOf(away, {.links = true}), (Tree{{"readme.txt", "old readme"}}));
        Tree expected = c.settled;
        // The old readme went away with its folder. Where a link took its place, the link itself
        // is the entry to expect.
        expected.erase("docs/readme.txt");
        if (c.link) expected["docs"] = "-> " + outside_;
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}), expected);
        std::vector<std::string> refusals = c.refusals;
        // The refusal's wording comes from the program's own function, so this checks that it is
        // shown and for which file, not how it reads.
        refusals.push_back(c.link ? unzip::ExtractRefusalText("docs/readme.txt", dest) : gone);
        std::vector<std::string> shown = log.MessageTexts();
        // Replace gives two messages, for f.txt and docs/readme.txt. Both lists are sorted so that
        // their order doesn't matter.
        std::sort(refusals.begin(), refusals.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, refusals);
        EXPECT_TRUE(LeftBehind(dest).empty());
    }
}

// A stop while the box shows counts as Leave, and the held copies go with the run.
TEST_F(KeptFiles, AStopWhileTheBoxShowsLeavesTheOldFilesAndNothingElse) {
    const std::string dest = Prepare("stopped");
    engine::RunOwner owner;
    ts::SinkLog log;
    log.onAsk = [&] { owner.Stop(); };
    // Replace is queued on purpose: if the stop didn't outweigh the button, the old files would be
    // gone from the tree below.
    log.presses = {1};
    ASSERT_TRUE(ts::RunThroughOwner(owner, std::make_unique<engine::ExtractJob>(Input(dest)), log));
    // The next line reads the value, so a run that never reported its end has to fail here.
    ASSERT_TRUE(log.done.has_value());
    EXPECT_TRUE(log.done->stopped);
    EXPECT_EQ(log.questions.size(), 1u);
    // n.txt stays although the run was stopped, as it was in place before the question.
    EXPECT_EQ(ts::TreeOf(dest, {.links = true}), With(Old(), {{"n.txt", "new n"}}));
    EXPECT_TRUE(LeftBehind(dest).empty());
}

// More than ten files: the first ten are named, all of them under Show Details; and one
// file reads as one.
TEST_F(KeptFiles, TheBoxNamesTheFirstTenAndAllOfThemInItsDetails) {
    std::vector<std::pair<std::string, std::string>> members;
    // Adding 100 gives names of equal length, m101 to m112, so sorted order is also number order.
    // With m1 to m12, m10 would come before m2.
    for (int i = 1; i <= 12; ++i) members.push_back({"m" + std::to_string(100 + i), "new"});
    const std::string many = tmp / "many.zip";
    ts::MakeZip(many, tmp / "src-many", members);
    // The %s in names stands for the destination, which is known only inside the loop. With 12
    // files, ten are named and the text counts the other 2.
    const struct {
        size_t existing;
        std::string names;  // the text between its first lines and its last
        std::string details;
    } cases[] = {
        {1, "\nThis file was already in\n \"%s\"\n and was kept as it was:\n \"m101\"\n", "m101\n"},
        {12,
         "\n12 files were already in\n \"%s\"\n and were kept as they were:\n \"m101\"\n "
         "\"m102\"\n \"m103\"\n \"m104\"\n \"m105\"\n \"m106\"\n \"m107\"\n \"m108\"\n "
         "\"m109\"\n \"m110\"\n and 2 more, all named under Show Details.\n",
         "m101\nm102\nm103\nm104\nm105\nm106\nm107\nm108\nm109\nm110\nm111\nm112\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing);
        const std::string dest = tmp / ("many" + std::to_string(c.existing));
        ts::MakeDirs(dest);
        // Only the first files get an old version; in the case of 1, the other 11 members are
        // extracted without being asked about.
        for (size_t i = 0; i < c.existing; ++i) ts::WriteFile(dest + "/" + members[i].first, "old");
        engine::ExtractInput in;
        in.archivePath = many;
        in.destination = dest + "/";
        in.all = true;
        in.members = MemberPaths(members);
        engine::ExtractJob job(in);
        ts::SinkLog log;
        // No press is set, so the log gives its default answer.
        ts::RunJob(job, log);
        ASSERT_EQ(log.questions.size(), 1u);
        const std::string& text = log.questions[0].text;
        const std::string names = state::Format(c.names.c_str(), dest.c_str());
        // Only the start of the text is compared here; the explanation of the buttons is checked
        // in full by the first test.
        EXPECT_EQ(text.substr(0, names.size()), names);
        EXPECT_EQ(text.substr(names.size(), 1), "\n") << "the buttons' explanation follows";
        EXPECT_EQ(log.questions[0].details, c.details);
        // The default answer leaves the old files.
        EXPECT_EQ(ts::ReadFile(dest + "/m101"), "old");
        // 12 entries in both cases, 1 old and 11 new or all 12 old: no "(2)" copy was added and no
        // held file remains.
        EXPECT_EQ(ts::TreeOf(dest, {.links = true}).size(), members.size());
    }
}

}  // namespace
