#include "members/column_titles.h"

namespace members {

namespace {

constexpr const char* kTitles[unzip::kColumnCount] = {
    "Name", "Length", "EAs", "ACLs", "Method", "Size", "Ratio", "Date", "Time", "CRC-32", "Folder"};

}  // namespace

const char* ColumnTitle(unzip::Column c) {
    return kTitles[static_cast<int>(c)];
}

bool ColumnRightAligned(unzip::Column c) {
    return c != unzip::Column::Name && c != unzip::Column::Folder;
}

}  // namespace members
