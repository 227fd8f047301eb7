// The split of an archive's members over UnZip runs that work at once: disjoint sets that
// together hold every member, each about the same work, each given to UnZip as a few
// patterns. UnZip compares every directory entry with every argument it was given, so a
// run given its members by name costs entries times names; a pattern for a whole part of
// the name space ("photos/2023/*", "big/a[b-k]*") costs one comparison per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SplitLimits {
    unsigned maxRuns = 8;
    // Work below both of these is one run: more would cost more in starts than it saves.
    size_t oneRunMembers = 2000;
    uint64_t oneRunBytes = 32u << 20;
    // A run is given at least this much work.
    size_t runMembers = 1000;
    uint64_t runBytes = 16u << 20;
};

// How many runs serve `members` members of `bytes` compressed bytes on `cpus` processors.
unsigned RunCount(size_t members, uint64_t bytes, unsigned cpus, const SplitLimits& limits = {});
// The processors this program may use (at least 1), at most CORVANE_RUNS when that is set.
unsigned UsableCpus();

struct MemberSet {
    // UnZip's member arguments: escaped as EscapeMember escapes, patterns ending in '*'.
    // Empty for the one set of an unsplit archive: every member.
    std::vector<std::string> args;
    // The archive indexes of its members, ascending.
    std::vector<uint32_t> members;
};

// Splits the members, in archive order and listed form (`paths`, their compressed sizes in
// `bytes`), into at most `runs` sets of about equal work. Sets come in archive order (of
// their first members); each holds whole parts of the name space, so its patterns match
// exactly its members.
std::vector<MemberSet> SplitMembers(const std::vector<std::string_view>& paths,
                                    const std::vector<uint64_t>& bytes, unsigned runs);

}  // namespace engine
