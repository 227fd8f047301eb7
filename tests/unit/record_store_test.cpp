#include "members/record_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using members::RecordStore;
using unzip::EntryRecord;

namespace {

// Records told apart by their length, which counts up from `first`.
std::vector<EntryRecord> Counted(uint64_t first, size_t count, size_t capacity) {
    std::vector<EntryRecord> out;
    out.reserve(capacity);
    for (size_t i = 0; i < count; ++i) {
        EntryRecord r;
        r.length = first + i;
        out.push_back(r);
    }
    return out;
}

}  // namespace

TEST(RecordStore, BatchesOfEverySizeKeepEveryRecordInOrder) {
    constexpr size_t kBlock = RecordStore::kBlock;
    // Batches that start and end inside a block, fill one exactly, span several, and ones
    // whose vector holds much more room than records (those are copied, not kept).
    struct Case {
        size_t count, capacity;
    };
    const std::vector<std::vector<Case>> sequences = {
        {{kBlock, kBlock}, {kBlock, kBlock}},
        {{1, 1}, {kBlock, kBlock}, {4 * kBlock, 4 * kBlock}},
        {{kBlock - 1, kBlock}, {2 * kBlock + 3, 2 * kBlock + 3}, {0, 0}, {5, 5}},
        {{3 * kBlock + 7, 3 * kBlock + 7}, {kBlock + 1, 8 * kBlock}, {kBlock, kBlock}},
        {{10, 10}, {7, 7}, {2 * kBlock, 2 * kBlock}, {kBlock - 17, kBlock - 17}},
    };
    for (size_t s = 0; s < sequences.size(); ++s) {
        RecordStore store;
        uint64_t next = 0;
        for (const Case& c : sequences[s]) {
            store.Append(Counted(next, c.count, c.capacity));
            next += c.count;
            // Records pushed one at a time follow the batches.
            EntryRecord one;
            one.length = next++;
            store.push_back(one);
        }
        ASSERT_EQ(store.size(), next) << "sequence " << s;
        for (size_t i = 0; i < store.size(); ++i) ASSERT_EQ(store[i].length, i) << "sequence " << s;
        uint64_t walked = 0;
        for (const EntryRecord& r : store) ASSERT_EQ(r.length, walked++) << "sequence " << s;
        // A record written through the store stays written, wherever its block lies.
        store[store.size() / 2].crc = 7;
        EXPECT_EQ(store[store.size() / 2].crc, 7u);
        store.clear();
        EXPECT_TRUE(store.empty());
        store.Append(Counted(0, 3, 3));
        EXPECT_EQ(store.size(), 3u);
        EXPECT_EQ(store[2].length, 2u);
    }
}
