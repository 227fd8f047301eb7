/*
 * Covers the steps around an extraction: reading member names out of unzip's output, dividing a
 * member list over several runs, cutting the output stream into lines, and wording the result.
 * Each piece is tested alone with literal input, so no unzip process is started. Order matters
 * throughout: names must stay in list order across runs, and lines must come out in the order
 * their bytes went in.
 */
#include <gtest/gtest.h>

#include "engine/extract_job.h"
#include "unzip/extract_lines.h"
#include "unzip/line_splitter.h"

namespace {

TEST(ExtractLines, MemberLinesGiveTheNameOthersNothing) {
    struct Case {
        const char* line;
        const char* name;  // nullptr: not a member line
        bool folder;
    };
    // The name starts one blank after the colon and loses its trailing padding, so two blanks
    // before "lead.txt" leave one in the name. A later colon belongs to the name, and for a link
    // the arrow and its target are dropped. The "error:" line has the same shape as a member line
    // but must give nothing.
    const Case cases[] = {
        {"  inflating: docs/notes.txt                ", "docs/notes.txt", false},
        {" extracting: a.txt  ", "a.txt", false},
        {"   creating: docs/", "docs/", true},
        {"    linking: l                       -> a.txt ", "l", false},
        {"  inflating: a: b.txt  ", "a: b.txt", false},
        {"  inflating:  lead.txt  ", " lead.txt", false},
        {"Archive:  /tmp/x.zip", nullptr, false},
        {"finishing deferred symbolic links:", nullptr, false},
        {"  l                      -> a.txt", nullptr, false},
        {"caution: filename not matched:  x", nullptr, false},
        {"  error:  invalid compressed data to inflate", nullptr, false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto got = unzip::ParseExtractLine(c.line);
        // Rows without a name end here, because comparing a std::string with a null pointer
        // further down would be undefined.
        if (c.name == nullptr) {
            EXPECT_FALSE(got.has_value());
            continue;
        }
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->name, c.name);
        EXPECT_EQ(got->folder, c.folder);
    }
}

TEST(ExtractRuns, MembersFillRunsUpToTheBudgetInOrder) {
    // Each argument costs its escaped length plus one.
    const std::vector<std::string> members = {"aaaa", "bbbb", "c[1]", "dddd", "e"};
    // With a budget of 11, "aaaa" and "bbbb" cost 5 each, 10 together. "c[1]" costs 7 + 1 = 8 and
    // fits neither after them (18) nor before "dddd" (13), so it stands alone. The runs hold the
    // names unescaped; escaping only counts towards the cost.
    const auto runs = engine::SplitIntoRuns(members, 11);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (std::vector<std::string>{"aaaa", "bbbb"}));
    EXPECT_EQ(runs[1], (std::vector<std::string>{"c[1]"}));  // "c\[1\]" is 7 bytes
    EXPECT_EQ(runs[2], (std::vector<std::string>{"dddd", "e"}));
}

TEST(ExtractRuns, AMemberOverTheBudgetGetsARunOfItsOwn) {
    const std::string huge(4000, 'x');
    // The long name costs 4001 against a budget of 100. It must be neither dropped nor cut, and
    // its neighbours do not join its run.
    const auto runs = engine::SplitIntoRuns({"a", huge, "b"}, 100);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].front(), huge);
    // No members give no runs, not one empty run.
    EXPECT_TRUE(engine::SplitIntoRuns({}, 100).empty());
}

TEST(LineSplitter, LinesCutAtAnyReadComeOutWhole) {
    const std::string text = "first line\nsecond\n\nlast without feed";
    // Cut into three reads at every pair of places: a line may span all three.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        // Starting at cut lets the middle piece be empty, and the ends of both loops make the
        // first or last piece empty too, so Add also gets zero lengths.
        for (size_t cut2 = cut; cut2 <= text.size(); ++cut2) {
            SCOPED_TRACE(std::to_string(cut) + " " + std::to_string(cut2));
            std::vector<std::string> lines;
            unzip::LineSplitter splitter(
                [&](std::string_view l) { lines.push_back(std::string(l)); });
            splitter.Add(text.data(), cut);
            splitter.Add(text.data() + cut, cut2 - cut);
            splitter.Add(text.data() + cut2, text.size() - cut2);
            // The last line has no line feed, so it is Finish that has to deliver it; the empty
            // line before it must come out as well.
            splitter.Finish();
            EXPECT_EQ(lines,
                      (std::vector<std::string>{"first line", "second", "", "last without feed"}));
        }
    }
}

TEST(ExtractTexts, CountAndStopTexts) {
    // One file takes the singular, and larger counts get a comma between thousands.
    EXPECT_EQ(engine::ExtractedCountText(1, "/d/"), "  1 file extracted to => \"/d/\"");
    EXPECT_EQ(engine::ExtractedCountText(1234, "/d/"), "  1,234 files extracted to => \"/d/\"");
    // The stop text is made from the count text: "Stopped: " goes in after the two leading blanks,
    // which must therefore stay in place.
    EXPECT_EQ(engine::StoppedText(engine::ExtractedCountText(2, "/d/")),
              "  Stopped: 2 files extracted to => \"/d/\"");
}

}  // namespace
