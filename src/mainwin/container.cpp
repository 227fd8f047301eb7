/*
 * Free functions through which the rest of the window reads and changes a FileContainer, by way of
 * its model and its selection. Row numbers count the shown rows, while walks over Records() also
 * take in those a find hides. A record's id less the model's FirstId() is its place in the
 * archive's layout, whatever order the list is sorted in. MembersToExtract gathers paths, places
 * and byte total together, and MemberPaths is a cut of its result.
 */
#include "mainwin/container.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <algorithm>

#include "mainwin/file_container.h"
#include "util/display_text.h"

namespace mainwin {

void EnableContainer(FileContainer* fc, bool enabled) {
    if (fc) fc->setEnabled(enabled);
}

void RemoveAllRecords(FileContainer* fc) {
    if (fc) fc->Model()->RemoveAll();
}

void InsertRecords(FileContainer* fc, std::vector<unzip::RecordBatch> batches) {
    if (fc) fc->Model()->Append(std::move(batches));
}

// Qt queues the repaint for the event loop, so several calls in a row can end in one paint.
void InvalidateDetails(FileContainer* fc) {
    if (fc) fc->update();
}

// Deselects the topmost selected row only, as SelectedRows is ascending; the other rows stay
// selected.
void ClearFirstSelection(FileContainer* fc) {
    if (fc == nullptr) return;
    auto rows = fc->SelectedRows();
    if (!rows.empty()) fc->SelectRow(rows.front(), false);
}

unsigned CountSelected(const FileContainer* fc) {
    return fc ? static_cast<unsigned>(fc->Selection()->SelectedCount()) : 0;
}

std::vector<EntryRecord> AllRecords(const FileContainer* fc) {
    if (fc == nullptr) return {};
    return {fc->Model()->Records().begin(), fc->Model()->Records().end()};
}

std::optional<EntryRecord> FirstRecord(const FileContainer* fc) {
    if (fc == nullptr || fc->Model()->Records().empty()) return std::nullopt;
    return fc->Model()->Records()[0];
}

std::vector<EntryRecord> SelectedRecords(const FileContainer* fc) {
    std::vector<EntryRecord> out;
    if (fc)
        for (int row : fc->SelectedRows()) out.push_back(fc->Model()->RecordAtRow(row));
    return out;
}

unzip::MemberList MemberPaths(const FileContainer* fc, bool selectedOnly) {
    return MembersToExtract(fc, selectedOnly, nullptr).members;
}

MemberPlaces PlacesOf(const FileContainer* fc, bool selectedOnly,
                      std::shared_ptr<const unzip::MemberLayout> layout) {
    MemberPlaces out;
    if (fc == nullptr || !layout) return out;
    const auto& records = fc->Model()->Records();
    // A layout with another member count would put places on the wrong members, so the result
    // stays without layout and index.
    if (records.empty() || layout->Members() != records.size()) return out;
    const uint32_t first = fc->Model()->FirstId();
    out.layout = std::move(layout);
    if (selectedOnly) {
        for (int row : fc->SelectedRows())
            out.index.push_back(fc->Model()->RecordAtRow(row).id - first);
        return out;
    }
    out.index.reserve(records.size());
    // With a first id of 500, record 503 gets place 3, even when sorting has moved it to the top.
    for (const EntryRecord& r : records) out.index.push_back(r.id - first);
    return out;
}

ExtractMembers MembersToExtract(const FileContainer* fc, bool selectedOnly,
                                std::shared_ptr<const unzip::MemberLayout> layout) {
    ExtractMembers out;
    if (fc == nullptr) return out;
    const members::EntryModel& model = *fc->Model();
    const auto& records = model.Records();
    out.members.bytes = model.Bytes();
    // Decided before the move below empties `layout`; later steps must ask `placed`, not the
    // pointer.
    const bool placed = layout && !records.empty() && layout->Members() == records.size();
    if (placed) out.places.layout = std::move(layout);
    const uint32_t first = model.FirstId();
    // Path and place are added together, so with `placed` index[i] always belongs to paths[i].
    const auto take = [&](const EntryRecord& r) {
        out.members.paths.push_back(r.Path());
        if (placed) out.places.index.push_back(r.id - first);
        out.bytes += r.length;
    };
    // The rows keep the records' order, so the selected rows in ascending order are the
    // selected records in the container's order, also while a find hides some rows.
    if (selectedOnly) {
        // The selected rows are found once: at a million records each look costs a walk.
        const std::vector<int> rows = fc->SelectedRows();
        out.members.paths.reserve(rows.size());
        for (int row : rows) take(model.RecordAtRow(row));
        return out;
    }
    out.members.paths.reserve(records.size());
    if (placed) out.places.index.reserve(records.size());
    for (const EntryRecord& r : records) take(r);
    return out;
}

std::vector<uint64_t> MemberWork(const FileContainer* fc) {
    std::vector<uint64_t> out;
    if (fc == nullptr || fc->Model()->Records().empty()) return out;
    const auto& records = fc->Model()->Records();
    const uint32_t first = fc->Model()->FirstId();
    // Slots start at 0 and are filled by id, since the records may stand in sorted order.
    out.resize(records.size());
    // A length of 1000 with a compressed size of 1012 gives 1012. The bounds check also drops an
    // id below `first`, as the unsigned difference wraps to a huge number.
    for (const EntryRecord& r : records)
        if (r.id - first < out.size()) out[r.id - first] = std::max(r.length, r.size);
    return out;
}

// Goes through the container rather than the model, because its Sort commits a selection still
// being extended before the records move.
void SortRecords(FileContainer* fc, Comparator compare) {
    if (fc) fc->Sort(members::SortOrderOf(compare));
}

void SetStatusText(QLabel* statusLine, const std::string& text) {
    if (statusLine) statusLine->setText(util::DisplayText(text));
}

std::string StatusText(const QLabel* statusLine) {
    return statusLine ? util::BytesOf(statusLine->text()) : std::string();
}

void FocusMemberList(FileContainer* fc) {
    if (fc == nullptr || !fc->isEnabled()) return;
    fc->NameView()->setFocus(Qt::OtherFocusReason);
    // Gives the keyboard a current row to start from; NoUpdate leaves the selection as it was.
    if (!fc->NameView()->currentIndex().isValid() && fc->Model()->rowCount() > 0)
        fc->Selection()->setCurrentIndex(fc->Model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

}  // namespace mainwin
