// The three orders of the Sort submenu: negative when a belongs before b.
#pragma once

#include "unzip/entry_record.h"

namespace mainwin {

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

int CompareByName(const EntryRecord& a, const EntryRecord& b);
int CompareByLength(const EntryRecord& a, const EntryRecord& b);
int CompareByDateTime(const EntryRecord& a, const EntryRecord& b);

}  // namespace mainwin
