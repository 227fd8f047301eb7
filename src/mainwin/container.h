// The container's records as the other parts see them. Every call may come from a worker
// thread; it is carried out on the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "mainwin/entry_record.h"

namespace mainwin {

// A record asked for after one that is no longer in the container (the -1 answer).
struct Gone {};

void EnableContainer(bool enabled);
void RemoveAllRecords();
// Appends the records after the last one, in one redraw.
void InsertRecords(std::vector<EntryRecord> records);
void InvalidateDetails();
void ClearFirstSelection();
unsigned CountSelected();
std::vector<EntryRecord> AllRecords();       // item order, hidden records included
std::vector<EntryRecord> SelectedRecords();  // container order

// The walk of the extraction threads: the record after `afterId` (0 for the first), or
// nothing at the end, or Gone when `afterId` has left the container.
enum class WalkStatus { Found, End, Gone };
struct WalkStep {
    WalkStatus status = WalkStatus::End;
    EntryRecord record;
};
WalkStep NextSelectedRecord(uint64_t afterId);
WalkStep NextRecord(uint64_t afterId);

using Comparator = int (*)(const EntryRecord&, const EntryRecord&);
void SortRecords(Comparator compare);

// The status line's text (shown exactly as given).
void SetStatusText(const std::string& text);
std::string StatusText();

}  // namespace mainwin
