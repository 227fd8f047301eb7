#include "mainwin/container.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

#include "mainwin/file_container.h"
#include "platform/display_text.h"
#include "shell/app_state.h"

namespace mainwin {

namespace {

FileContainer* Container() {
    return static_cast<FileContainer*>(shell::App.FileContainer);
}

}  // namespace

void EnableContainer(bool enabled) {
    if (FileContainer* fc = Container()) fc->setEnabled(enabled);
}

void RemoveAllRecords() {
    if (FileContainer* fc = Container()) fc->Model()->RemoveAll();
}

void InsertRecords(unzip::RecordBatch records) {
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

unzip::MemberList MemberPaths(bool selectedOnly) {
    unzip::MemberList out;
    FileContainer* fc = Container();
    if (fc == nullptr) return out;
    const auto& records = fc->Model()->Records();
    out.bytes = fc->Model()->Bytes();
    out.paths.reserve(selectedOnly ? 0 : records.size());
    // One pass over the selection, one over the records: no lookup per record.
    std::vector<bool> rowSelected;
    if (selectedOnly) {
        rowSelected.assign(static_cast<size_t>(fc->Model()->rowCount()), false);
        for (int row : fc->SelectedRows()) rowSelected[static_cast<size_t>(row)] = true;
    }
    int row = -1;
    for (const EntryRecord& r : records) {
        if (!r.Hidden()) ++row;
        if (selectedOnly && (r.Hidden() || !rowSelected[static_cast<size_t>(row)])) continue;
        out.paths.push_back(r.Path());
    }
    return out;
}

void SortRecords(Comparator compare) {
    if (FileContainer* fc = Container()) fc->Sort(SortOrderOf(compare));
}

void SetStatusText(const std::string& text) {
    if (shell::App.StatusLine) shell::App.StatusLine->setText(platform::DisplayText(text));
}

std::string StatusText() {
    return shell::App.StatusLine ? platform::BytesOf(shell::App.StatusLine->text()) : std::string();
}

void FocusMemberList() {
    FileContainer* fc = Container();
    if (fc == nullptr || !fc->isEnabled()) return;
    fc->NameView()->setFocus(Qt::OtherFocusReason);
    if (!fc->NameView()->currentIndex().isValid() && fc->Model()->rowCount() > 0)
        fc->Selection()->setCurrentIndex(fc->Model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

}  // namespace mainwin
