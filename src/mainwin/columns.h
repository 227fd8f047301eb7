// Which of the container's eleven columns are shown, per setting and listing mode.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "unzip/entry_record.h"

namespace mainwin {

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

class FileContainer;

// Creates the columns, the Name pane with the split at 150 and the details view.
void SetupColumns(FileContainer* fc);
// Shows or hides every column whose title equals `title` exactly.
void SetColumnVisible(FileContainer* fc, const std::string& title, int visible);
// The settings' eight ColumnVisible flags, then the rule of the listing mode.
void ApplyColumnSettings(FileContainer* fc, const std::array<int32_t, 8>& columnVisible,
                         int32_t listingMode);

}  // namespace mainwin
