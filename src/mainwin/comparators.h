// The three orders of the Sort submenu: negative when a belongs before b.
#pragma once

#include <string>

#include "unzip/entry_record.h"

namespace mainwin {

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

int CompareByName(const EntryRecord& a, const EntryRecord& b);
int CompareByLength(const EntryRecord& a, const EntryRecord& b);
int CompareByDateTime(const EntryRecord& a, const EntryRecord& b);

// A key per record whose order (std::string's <, byte by byte) is exactly a comparator's,
// so a sort computes it once per record instead of twice per comparison.
using SortKey = std::string (*)(const EntryRecord&);
// The key of `compare`; null for a comparator without one.
SortKey SortKeyOf(int (*compare)(const EntryRecord&, const EntryRecord&));

}  // namespace mainwin
