// The titles and alignment of the member list's eleven columns.
#pragma once

#include <QString>

#include "unzip/entry_record.h"

namespace members {

// The English title, by which the program names the column.
const char* ColumnTitle(unzip::Column c);
// The title a header shows, in the user's language.
QString ShownColumnTitle(unzip::Column c);
// Right-aligned data with a centred title, or left-aligned both.
bool ColumnRightAligned(unzip::Column c);

}  // namespace members
