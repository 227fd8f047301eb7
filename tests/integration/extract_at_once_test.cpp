// Extraction by several UnZip runs at once gives what one run gives, byte for byte: the
// tree, the boxes in the archive's order, the count, one password question; and Escape
// stops every run and leaves no file half written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/extract_job.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "platform/files.h"
#include "support/engine_support.h"
#include "support/test_support.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;

// A sink that gives the archive's password when UnZip asks, and counts the questions.
class AnsweringSink : public ts::RecordingSink {
  public:
    // The counter belongs to the caller and must outlive the sink; Extract passes a field of its
    // own Outcome, so the count is there when the run ends.
    AnsweringSink(ts::SinkLog& log, int& asked) : RecordingSink(log), asked_(asked) {}
    std::optional<std::string> AskPassword(const engine::PasswordRequest&) override {
        ++asked_;
        return std::string("secret");
    }

  private:
    int& asked_;
};

// Everything a user could notice about an extraction, gathered so that a run with one CPU and a
// run with several can be compared field by field.
struct Outcome {
    std::map<std::string, std::string> tree;
    std::vector<std::string> texts;
    size_t questions = 0;
    int extracted = 0;
    bool ok = false;
    int passwordAsks = 0;
};

struct Case {
    const char* what;
    std::vector<ts::ZipMember> members;
    std::vector<std::string> damaged;  // contents whose bytes are changed in the archive
    bool overwrite = true;
    bool folderNames = true;
    bool selected = false;                                   // every third member only
    std::vector<std::pair<std::string, std::string>> there;  // files in the destination first
};

class ExtractAtOnce : public ts::WindowTest {
  protected:
    void Make(const Case& c) {
        archive_ = tmp / "a.zip";
        ts::WriteZip(archive_, c.members);
        std::string bytes = ts::ReadFile(archive_);
        for (const std::string& d : c.damaged) {
            const size_t at = bytes.find(d);
            ASSERT_NE(at, std::string::npos);
            // Flipping one bit of the fourth byte changes the content but not its length, so the
            // member fails its checksum while the archive's structure stays valid: "plain/"
            // becomes "plaIn/". The search works only on contents stored as they are, neither
            // compressed nor encrypted.
            bytes[at + 3] ^= 0x20;
        }
        ts::WriteFile(archive_, bytes);
        List(archive_);
        // Folder entries have records too, so the counts must agree before places in the list can
        // stand for places in the archive.
        ASSERT_EQ(Container()->Model()->Records().size(), c.members.size());
        if (c.selected) {
            std::set<std::string> chosen;
            // Folder entries are skipped even when the step lands on one, as it does at index 0,
            // so only files are selected.
            for (size_t i = 0; i < c.members.size(); i += 3)
                if (c.members[i].name.back() != '/') chosen.insert(c.members[i].name);
            SelectMembers(chosen);
        }
    }

    engine::ExtractInput Input(const Case& c, const std::string& dest, unsigned cpus) {
        engine::ExtractInput in;
        in.archivePath = archive_;
        in.destination = dest + "/";
        in.overwrite = c.overwrite;
        in.folderNames = c.folderNames;
        in.all = !c.selected;
        in.members = mainwin::MemberPaths(Container(), c.selected);
        mainwin::MemberPlaces places = mainwin::PlacesOf(Container(), c.selected, Jobs().Layout());
        // Without the open's layout the members could not be split over runs.
        EXPECT_TRUE(places.layout);
        // The places are moved out, which is why the layout is checked before this line and not
        // after it.
        in.layout = std::move(places.layout);
        in.memberIndex = std::move(places.index);
        in.cpus = cpus;
        // The same split settings go to every run, so only the CPU count and the destination
        // differ between the two sides of a comparison.
        in.split = {8, 0, 0, 1, 1};
        return in;
    }

    Outcome Extract(const Case& c, unsigned cpus) {
        const std::string dest = tmp / ("out" + std::to_string(cpus));
        // The cases share the names "out1" and "out4", so what the previous case extracted has to
        // go first.
        fs::remove_all(dest);
        ts::MakeDirs(dest);
        // These files must be in place before the job starts, as they are what the overwrite
        // setting is tried on.
        for (const auto& [path, content] : c.there) {
            ts::MakeDirs(fs::path(dest + "/" + path).parent_path().string());
            ts::WriteFile(dest + "/" + path, content);
        }
        engine::ExtractJob job(Input(c, dest, cpus));
        ts::SinkLog log;
        Outcome out;
        AnsweringSink sink(log, out.passwordAsks);
        const engine::JobResult r = engine::RunHere(job, sink);
        // Folders and links are part of the tree, so a missing empty folder shows up as well as a
        // missing file.
        out.tree = ts::TreeOf(dest, {.links = true, .folders = true});
        out.texts = log.MessageTexts();
        out.questions = log.questions.size();
        out.extracted = r.extracted;
        out.ok = r.ok;
        return out;
    }

    std::string archive_;
};

// Names full of characters that mean something in an UnZip pattern or at the start of an option.
// Number 0 gives "-0].txt", 1 gives "[1*?.txt" and 3 gives "[3].txt", the same forty in each
// folder, so a name passed on without quoting could match its neighbours or nothing.
std::vector<ts::ZipMember> Awkward() {
    std::vector<ts::ZipMember> members;
    const char* folders[] = {"plain/", "[br]ack/", "st*r/", "q?/", "-dash/", "sp ace/", "x/y-z/"};
    for (const char* folder : folders) {
        members.push_back({folder, ""});
        for (int i = 0; i < 40; ++i)
            members.push_back({std::string(folder) + (i % 2 ? "[" : "-") + std::to_string(i) +
                                   (i % 3 ? "*?.txt" : "].txt"),
                               std::string(folder) + " member " + std::to_string(i) + " of it"});
    }
    return members;
}

TEST_F(ExtractAtOnce, GiveWhatOneRunGives) {
    std::vector<ts::ZipMember> awkward = Awkward();
    std::vector<ts::ZipMember> locked = Awkward();
    // Entries 5, 55, 105 and so on each fall in a different folder, so the password can be needed
    // in more than one run.
    for (size_t i = 5; i < locked.size(); i += 50) locked[i].password = "secret";
    std::vector<ts::ZipMember> codePage = Awkward();
    // Names of an MS-DOS host in its code page, not UTF-8.
    for (int i = 0; i < 20; ++i)
        codePage.push_back(
            {"dos/\x81"
             "ber" +
                 std::to_string(i) + "\x94.txt",
             "dos member", ts::ZipHost::Fat});
    // After the members, each row gives the damaged contents, overwrite, folder names, selected,
    // and the files already there. Damage must hit a member that is extracted and not encrypted:
    // "q?/ member 11 of" is entry 135, a multiple of three, so the selection includes it. The
    // closing " of" keeps "member 3" from matching "member 30". With folder names off, equal names
    // from the seven folders compete for one place, so the order of the runs could show.
    const std::vector<Case> cases = {
        {"every member",
         awkward,
         {"plain/ member 3 of", "x/y-z/ member 39 of"},
         true,
         true,
         false,
         {}},
        {"selected members", awkward, {"q?/ member 11 of"}, true, true, true, {}},
        {"folder names off", awkward, {}, true, false, false, {}},
        {"overwrite off",
         awkward,
         {"st*r/ member 12 of"},
         false,
         true,
         false,
         {{"plain/-0].txt", "was there"}, {"-dash/[1*?.txt", "was there too"}}},
        {"encrypted members among the others",
         locked,
         {"sp ace/ member 2 of"},
         true,
         true,
         false,
         {}},
        {"code-page names", codePage, {}, true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c);
        const Outcome one = Extract(c, 1);
        const Outcome many = Extract(c, 4);
        EXPECT_EQ(many.tree, one.tree);
        EXPECT_EQ(many.texts, one.texts);
        EXPECT_EQ(many.questions, one.questions);
        EXPECT_EQ(many.extracted, one.extracted);
        EXPECT_EQ(many.ok, one.ok);
        EXPECT_EQ(many.passwordAsks, one.passwordAsks);
        // Several entries are locked, yet the answer to the first question has to serve all runs.
        EXPECT_LE(many.passwordAsks, 1);
        // Two extractions that both produced nothing would pass the comparisons above.
        EXPECT_GT(many.extracted, 0);
        // Messages must appear in exactly those cases that damage a member.
        EXPECT_EQ(many.texts.empty(), c.damaged.empty());
    }
}

// One folder split by name patterns (the 250,000 of such a folder select exactly, as the
// split's test with UnZip shows; here the files themselves).
TEST_F(ExtractAtOnce, AFolderOfManyMembersComesOutAsFromOneRun) {
    Case c{"one large folder", {{"big/", ""}}, {}, true, true, false, {}};
    // 7919 shares no factor with 30000, so every number from 0 to 29999 comes up once, but out of
    // order: f0, f7919, f15838. Names that are neighbours in the archive are therefore far apart
    // in number.
    for (int i = 0; i < 30000; ++i)
        c.members.push_back({"big/f" + std::to_string((i * 7919) % 30000), std::to_string(i)});
    Make(c);
    const Outcome one = Extract(c, 1);
    const Outcome many = Extract(c, 8);
    EXPECT_TRUE(many.ok);
    EXPECT_TRUE(many.texts.empty());
    EXPECT_EQ(many.extracted, 30000);
    // The 30000 files and the folder "big" itself.
    EXPECT_EQ(many.tree.size(), 30001u);
    // Compared as a plain bool, so that a failure doesn't print two trees of 30001 entries.
    EXPECT_TRUE(many.tree == one.tree);
}

// Escape while the runs go: every UnZip ends, no staging folder stays, and every file in
// the destination is whole.
TEST_F(ExtractAtOnce, EscapeStopsEveryRunAndLeavesNothingHalfWritten) {
    Case c{"large members", {}, {}, true, true, false, {}};
    std::string text;
    // Each member is a little over 1 MiB, and 120 of them keep the runs busy long enough for the
    // stop to arrive in the middle.
    for (int i = 0; text.size() < (1u << 20); ++i) text += "line " + std::to_string(i * 7) + "\n";
    for (int i = 0; i < 120; ++i) c.members.push_back({"m" + std::to_string(i), text});
    Make(c);
    const std::string dest = tmp / "stopped";
    ts::MakeDirs(dest);
    engine::ExtractJob job(Input(c, dest, 4));
    ts::SinkLog log;
    class StopAt : public ts::RecordingSink {
      public:
        // The context needs the sink when it is built, and the sink needs the context to stop it.
        // The reference to a pointer breaks this circle: it is null at first, and the sink sees
        // the context once the pointer is set, before Run.
        StopAt(ts::SinkLog& log, engine::JobContext*& ctx) : RecordingSink(log), ctx_(ctx) {}
        void Status(const std::string& text) override {
            RecordingSink::Status(text);
            if (ctx_ && ts::ExtractedCount(text) >= 8) ctx_->Children().Stop();
        }

      private:
        engine::JobContext*& ctx_;
    };
    engine::JobContext* stopping = nullptr;
    StopAt stopper(log, stopping);
    engine::JobContext stopContext(stopper);
    stopping = &stopContext;
    const engine::JobResult r = job.Run(stopContext);
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(stopContext.Children().AnyAlive());
    const auto tree = ts::TreeOf(dest, {.links = true, .folders = true});
    EXPECT_LT(tree.size(), 120u);
    // The reported count must match what reached the destination, with nothing counted that was
    // not put in place.
    EXPECT_EQ(static_cast<size_t>(r.extracted), tree.size());
    for (const auto& [path, content] : tree) {
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix of a staging folder.
        EXPECT_EQ(path.rfind(".corvane-", 0), std::string::npos) << path;
        EXPECT_EQ(content.size(), text.size()) << path;
        EXPECT_TRUE(content == text) << path;
    }
}

// UnZip makes a member's file before it names it: stopped in between, the file it has not
// named is not moved into place either, in one run as in runs at once.
TEST_F(ExtractAtOnce, AFileUnZipMadeButHadNotNamedWhenStoppedStaysOut) {
    Case c{"two members", {{"a", "first"}, {"b", "second"}}, {}, true, true, false, {}};
    Make(c);
    ts::FakeUnzip fake(tmp, "printf ' extracting: a\\n'; printf first > a; : > b; exec sleep 30\n");
    for (unsigned cpus : {1u, 2u}) {
        SCOPED_TRACE(cpus);
        const std::string dest = tmp / ("out" + std::to_string(cpus));
        ts::MakeDirs(dest);
        engine::ExtractJob job(Input(c, dest, cpus));
        ts::SinkLog log;
        class StopAt : public ts::RecordingSink {
          public:
            StopAt(ts::SinkLog& log, engine::JobContext*& ctx) : RecordingSink(log), ctx_(ctx) {}
            void Status(const std::string& text) override {
                RecordingSink::Status(text);
                // The first counted member is "a", so the stop comes while "b" exists but is still
                // unnamed.
                if (ctx_ && ts::ExtractedCount(text) >= 1) ctx_->Children().Stop();
            }

          private:
            engine::JobContext*& ctx_;
        };
        engine::JobContext* stopping = nullptr;
        StopAt stopper(log, stopping);
        engine::JobContext stopContext(stopper);
        stopping = &stopContext;
        EXPECT_TRUE(job.Run(stopContext).stopped);
        EXPECT_EQ(ts::TreeOf(dest, {.links = true, .folders = true}).count("b"), 0u);
        // The stop may come before or after "a" is moved into place, so both outcomes pass, but if
        // the file is there it must be whole.
        EXPECT_TRUE(ts::TreeOf(dest, {.links = true, .folders = true}).count("a") == 0 ||
                    ts::TreeOf(dest, {.links = true, .folders = true}).at("a") == "first");
    }
}

}  // namespace
