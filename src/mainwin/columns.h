// The container's eleven columns: titles, alignment, and which are shown per listing mode.
#pragma once

#include <string>

#include "unzip/entry_record.h"

namespace mainwin {

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

const char* ColumnTitle(Column c);
// Right-aligned data with a centred title, or left-aligned both.
bool ColumnRightAligned(Column c);

// Creates the columns, the Name pane with the split at 150 and the details view.
void SetupColumns();
// Shows or hides every column whose title equals `title` exactly.
void SetColumnVisible(const std::string& title, int visible);
// ColumnVisible's eight flags, then the rule of the listing mode.
void ApplyColumnSettings();

}  // namespace mainwin
