#include "mainwin/container.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

#include "desktop/display_text.h"
#include "mainwin/file_container.h"
#include "state/app_state.h"

namespace mainwin {

namespace {

FileContainer* Container() {
    return static_cast<FileContainer*>(state::App.FileContainer);
}

}  // namespace

void EnableContainer(bool enabled) {
    if (FileContainer* fc = Container()) fc->setEnabled(enabled);
}

void RemoveAllRecords() {
    if (FileContainer* fc = Container()) fc->Model()->RemoveAll();
}

void InsertRecords(std::vector<EntryRecord> records) {
    if (FileContainer* fc = Container()) fc->Model()->Append(std::move(records));
}

void InvalidateDetails() {
    if (FileContainer* fc = Container()) fc->update();
}

void ClearFirstSelection() {
    FileContainer* fc = Container();
    if (fc == nullptr) return;
    auto rows = fc->SelectedRows();
    if (!rows.empty()) fc->SelectRow(rows.front(), false);
}

unsigned CountSelected() {
    FileContainer* fc = Container();
    return fc ? static_cast<unsigned>(fc->SelectedRows().size()) : 0;
}

std::vector<EntryRecord> AllRecords() {
    FileContainer* fc = Container();
    if (fc == nullptr) return {};
    return {fc->Model()->Records().begin(), fc->Model()->Records().end()};
}

std::optional<EntryRecord> FirstRecord() {
    FileContainer* fc = Container();
    if (fc == nullptr || fc->Model()->Records().empty()) return std::nullopt;
    return fc->Model()->Records()[0];
}

std::vector<EntryRecord> SelectedRecords() {
    std::vector<EntryRecord> out;
    if (FileContainer* fc = Container())
        for (int row : fc->SelectedRows()) out.push_back(fc->Model()->RecordAtRow(row));
    return out;
}

std::vector<std::string> MemberPaths(bool selectedOnly) {
    std::vector<std::string> out;
    FileContainer* fc = Container();
    if (fc == nullptr) return out;
    // The rows keep the records' order, so the selected rows in ascending order are the
    // selected records in the container's order, also while a find hides some rows.
    if (selectedOnly) {
        for (int row : fc->SelectedRows())
            out.push_back(fc->Model()->RecordAtRow(row).MemberPath());
        return out;
    }
    for (const EntryRecord& r : fc->Model()->Records()) out.push_back(r.MemberPath());
    return out;
}

void SortRecords(Comparator compare) {
    if (FileContainer* fc = Container()) fc->Sort(compare);
}

void SetStatusText(const std::string& text) {
    if (state::App.StatusLine) state::App.StatusLine->setText(desktop::DisplayText(text));
}

std::string StatusText() {
    return state::App.StatusLine ? desktop::BytesOf(state::App.StatusLine->text()) : std::string();
}

void FocusMemberList() {
    FileContainer* fc = Container();
    if (fc == nullptr || !fc->isEnabled()) return;
    fc->NameView()->setFocus(Qt::OtherFocusReason);
    if (!fc->NameView()->currentIndex().isValid() && fc->Model()->rowCount() > 0)
        fc->Selection()->setCurrentIndex(fc->Model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

}  // namespace mainwin
