#include "mainwin/columns.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTableView>

#include "mainwin/file_container.h"
#include "state/app_state.h"

namespace mainwin {

namespace {

constexpr const char* kTitles[kColumnCount] = {
    "Name", "Length", "EAs", "ACLs", "Method", "Size", "Ratio", "Date", "Time", "CRC-32", "Folder"};

// ColumnVisible's order: Method, Size, Ratio, Date, Time, CRC-32, EAs, ACLs.
constexpr const char* kOptionalTitles[8] = {"Method", "Size",   "Ratio", "Date",
                                            "Time",   "CRC-32", "EAs",   "ACLs"};

FileContainer* Container() {
    return static_cast<FileContainer*>(state::App.FileContainer);
}

}  // namespace

const char* ColumnTitle(Column c) {
    return kTitles[static_cast<int>(c)];
}

bool ColumnRightAligned(Column c) {
    return c != Column::Name && c != Column::Folder;
}

void SetupColumns() {
    FileContainer* fc = Container();
    if (fc == nullptr) return;
    for (int c = 0; c < kColumnCount; ++c) fc->SetColumnHidden(c, false);
    // The split bar stands after the Name pane, 150 pixels from the left edge.
    fc->SetSplitPosition(150);
    fc->NameView()->horizontalHeader()->show();
    fc->DetailView()->horizontalHeader()->show();
}

void SetColumnVisible(const std::string& title, int visible) {
    FileContainer* fc = Container();
    if (fc == nullptr) return;
    for (int c = 0; c < kColumnCount; ++c)
        if (title == kTitles[c]) fc->SetColumnHidden(c, visible == 0);
}

void ApplyColumnSettings() {
    for (int i = 0; i < 8; ++i) SetColumnVisible(kOptionalTitles[i], state::App.ColumnVisible[i]);
    if (state::App.ListingMode != 0) {
        for (const char* t : {"Method", "Size", "Ratio", "CRC-32"}) SetColumnVisible(t, 0);
    } else {
        for (const char* t : {"EAs", "ACLs"}) SetColumnVisible(t, 0);
    }
}

}  // namespace mainwin
