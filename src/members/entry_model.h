// The member list's model: the records in item order, the rows shown of them, their filter,
// code page and sort, and each cell's text made as it is drawn.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "members/comparators.h"
#include "members/record_store.h"
#include "unzip/entry_record.h"
#include "util/code_pages.h"

class QMimeData;

namespace members {

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

class EntryModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A drag of selected rows: the window extracts the members first and starts the drag
    // itself (onDragStart), so the view's own drag stops here.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    std::function<void()> onDragStart;
    // Whether a view has begun a drag since the last press or release of a mouse button.
    bool DragBegun() const { return dragBegun_; }
    void EndDrag() { dragBegun_ = false; }

    // Shows only the records `keep` accepts (the folder entries stay hidden); an empty
    // filter shows all. With `narrowing` (it accepts no record the last one refused) only
    // the rows shown now are tested. A new listing drops the filter.
    using RowFilter = std::function<bool(const EntryRecord&)>;
    void SetRowFilter(RowFilter keep, bool narrowing = false);
    bool HasRowFilter() const { return static_cast<bool>(keep_); }

    void RemoveAll();
    // The records join after the last one, the batches in their order and in one insertion
    // of rows; the model keeps the bytes they point into.
    void Append(std::vector<unzip::RecordBatch> batches);
    using Store = RecordStore;
    const Store& Records() const { return records_; }
    // The id of the first record listed: the ids follow each other from it in the order
    // the records were listed (the archive's), whatever order a sort gave them since.
    uint32_t FirstId() const { return firstId_; }
    // What the records point into.
    const std::vector<std::shared_ptr<const unzip::RecordBytes>>& Bytes() const { return bytes_; }
    // The record shown in a visible row.
    const EntryRecord& RecordAtRow(int row) const { return records_[rows_[row]]; }
    // The place in Records() of the record shown in a visible row.
    size_t RecordIndexAtRow(int row) const { return static_cast<size_t>(rows_[row]); }
    // The selection's mark on the record a visible row shows (RecordSelection keeps it).
    bool RowMarked(int row) const { return (RecordAtRow(row).flags & EntryRecord::kSelected) != 0; }
    void MarkRow(int row, bool marked);
    // Takes the mark off every record, hidden ones included.
    void ClearMarks();
    // Puts the records in `order` (stable); each record's flags, the selection's mark
    // among them, move with it.
    void Sort(SortOrder order);
    // How names that are not UTF-8 read; a change relabels every row at once.
    void SetCodePage(util::CodePage page);
    util::CodePage CodePage() const { return codePage_; }

  private:
    void RebuildRows();
    Store records_;          // item order, hidden ones included
    std::vector<int> rows_;  // indices of the shown records
    RowFilter keep_;
    mutable bool dragBegun_ = false;
    // What the records point into, one block per listing.
    std::vector<std::shared_ptr<const unzip::RecordBytes>> bytes_;
    uint32_t nextId_ = 1;
    uint32_t firstId_ = 1;
    util::CodePage codePage_ = util::kDefaultCodePage;
};

}  // namespace members
