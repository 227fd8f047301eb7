// The container's records as the rest of the window sees them (GUI thread only).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "unzip/entry_record.h"

namespace mainwin {

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

void EnableContainer(bool enabled);
void RemoveAllRecords();
// Appends the records after the last one, in one redraw.
void InsertRecords(unzip::RecordBatch records);
void InvalidateDetails();
void ClearFirstSelection();
unsigned CountSelected();
// Copies of records point into the container's bytes: they last until it is cleared.
std::vector<EntryRecord> AllRecords();  // item order, hidden records included
// The first record in item order (hidden records included), without copying the others.
std::optional<EntryRecord> FirstRecord();
std::vector<EntryRecord> SelectedRecords();  // container order
// The member paths of the selected records (or of all records, hidden ones included), in
// the container's order.
unzip::MemberList MemberPaths(bool selectedOnly);

using Comparator = int (*)(const EntryRecord&, const EntryRecord&);
void SortRecords(Comparator compare);

// The status line's text (shown exactly as given).
void SetStatusText(const std::string& text);
std::string StatusText();

// The member list takes the keyboard focus, so the next key (Shift+F10, the Menu key)
// reaches it.
void FocusMemberList();

}  // namespace mainwin
