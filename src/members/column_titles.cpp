#include "members/column_titles.h"

#include <QCoreApplication>

namespace members {

namespace {

// The English titles name the columns (the settings and the Mode page use them); a header
// shows them translated.
constexpr const char* kTitles[unzip::kColumnCount] = {
    QT_TRANSLATE_NOOP("Columns", "Name"), QT_TRANSLATE_NOOP("Columns", "Length"),
    //: Extended attributes and access control lists, as UnZip counts them.
    QT_TRANSLATE_NOOP("Columns", "EAs"), QT_TRANSLATE_NOOP("Columns", "ACLs"),
    QT_TRANSLATE_NOOP("Columns", "Method"), QT_TRANSLATE_NOOP("Columns", "Size"),
    QT_TRANSLATE_NOOP("Columns", "Ratio"), QT_TRANSLATE_NOOP("Columns", "Date"),
    QT_TRANSLATE_NOOP("Columns", "Time"), QT_TRANSLATE_NOOP("Columns", "CRC-32"),
    QT_TRANSLATE_NOOP("Columns", "Folder")};

}  // namespace

const char* ColumnTitle(unzip::Column c) {
    return kTitles[static_cast<int>(c)];
}

QString ShownColumnTitle(unzip::Column c) {
    return QCoreApplication::translate("Columns", ColumnTitle(c));
}

bool ColumnRightAligned(unzip::Column c) {
    return c != unzip::Column::Name && c != unzip::Column::Folder;
}

}  // namespace members
