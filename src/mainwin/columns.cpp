/*
 * Decides which container columns show. Setup reveals them all and places the split; the settings
 * then hide or show the optional ones, found by title. A null container is ignored.
 */
#include "mainwin/columns.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTableView>

#include "mainwin/file_container.h"
#include "members/column_titles.h"

namespace mainwin {

namespace {

// ColumnVisible's order: Method, Size, Ratio, Date, Time, CRC-32, EAs, ACLs.
constexpr const char* kOptionalTitles[8] = {"Method", "Size",   "Ratio", "Date",
                                            "Time",   "CRC-32", "EAs",   "ACLs"};

}  // namespace

void SetupColumns(FileContainer* fc) {
    if (fc == nullptr) return;
    for (int c = 0; c < kColumnCount; ++c) fc->SetColumnHidden(c, false);
    // The split bar stands after the Name pane, 150 pixels from the left edge.
    fc->SetSplitPosition(150);
    fc->NameView()->horizontalHeader()->show();
    fc->DetailView()->horizontalHeader()->show();
}

// Titles are compared exactly, so one that matches no column changes nothing.
void SetColumnVisible(FileContainer* fc, const std::string& title, int visible) {
    if (fc == nullptr) return;
    for (int c = 0; c < kColumnCount; ++c)
        if (title == members::ColumnTitle(static_cast<Column>(c)))
            fc->SetColumnHidden(c, visible == 0);
}

// The mode's rule runs last and only hides, so it overrides the flags: with a nonzero
// `listingMode`, Size stays hidden even if its flag is 1, while EAs and ACLs keep their flags.
void ApplyColumnSettings(FileContainer* fc, const std::array<int32_t, 8>& columnVisible,
                         int32_t listingMode) {
    for (int i = 0; i < 8; ++i) SetColumnVisible(fc, kOptionalTitles[i], columnVisible[i]);
    if (listingMode != 0) {
        for (const char* t : {"Method", "Size", "Ratio", "CRC-32"}) SetColumnVisible(fc, t, 0);
    } else {
        for (const char* t : {"EAs", "ACLs"}) SetColumnVisible(fc, t, 0);
    }
}

}  // namespace mainwin
