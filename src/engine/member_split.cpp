#include "engine/member_split.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <thread>

#include "unzip/args.h"

namespace engine {

namespace {

// What a member costs besides its bytes: its headers, a file to create, a line to read.
constexpr uint64_t kMemberWeight = 4096;
// Each run gets about this many parts of the name space, so the runs' work comes out even
// within a few per cent without giving UnZip many patterns.
constexpr uint64_t kPartsPerRun = 8;

// Bytes that mean something to UnZip's matching never end a range of a bracket pattern,
// and neither do control bytes, the blank and 0xFF; such a byte's part stands alone.
bool RangeEnd(unsigned char c) {
    if (c <= 0x20 || c == 0x7F || c == 0xFF) return false;
    return c != '\\' && c != '[' && c != ']' && c != '-' && c != '!' && c != '^' && c != '*' &&
           c != '?';
}

struct Part {
    std::string arg;
    uint64_t weight = 0;
    uint32_t first = 0;  // its first member in archive order
};

struct Node {
    std::string prefix;  // stored bytes every member here starts with
    std::vector<uint32_t> members;
};

class Splitter {
  public:
    Splitter(const std::vector<std::string_view>& paths, const std::vector<uint64_t>& bytes)
        : paths_(paths), bytes_(bytes) {
        stored_.resize(paths.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            // The caret form of control characters is rare: only such names are copied.
            if (paths[i].find('^') == std::string_view::npos) {
                stored_[i] = paths[i];
                continue;
            }
            owned_.push_back(unzip::StoredName(paths[i]));
            stored_[i] = owned_.back();
        }
    }

    uint64_t Weight(uint32_t i) const {
        return (i < bytes_.size() ? bytes_[i] : 0) + kMemberWeight;
    }

    // Cuts the name space into parts of at most `limit` (a part of one name may weigh more).
    std::vector<Part> Parts(uint64_t limit, std::vector<uint32_t>& partOf) {
        partOf.assign(paths_.size(), 0);
        std::vector<Part> parts;
        std::vector<Node> work(1);
        work[0].members.resize(paths_.size());
        for (uint32_t i = 0; i < paths_.size(); ++i) work[0].members[i] = i;
        auto emit = [&](std::string arg, const std::vector<uint32_t>& members) {
            Part part{std::move(arg), 0, members.front()};
            for (uint32_t m : members) {
                part.weight += Weight(m);
                part.first = std::min(part.first, m);
                partOf[m] = static_cast<uint32_t>(parts.size());
            }
            parts.push_back(std::move(part));
        };
        while (!work.empty()) {
            Node node = std::move(work.back());
            work.pop_back();
            const size_t depth = node.prefix.size();
            std::vector<uint32_t> exact;
            std::array<std::vector<uint32_t>, 256> buckets;
            for (uint32_t m : node.members) {
                if (stored_[m].size() == depth)
                    exact.push_back(m);
                else
                    buckets[static_cast<unsigned char>(stored_[m][depth])].push_back(m);
            }
            // Members named by this very prefix (a folder's own entry, say): by name.
            if (!exact.empty()) emit(unzip::EscapeStored(node.prefix), exact);
            // Neighbouring small parts go together as one bracket range.
            std::vector<uint32_t> range;
            uint64_t rangeWeight = 0;
            int low = -1, high = -1;
            auto flush = [&] {
                if (range.empty()) return;
                if (low == high)
                    emit(Single(node.prefix + static_cast<char>(low), range), range);
                else
                    emit(unzip::EscapeStored(node.prefix) + '[' + static_cast<char>(low) + '-' +
                             static_cast<char>(high) + "]*",
                         range);
                range.clear();
                rangeWeight = 0;
                low = high = -1;
            };
            for (int c = 0; c < 256; ++c) {
                std::vector<uint32_t>& bucket = buckets[c];
                if (bucket.empty()) continue;
                uint64_t weight = 0;
                for (uint32_t m : bucket) weight += Weight(m);
                const std::string prefix = node.prefix + static_cast<char>(c);
                if (weight > limit && bucket.size() > 1) {
                    flush();
                    work.push_back({prefix, std::move(bucket)});
                    continue;
                }
                if (!RangeEnd(static_cast<unsigned char>(c))) {
                    flush();
                    emit(Single(prefix, bucket), bucket);
                    continue;
                }
                if (rangeWeight + weight > limit) flush();
                if (low < 0) low = c;
                high = c;
                range.insert(range.end(), bucket.begin(), bucket.end());
                rangeWeight += weight;
            }
            flush();
        }
        return parts;
    }

  private:
    // Every member starting with `prefix`: its name when it is the only one.
    std::string Single(const std::string& prefix, const std::vector<uint32_t>& members) const {
        if (members.size() == 1) return unzip::EscapeStored(stored_[members.front()]);
        return unzip::EscapeStored(prefix) + '*';
    }

    const std::vector<std::string_view>& paths_;
    const std::vector<uint64_t>& bytes_;
    std::vector<std::string_view> stored_;
    std::deque<std::string> owned_;
};

}  // namespace

unsigned RunCount(size_t members, uint64_t bytes, unsigned cpus, const SplitLimits& limits) {
    if (members < limits.oneRunMembers && bytes < limits.oneRunBytes) return 1;
    const uint64_t byMembers = members / std::max<size_t>(limits.runMembers, 1);
    const uint64_t byBytes = bytes / std::max<uint64_t>(limits.runBytes, 1);
    const uint64_t wanted = std::max<uint64_t>({byMembers, byBytes, 1});
    const uint64_t most = std::min<uint64_t>({std::max(cpus, 1u), limits.maxRuns, members});
    return static_cast<unsigned>(std::max<uint64_t>(std::min(wanted, most), 1));
}

unsigned UsableCpus() {
    unsigned cpus = std::max(std::thread::hardware_concurrency(), 1u);
    // CORVANE_RUNS caps the runs at once (1: one run, as UnZip alone would do it).
    if (const char* most = std::getenv("CORVANE_RUNS"); most != nullptr && *most != '\0') {
        const long n = std::strtol(most, nullptr, 10);
        if (n >= 1) cpus = std::min(cpus, static_cast<unsigned>(std::min(n, 64L)));
    }
    return cpus;
}

std::vector<MemberSet> SplitMembers(const std::vector<std::string_view>& paths,
                                    const std::vector<uint64_t>& bytes, unsigned runs) {
    std::vector<MemberSet> sets;
    if (paths.empty()) return sets;
    if (runs <= 1 || paths.size() < 2) {
        sets.emplace_back();
        sets[0].members.resize(paths.size());
        for (uint32_t i = 0; i < paths.size(); ++i) sets[0].members[i] = i;
        return sets;
    }
    Splitter splitter(paths, bytes);
    uint64_t total = 0;
    for (uint32_t i = 0; i < paths.size(); ++i) total += splitter.Weight(i);
    std::vector<uint32_t> partOf;
    std::vector<Part> parts =
        splitter.Parts(std::max<uint64_t>(total / (runs * kPartsPerRun), 1), partOf);

    // The parts in archive order, cut where the work done reaches the next run's share.
    std::vector<uint32_t> order(parts.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](uint32_t a, uint32_t b) { return parts[a].first < parts[b].first; });
    std::vector<uint32_t> setOf(parts.size());
    uint64_t done = 0;
    for (uint32_t p : order) {
        if (sets.empty() || (done >= total * sets.size() / runs && sets.size() < runs))
            sets.emplace_back();
        setOf[p] = static_cast<uint32_t>(sets.size() - 1);
        sets.back().args.push_back(std::move(parts[p].arg));
        done += parts[p].weight;
    }
    for (uint32_t i = 0; i < paths.size(); ++i) sets[setOf[partOf[i]]].members.push_back(i);
    return sets;
}

}  // namespace engine
