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
    static constexpr size_t kBlock = 1024;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    EntryRecord& operator[](size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    const EntryRecord& operator[](size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
    void push_back(const EntryRecord& r) {
        if (size_ % kBlock == 0) blocks_.push_back(std::make_unique<EntryRecord[]>(kBlock));
        (*this)[size_++] = r;
    }
    void clear() {
        blocks_.clear();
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
    std::vector<std::unique_ptr<EntryRecord[]>> blocks_;
    size_t size_ = 0;
};

}  // namespace members
