// The titles and alignment of the member list's eleven columns.
#pragma once

#include "unzip/entry_record.h"

namespace members {

const char* ColumnTitle(unzip::Column c);
// Right-aligned data with a centred title, or left-aligned both.
bool ColumnRightAligned(unzip::Column c);

}  // namespace members
