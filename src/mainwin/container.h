// The container's records as the rest of the window sees them (GUI thread only). Each
// takes the container (or the status line) it works on; a null one holds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "unzip/entry_record.h"
#include "unzip/member_layout.h"

class QLabel;

namespace mainwin {

class FileContainer;

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

void EnableContainer(FileContainer* fc, bool enabled);
void RemoveAllRecords(FileContainer* fc);
// Appends the batches' records after the last one, in one redraw.
void InsertRecords(FileContainer* fc, std::vector<unzip::RecordBatch> batches);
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

// Where the archive's members lie, for a progress bar: `layout`, the listing's, when it
// holds every record, and the place there of each member of MemberPaths(fc, selectedOnly),
// in its order (the records' ids follow the order they were listed in).
struct MemberPlaces {
    std::shared_ptr<const unzip::MemberLayout> layout;
    std::vector<uint32_t> index;
};
MemberPlaces PlacesOf(const FileContainer* fc, bool selectedOnly,
                      std::shared_ptr<const unzip::MemberLayout> layout);
// What an extraction takes of the members, gathered in one walk over the selected records
// (or all of them): MemberPaths, PlacesOf (without a layout, no places) and their
// uncompressed bytes, for the check that they fit.
struct ExtractMembers {
    unzip::MemberList members;
    MemberPlaces places;
    uint64_t bytes = 0;
};
ExtractMembers MembersToExtract(const FileContainer* fc, bool selectedOnly,
                                std::shared_ptr<const unzip::MemberLayout> layout);
// What each member costs UnZip, in the same order as the layout: its length, or its
// compressed size when that is larger (a short listing gives no compressed size).
std::vector<uint64_t> MemberWork(const FileContainer* fc);

using Comparator = int (*)(const EntryRecord&, const EntryRecord&);
void SortRecords(FileContainer* fc, Comparator compare);

// The status line's text (shown exactly as given).
void SetStatusText(QLabel* statusLine, const std::string& text);
std::string StatusText(const QLabel* statusLine);

// The member list takes the keyboard focus, so the next key (Shift+F10, the Menu key)
// reaches it.
void FocusMemberList(FileContainer* fc);

}  // namespace mainwin
