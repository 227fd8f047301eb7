/*
 * Checks how many UnZip runs an archive is worth and how its members are shared among them.
 * RunCount turns member count, bytes and processors into a number of runs; SplitMembers takes the
 * paths, the sizes and such a number and returns sets of member indexes with the arguments for
 * each run. The builders make archives of different shapes, and ExpectPartition holds every split
 * of the main table to the same rules.
 */
#include "engine/member_split.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

// Members and bytes can each ask for more runs without the other. The answer is then held to at
// most 8, to the processors and to the members, and is at least one. 1999 members with 31 MiB stay
// at one run, while 5000 members with 1 MiB get five.
TEST(RunCount, FollowsTheWorkAndTheProcessors) {
    const struct {
        size_t members;
        uint64_t bytes;
        unsigned cpus;
        unsigned runs;
    } cases[] = {
        {1999, 31u << 20, 15, 1},      // small in both: one run
        {2000, 0, 15, 2},              // enough members for two runs of 1,000
        {100, 400u << 20, 15, 8},      // few large members: by bytes, at most 8
        {100, 400u << 20, 4, 4},       // and at most the processors
        {1000000, 100u << 20, 15, 8},  // many small members
        {5000, 1u << 20, 15, 5},       // 1,000 members a run
        {3, 1ull << 32, 15, 3},        // never more runs than members
        {1000000, 0, 0, 1},            // no processor known: one
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::RunCount(c.members, c.bytes, c.cpus), c.runs)
            << c.members << " members, " << c.bytes << " bytes, " << c.cpus << " cpus";
}

// names and bytes run in parallel: index i in both is member i. Paths returns views into names, so
// the Archive must outlive them and stay unchanged meanwhile.
struct Archive {
    std::vector<std::string> names;
    std::vector<uint64_t> bytes;
    std::vector<std::string_view> Paths() const {
        return std::vector<std::string_view>(names.begin(), names.end());
    }
};

// The folder's own entry comes first with no bytes, so the archive has count + 1 members.
Archive Flat(const std::string& folder, int count, uint64_t size) {
    Archive a;
    a.names.push_back(folder);
    a.bytes.push_back(0);
    // The step 7919 is prime, so each number comes up once unless count is a multiple of it: for
    // count 4 the order is 0, 3, 2, 1. The product is an int and fits for counts up to about
    // 271,000.
    for (int i = 0; i < count; ++i) {
        // Hash-like order, as a folder is read from disk.
        a.names.push_back(folder + "f" + std::to_string((i * 7919) % count) + ".txt");
        a.bytes.push_back(size);
    }
    return a;
}

Archive Nested() {
    Archive a;
    for (int d = 0; d < 30; ++d)
        for (int f = 0; f < 200; ++f) {
            a.names.push_back("top/dir" + std::to_string(d) + "/file" + std::to_string(f));
            a.bytes.push_back(500 + f);
        }
    return a;
}

Archive Awkward() {
    Archive a;
    // Characters that mean something in a pattern or an option stand in these names, along with
    // bytes outside ASCII. "dup" is listed twice on purpose, so that equal paths occur far apart
    // and must still be counted as separate members.
    for (const char* prefix : {"-lead", "[x]", "a*b", "q?", "back\\slash", "caret^Itab", "^", "dup",
                               "dup", "\xC3\xA9t\xC3\xA9", "\xFF", " blank", "!bang"})
        for (int i = 0; i < 300; ++i) {
            a.names.push_back(std::string(prefix) + (i % 2 ? "/" : "-") + std::to_string(i));
            a.bytes.push_back(100);
        }
    a.names.push_back("dup");
    a.bytes.push_back(1u << 30);  // one member heavier than any run's share
    a.names.push_back("dup");
    a.bytes.push_back(1);
    return a;
}

// Every member in exactly one set, each set's members ascending, sets in archive order.
void ExpectPartition(const Archive& a, const std::vector<engine::MemberSet>& sets, unsigned runs) {
    ASSERT_FALSE(sets.empty());
    EXPECT_LE(sets.size(), runs);
    std::vector<int> seen(a.names.size(), 0);
    uint32_t lastFirst = 0;
    for (size_t s = 0; s < sets.size(); ++s) {
        ASSERT_FALSE(sets[s].members.empty());
        // Empty arguments mean the whole archive, so in a split each set needs some of its own.
        ASSERT_FALSE(sets[s].args.empty());
        EXPECT_TRUE(std::is_sorted(sets[s].members.begin(), sets[s].members.end()));
        if (s > 0) {
            EXPECT_GT(sets[s].members.front(), lastFirst);
        }
        lastFirst = sets[s].members.front();
        for (uint32_t m : sets[s].members) ++seen[m];
    }
    // A member left out counts 0 and one given twice counts 2; both make the number of ones fall
    // short.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(seen.size()));
}

TEST(SplitMembers, SetsPartitionTheArchiveIntoEvenWorkWithFewPatterns) {
    const struct {
        const char* what;
        Archive archive;
        unsigned runs;
        // Listing a set's members one by one would need tens of thousands of arguments for the big
        // folder, so this bound shows that patterns cover many members at once.
        size_t mostArgs;  // the most arguments any set is given
    } cases[] = {
        {"a folder of 250,000 members", Flat("big/", 250000, 300), 8, 80},
        {"nested folders", Nested(), 4, 60},
        {"names UnZip's matching reads", Awkward(), 5, 120},
        {"four large members", Flat("p/", 4, 4u << 20), 8, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<engine::MemberSet> sets =
            engine::SplitMembers(c.archive.Paths(), c.archive.bytes, c.runs);
        ExpectPartition(c.archive, sets, c.runs);
        for (const engine::MemberSet& s : sets) EXPECT_LE(s.args.size(), c.mostArgs);
    }
    // Work comes out even where no member outweighs a share.
    const Archive flat = Flat("big/", 250000, 300);
    const std::vector<engine::MemberSet> sets = engine::SplitMembers(flat.Paths(), flat.bytes, 8);
    ASSERT_EQ(sets.size(), 8u);
    for (const engine::MemberSet& s : sets) {
        // All files are the same size here, so member counts measure the work. An even share is
        // 31,250, and a set may hold 23,438 to 39,061 members.
        EXPECT_GT(s.members.size(), 250000 / 8 * 3 / 4);
        EXPECT_LT(s.members.size(), 250000 / 8 * 5 / 4);
    }
}

TEST(SplitMembers, OneRunIsTheWholeArchiveWithoutArguments) {
    const Archive a = Nested();
    const std::vector<engine::MemberSet> sets = engine::SplitMembers(a.Paths(), a.bytes, 1);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_TRUE(sets[0].args.empty());
    std::vector<uint32_t> all(a.names.size());
    std::iota(all.begin(), all.end(), 0u);
    EXPECT_EQ(sets[0].members, all);
    // An archive without members gives no sets at all, whatever number of runs is asked for.
    EXPECT_TRUE(engine::SplitMembers({}, {}, 4).empty());
}

}  // namespace
