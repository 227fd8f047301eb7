/*
 * Checks engine::SplitMembers against the real UnZip. An archive is written and its names are
 * listed and split into sets; then UnZip lists the archive again with each set's arguments, and
 * the result must equal that set's members.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/member_split.h"
#include "platform/process.h"
#include "support/test_support.h"
#include "support/zip_writer.h"
#include "unzip/archive_link.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The names UnZip lists for the archive, or for the members the arguments select.
std::vector<std::string> Listed(const std::string& archive, const std::vector<std::string>& args) {
    // The archive argument comes before the member arguments; -Z1 prints one name per line, which
    // Lines() takes apart.
    std::vector<std::string> all = {"-Z1", unzip::ArchiveArgument(archive)};
    all.insert(all.end(), args.begin(), args.end());
    const std::optional<std::string> out = platform::OutputOf("unzip", all, 60000);
    // A function that returns a value cannot use ASSERT, so the failure is recorded and an empty
    // list returned.
    EXPECT_TRUE(out.has_value()) << "unzip -Z1 with " << args.size() << " arguments failed";
    return out ? Lines(*out) : std::vector<std::string>{};
}

// Each set's arguments make UnZip select exactly the set's members, in archive order.
TEST(SplitMembersWithUnzip, EachSetsArgumentsSelectExactlyItsMembers) {
    ts::TempDir tmp;
    std::vector<ts::ZipMember> awkward;
    // Twelve prefixes with 150 members each; i = 0 gives "-lead-0", i = 1 gives "-lead/1". Sizes
    // run from 0 to 600 bytes.
    for (const char* prefix : {"-lead", "[x]", "a*b", "q?", "back\\slash", "tab\tname", "^x", "dup",
                               "\xC3\xA9t\xC3\xA9", " blank", "!bang", "r]"})
        for (int i = 0; i < 150; ++i)
            awkward.push_back({std::string(prefix) + (i % 3 ? "/" : "-") + std::to_string(i),
                               std::string(static_cast<size_t>(i % 7) * 100, 'x')});
    // A name argument selects both members called "dup", so they have to end up in the same set.
    awkward.push_back({"dup", "one"});
    awkward.push_back({"dup", "two"});
    awkward.push_back({"folder/", ""});
    std::vector<ts::ZipMember> flat = {{"big/", ""}};
    // 7919 shares no factor with 250,000, so each number occurs once, but scattered: 0, 7919,
    // 15838. The largest product, 1,979,742,081, still fits an int.
    for (int i = 0; i < 250000; ++i)
        flat.push_back({"big/f" + std::to_string((i * 7919) % 250000) + ".txt", "x"});
    const struct {
        const char* what;
        std::vector<ts::ZipMember> members;
        unsigned runs;
    } cases[] = {{"names UnZip's matching reads", awkward, 6},
                 {"a folder of 250,000 members", flat, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string archive = tmp / "a.zip";
        ts::WriteZip(archive, c.members);
        const std::vector<std::string> names = Listed(archive, {});
        // Names and sizes are paired by index, so the counts must agree before the split.
        ASSERT_EQ(names.size(), c.members.size());
        std::vector<uint64_t> bytes;
        for (const ts::ZipMember& m : c.members) bytes.push_back(m.content.size());
        const std::vector<engine::MemberSet> sets = engine::SplitMembers(
            std::vector<std::string_view>(names.begin(), names.end()), bytes, c.runs);
        ASSERT_EQ(sets.size(), c.runs);
        for (const engine::MemberSet& s : sets) {
            std::vector<std::string> expected;
            // Set members are indexes into names, whose strings must outlive the views passed to
            // the split.
            for (uint32_t m : s.members) expected.push_back(names[m]);
            EXPECT_EQ(Listed(archive, s.args), expected);
        }
    }
}

}  // namespace
