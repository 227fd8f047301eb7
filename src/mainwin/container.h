// The container's records as the rest of the window sees them (GUI thread only). Each
// takes the container (or the status line) it works on; a null one holds nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "unzip/entry_record.h"

class QLabel;

namespace mainwin {

class FileContainer;

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

void EnableContainer(FileContainer* fc, bool enabled);
void RemoveAllRecords(FileContainer* fc);
// Appends the records after the last one, in one redraw.
void InsertRecords(FileContainer* fc, unzip::RecordBatch records);
void InvalidateDetails(FileContainer* fc);
void ClearFirstSelection(FileContainer* fc);
unsigned CountSelected(const FileContainer* fc);
// Copies of records point into the container's bytes: they last until it is cleared.
std::vector<EntryRecord> AllRecords(const FileContainer* fc);  // item order, hidden included
// The first record in item order (hidden records included), without copying the others.
std::optional<EntryRecord> FirstRecord(const FileContainer* fc);
std::vector<EntryRecord> SelectedRecords(const FileContainer* fc);  // container order
// The member paths of the selected records (or of all records, hidden ones included), in
// the container's order.
unzip::MemberList MemberPaths(const FileContainer* fc, bool selectedOnly);
// The uncompressed bytes of the same members, for the check that they fit.
uint64_t MemberBytes(const FileContainer* fc, bool selectedOnly);

using Comparator = int (*)(const EntryRecord&, const EntryRecord&);
void SortRecords(FileContainer* fc, Comparator compare);

// The status line's text (shown exactly as given).
void SetStatusText(QLabel* statusLine, const std::string& text);
std::string StatusText(const QLabel* statusLine);

// The member list takes the keyboard focus, so the next key (Shift+F10, the Menu key)
// reaches it.
void FocusMemberList(FileContainer* fc);

}  // namespace mainwin
