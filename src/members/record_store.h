// The member list's records, stored in fixed blocks.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "unzip/entry_record.h"

namespace members {

using unzip::EntryRecord;

// The records in blocks of a fixed number: growing never moves a record (one vector
// would hold up to three times the records' size while it grows), and records that follow
// each other lie together.
class RecordStore {
  public:
    static constexpr size_t kBlock = unzip::kRecordBlock;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    EntryRecord& operator[](size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    const EntryRecord& operator[](size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
    void push_back(const EntryRecord& r) {
        // Each record is written before it is read: the block is not cleared first.
        if (size_ % kBlock == 0) {
            owned_.push_back(std::make_unique_for_overwrite<EntryRecord[]>(kBlock));
            blocks_.push_back(owned_.back().get());
        }
        (*this)[size_++] = r;
    }
    // The records join after the last one. The whole blocks of a well-filled vector stay
    // where they are and the store keeps the vector: a listing's records are written once,
    // by the thread that read them, and never copied again.
    void Append(std::vector<EntryRecord>&& records) {
        size_t at = 0;
        while (at < records.size() && size_ % kBlock != 0) push_back(records[at++]);
        const size_t whole = (records.size() - at) / kBlock;
        if (whole == 0 || records.size() * 2 < records.capacity()) {
            while (at < records.size()) push_back(records[at++]);
            return;
        }
        kept_.push_back(std::move(records));  // a moved vector keeps its buffer
        std::vector<EntryRecord>& kept = kept_.back();
        for (size_t b = 0; b < whole; ++b) blocks_.push_back(kept.data() + at + b * kBlock);
        size_ += whole * kBlock;
        for (at += whole * kBlock; at < kept.size(); ++at) push_back(kept[at]);
    }
    void clear() {
        blocks_.clear();
        owned_.clear();
        kept_.clear();
        size_ = 0;
    }

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = EntryRecord;
        using difference_type = std::ptrdiff_t;
        using pointer = const EntryRecord*;
        using reference = const EntryRecord&;
        const_iterator() = default;
        const_iterator(const RecordStore* store, size_t at) : store_(store), at_(at) {}
        reference operator*() const { return (*store_)[at_]; }
        pointer operator->() const { return &(*store_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

      private:
        const RecordStore* store_ = nullptr;
        size_t at_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

  private:
    std::vector<EntryRecord*> blocks_;
    // What the blocks lie in: blocks of the store's own, and vectors taken over.
    std::vector<std::unique_ptr<EntryRecord[]>> owned_;
    std::vector<std::vector<EntryRecord>> kept_;
    size_t size_ = 0;
};

}  // namespace members
