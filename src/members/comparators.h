// The three orders of the Sort submenu, each one key per record compared as a value.
#pragma once

#include <cstdint>

#include "unzip/entry_record.h"

namespace members {

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

enum class SortOrder { Name, Length, DateTime };

// The key of a record: `value` orders first; records of equal `value` in Name order go on
// to the rest of their names (NameTail).
// - Name: the first 8 bytes of the name with A to Z as a to z, most significant first (a
//   shorter name is padded with zero bytes, so it sorts before every longer one it begins).
//   Other bytes compare by their unsigned value; the folder plays no part.
// - Length: the 64-bit length.
// - DateTime: the date and minute; a record without them after every dated one.
uint64_t SortValue(SortOrder order, const EntryRecord& r);
// Eight bytes of the name from `from` on, as the Name order compares them.
uint64_t NameBytes(const EntryRecord& r, size_t from);
// The names of two records compared as the Name order does, from byte `from` on.
int CompareNameTail(const EntryRecord& a, const EntryRecord& b, size_t from);
// Negative when a belongs before b in `order`, 0 when they are equal, else positive.
int Compare(SortOrder order, const EntryRecord& a, const EntryRecord& b);

int CompareByName(const EntryRecord& a, const EntryRecord& b);
int CompareByLength(const EntryRecord& a, const EntryRecord& b);
int CompareByDateTime(const EntryRecord& a, const EntryRecord& b);

// The order a comparator of the Sort submenu stands for.
SortOrder SortOrderOf(int (*compare)(const EntryRecord&, const EntryRecord&));

}  // namespace members
