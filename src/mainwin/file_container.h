// The details-view container: a model over the records and two views (the Name pane and
// the other columns) sharing model, selection and vertical scrolling, split at 150 px.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "mainwin/comparators.h"
#include "mainwin/record_selection.h"
#include "unzip/entry_record.h"
#include "util/code_pages.h"

class QTableView;
class QSplitter;
class QMimeData;

namespace mainwin {

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

// The records in blocks of a fixed number: growing never moves a record (one vector
// would hold up to three times the records' size while it grows), and records that follow
// each other lie together.
class RecordStore {
  public:
    static constexpr size_t kBlock = 1024;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    EntryRecord& operator[](size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    const EntryRecord& operator[](size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
    void push_back(const EntryRecord& r) {
        if (size_ % kBlock == 0) blocks_.push_back(std::make_unique<EntryRecord[]>(kBlock));
        (*this)[size_++] = r;
    }
    void clear() {
        blocks_.clear();
        size_ = 0;
    }

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = EntryRecord;
        using difference_type = std::ptrdiff_t;
        using pointer = const EntryRecord*;
        using reference = const EntryRecord&;
        const_iterator() = default;
        const_iterator(const RecordStore* store, size_t at) : store_(store), at_(at) {}
        reference operator*() const { return (*store_)[at_]; }
        pointer operator->() const { return &(*store_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

      private:
        const RecordStore* store_ = nullptr;
        size_t at_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

  private:
    std::vector<std::unique_ptr<EntryRecord[]>> blocks_;
    size_t size_ = 0;
};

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
    // The records join after the last one; the model keeps the bytes they point into.
    void Append(unzip::RecordBatch batch);
    using Store = RecordStore;
    const Store& Records() const { return records_; }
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
    // The row showing records()[index], -1 when that record is hidden.
    int RowOfRecord(size_t index) const;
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
    util::CodePage codePage_ = util::kDefaultCodePage;
};

enum class DragAnswer { Drop, NoDrop, NeverDrop };

class FileContainer : public QWidget {
    Q_OBJECT
  public:
    explicit FileContainer(QWidget* parent = nullptr);

    EntryModel* Model() const { return model_; }
    // The views' selection model; its own functions answer for the whole selection.
    RecordSelection* Selection() const { return selection_; }
    QTableView* NameView() const { return nameView_; }
    QTableView* DetailView() const { return detailView_; }
    QSplitter* Splitter() const { return splitter_; }

    void SetColumnHidden(int column, bool hidden);
    bool ColumnHidden(int column) const { return hidden_[column]; }
    // Titles of the shown columns, left to right (what a user reads).
    QStringList VisibleColumnTitles() const;

    // The rows selected in every column, in ascending order, in one pass over the rows.
    std::vector<int> SelectedRows() const;
    void SelectRow(int row, bool select);
    // Selects exactly these rows (ascending).
    void SelectRows(const std::vector<int>& rows);
    void Sort(SortOrder order);

    // The notifications that the client answers.
    std::function<DragAnswer(const QMimeData*)> onDragOver;
    std::function<void(const QMimeData*)> onDrop;
    std::function<void()> onEnter;
    std::function<void(const QPoint& globalPos)> onContextMenu;

    // A drag or drop event on either view: the client's answer becomes accept or ignore.
    bool HandleDragEvent(QEvent* event);

    // Where the split bar stands, in pixels from the left edge.
    void SetSplitPosition(int x);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    EntryModel* model_;
    RecordSelection* selection_;
    QSplitter* splitter_;
    QTableView* nameView_;
    QTableView* detailView_;
    bool hidden_[kColumnCount] = {};
    int splitPosition_ = 150;
    bool placedSplit_ = false;
};

}  // namespace mainwin
