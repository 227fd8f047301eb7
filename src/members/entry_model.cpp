/*
 * Presents the records to Qt views as a flat, read-only table. The store holds every record in
 * item order and rows_ holds the indices of those shown, so a filter changes only the indices,
 * while a sort moves the records themselves and then builds the indices again. Cell text is made
 * on request from a record's bytes and the current code page, which is why the byte blocks are
 * kept until the records are cleared. Changes to the visible rows are enclosed in the model's
 * begin and end signals, and rows_ must not change outside them.
 */
#include "members/entry_model.h"

#include <algorithm>

#include "members/column_titles.h"
#include "util/display_text.h"

namespace members {

// A table has no children, so a valid parent, which is a cell, reports no rows.
int EntryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int EntryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant EntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const auto column = static_cast<Column>(index.column());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return util::VisibleText(
            util::NameLetters(RecordAtRow(index.row()).Text(column), codePage_));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (ColumnRightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant EntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    const auto column = static_cast<Column>(section);
    if (role == Qt::DisplayRole) return ShownColumnTitle(column);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(ColumnRightAligned(column) ? Qt::AlignCenter
                                                              : (Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags EntryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;  // read-only
}

QStringList EntryModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* EntryModel::mimeData(const QModelIndexList&) const {
    // Set before the callback, so code run from it already finds DragBegun true.
    dragBegun_ = true;
    if (onDragStart) onDragStart();
    // With no data to carry, QAbstractItemView gives up the drag it was starting.
    return nullptr;
}

void EntryModel::SetRowFilter(RowFilter keep, bool narrowing) {
    beginResetModel();
    // Worked out before keep_ is replaced, since it needs to know whether an old filter existed.
    // Without both filters the shortcut does not apply and all records are tested.
    const bool narrow = narrowing && keep_ && keep;
    keep_ = std::move(keep);
    if (narrow) {
        // Compacts rows_ in place: kept never passes the entry being read. Rows {0, 2, 5, 7} with
        // 2 and 7 refused become {0, 5}, and the resize cuts off the rest.
        size_t kept = 0;
        for (int index : rows_)
            if (keep_(records_[static_cast<size_t>(index)])) rows_[kept++] = index;
        rows_.resize(kept);
    } else {
        RebuildRows();
    }
    endResetModel();
}

// nextId_ is left alone, so ids are not reused by the next listing: after ids 1 to 3, the next
// Append sets firstId_ to 4.
void EntryModel::RemoveAll() {
    beginResetModel();
    records_.clear();
    rows_.clear();
    keep_ = nullptr;
    bytes_.clear();
    endResetModel();
}

// Works in two passes because beginInsertRows needs the final row range before rows_ changes. Both
// passes apply the same test, so the filter must give the same answer for a record each time or
// the announced count would be wrong.
void EntryModel::Append(std::vector<unzip::RecordBatch> batches) {
    if (records_.empty()) firstId_ = nextId_;
    int shown = 0;
    for (unzip::RecordBatch& batch : batches) {
        // Neighbouring batches that share a block add it once; only the last block held is
        // compared.
        if (batch.bytes && (bytes_.empty() || bytes_.back() != batch.bytes))
            bytes_.push_back(std::move(batch.bytes));
        for (auto& r : batch.records) {
            r.id = nextId_++;
            r.flags &= static_cast<uint8_t>(~EntryRecord::kSelected);
            if (!r.Hidden() && (!keep_ || keep_(r))) ++shown;
        }
    }
    const int first = static_cast<int>(rows_.size());
    // When nothing new is visible no insertion is announced, as the range would end before it
    // began; the records still join the store.
    if (shown > 0) beginInsertRows({}, first, first + shown - 1);
    for (unzip::RecordBatch& batch : batches) {
        // Taken before the batch is appended, so base + i is the record's final index. With 100
        // records stored, a batch of three whose middle one is hidden adds rows 100 and 102.
        const size_t base = records_.size();
        for (size_t i = 0; i < batch.records.size(); ++i) {
            const EntryRecord& r = batch.records[i];
            if (!r.Hidden() && (!keep_ || keep_(r))) rows_.push_back(static_cast<int>(base + i));
        }
        records_.Append(std::move(batch.records));
    }
    if (shown > 0) endInsertRows();
}

void EntryModel::SetCodePage(util::CodePage page) {
    if (page == codePage_) return;
    codePage_ = page;
    // An empty list has no last row from which to form the range.
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1),
                         {Qt::DisplayRole, Qt::AccessibleTextRole});
}

// Changes only the flag in the stored record; no dataChanged is emitted here.
void EntryModel::MarkRow(int row, bool marked) {
    uint8_t& flags = records_[rows_[row]].flags;
    flags = marked ? static_cast<uint8_t>(flags | EntryRecord::kSelected)
                   : static_cast<uint8_t>(flags & ~EntryRecord::kSelected);
}

void EntryModel::ClearMarks() {
    for (size_t i = 0; i < records_.size(); ++i)
        records_[i].flags &= static_cast<uint8_t>(~EntryRecord::kSelected);
}

// Hidden records are passed over before the filter is called, so it never sees them.
void EntryModel::RebuildRows() {
    rows_.clear();
    for (size_t i = 0; i < records_.size(); ++i)
        if (!records_[i].Hidden() && (!keep_ || keep_(records_[i])))
            rows_.push_back(static_cast<int>(i));
}

void EntryModel::Sort(SortOrder order) {
    // Each record's key once, side by side with its place: the sort moves 24 bytes per
    // step and reads a record only when two names share their first 16 bytes. The place
    // decides between equal keys, which keeps the sort stable.
    struct Item {
        uint64_t value;
        uint64_t more;  // the name's next 8 bytes
        uint32_t at;
    };
    const size_t n = records_.size();
    const bool byName = order == SortOrder::Name;
    std::vector<Item> items(n);
    // The names lie wherever their listing put them, which after another sort is nowhere
    // near the record's neighbours: each is fetched a few records ahead of its turn.
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < n; ++i) {
        // Only name keys read bytes outside the record, so the other orders skip the fetch; the
        // bound keeps the look-ahead inside the store.
        if (byName && i + kAhead < n) {
            const EntryRecord& ahead = records_[i + kAhead];
            __builtin_prefetch(ahead.bytes + ahead.nameStart);
        }
        items[i] = {SortValue(order, records_[i]), byName ? NameBytes(records_[i], 8) : 0,
                    static_cast<uint32_t>(i)};
    }
    std::sort(items.begin(), items.end(), [this, byName](const Item& a, const Item& b) {
        // "chapter-one-part-1" and "chapter-one-part-2" agree in both keys, which cover
        // "chapter-one-part", so CompareNameTail decides from byte 16.
        if (a.value != b.value) return a.value < b.value;
        if (a.more != b.more) return a.more < b.more;
        if (byName)
            if (const int c = CompareNameTail(records_[a.at], records_[b.at], 16); c != 0)
                return c < 0;
        return a.at < b.at;
    });
    std::vector<uint32_t> from(n);
    // from[i] is the present index of the record that belongs at i.
    for (size_t i = 0; i < n; ++i) from[i] = items[i].at;
    items = {};
    // Rows move, columns stay: the column titles need not look at the change.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each record moves once, cycle by cycle.
    std::vector<bool> placed(n, false);
    // With from = {2, 0, 1}, record 0 is held, record 2 moves to 0 and record 1 to 2, and the held
    // one fills place 1. The held copy is needed because the first move overwrites its source;
    // records already in place are skipped.
    for (size_t start = 0; start < n; ++start) {
        if (placed[start] || from[start] == start) continue;
        const EntryRecord held = records_[start];
        size_t at = start;
        while (from[at] != start) {
            records_[at] = records_[from[at]];
            placed[at] = true;
            at = from[at];
        }
        records_[at] = held;
        placed[at] = true;
    }
    // The old indices now point at other records, so they are rebuilt before layoutChanged lets
    // views read the rows again.
    RebuildRows();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace members
