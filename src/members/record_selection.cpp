/*
 * Keeps a table's selection in two layers: marks that belong to records, and a current part of row
 * blocks stored with the command that merges them. select() turns ranges into blocks, folds the
 * previous current part into the marks unless the command has Current, and then Refresh() writes
 * the rows near the visible ones into the base class. Queries merge both layers through Masks(),
 * or read the marks alone while the current part is empty. Scrolling, resizing and a new current
 * row go to RefreshIfMoved(), which rebuilds the base copy once it no longer covers what is
 * needed. Blocks hold row numbers, so they must be committed before rows move.
 */
#include "members/record_selection.h"

#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>

#include "members/entry_model.h"

namespace members {

namespace {

// Rows kept in the copy beyond the visible ones, at least, on either side.
constexpr int kMinMargin = 64;

static_assert(unzip::kColumnCount <= 16, "a row's selected columns are bits of a uint16_t");

}  // namespace

RecordSelection::RecordSelection(EntryModel* model, QObject* parent)
    : QItemSelectionModel(model, parent), model_(model) {
    // The marks move with the records; only the current part is held as rows.
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { LayoutAboutToChange(); });
    // Refreshes without the coverage test: after a sort the same row numbers can hold other
    // records, so a copy that still covers the visible rows may be wrong.
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { Refresh(true); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { RefreshIfMoved(); });
    // The other methods test model_ for null before they use the model, so a selection that
    // outlives its model answers as empty.
    connect(model, &QObject::destroyed, this, [this] { model_ = nullptr; });
    // The current row can jump far from the visible rows, by code or by keyboard, and the copy has
    // to hold it as well.
    connect(this, &QItemSelectionModel::currentRowChanged, this, [this] { RefreshIfMoved(); });
}

void RecordSelection::Watch(QTableView* view) {
    views_.emplace_back(view);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, view] {
        // The views follow each other's scrolling: the other one may not have moved yet.
        reference_ = view;
        RefreshIfMoved();
    });
    // Size and show events arrive at the viewport, not at the table view itself, so the filter
    // sits there; eventFilter() finds the view again by comparing viewports.
    view->viewport()->installEventFilter(this);
    RefreshIfMoved();
}

bool RecordSelection::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        for (const QPointer<QTableView>& view : views_)
            if (view && view->viewport() == watched) reference_ = view;
        RefreshIfMoved();
    }
    // The base filter returns false, so the viewport still handles the event itself.
    return QItemSelectionModel::eventFilter(watched, event);
}

// The lowest columnCount() bits set: 5 columns give (1 << 5) - 1 = 31. A row counts as whole when
// its mask equals this value.
RecordSelection::Mask RecordSelection::AllColumns() const {
    return static_cast<Mask>((1u << model_->columnCount()) - 1);
}

// Clips each range to the model's present rows and columns, and drops those that are invalid,
// belong to another model or lie under a parent. Rows and Columns in the command widen a range
// here, so the later steps need not look at those flags.
std::vector<RecordSelection::Block> RecordSelection::BlocksOf(
    const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) const {
    std::vector<Block> blocks;
    if (model_ == nullptr) return blocks;
    const int rows = model_->rowCount();
    const int columns = model_->columnCount();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.model() != model_ || range.parent().isValid()) continue;
        int top = std::max(range.top(), 0), bottom = std::min(range.bottom(), rows - 1);
        int left = std::max(range.left(), 0), right = std::min(range.right(), columns - 1);
        if (command & QItemSelectionModel::Rows) left = 0, right = columns - 1;
        if (command & QItemSelectionModel::Columns) top = 0, bottom = rows - 1;
        if (top > bottom || left > right) continue;
        // Bits left to right, both included: left 1 and right 3 give 15 & ~1 = 14, which is
        // columns 1, 2 and 3.
        const auto mask = static_cast<Mask>(((1u << (right + 1)) - 1) & ~((1u << left) - 1));
        blocks.push_back({top, bottom, mask});
    }
    return blocks;
}

// The row's columns from the marks alone, without the current part. The whole-row mark is tested
// first, and an empty partial_ saves the lookup of the record.
RecordSelection::Mask RecordSelection::MarkedMask(int row) const {
    if (model_->RowMarked(row)) return AllColumns();
    if (partial_.empty()) return 0;
    const auto it = partial_.find(model_->RecordAtRow(row).id);
    return it == partial_.end() ? Mask{0} : it->second;
}

// Keeps each row in one of three states: marked whole in the model, listed in partial_ with some
// of its columns, or in neither. marked_ moves only when the whole mark really changes, so setting
// the same mask twice does not count a row twice. Taking one column from a whole row clears its
// mark, lowers marked_ and adds a partial_ entry.
void RecordSelection::SetMarked(int row, Mask mask) {
    const bool whole = mask == AllColumns();
    const bool was = model_->RowMarked(row);
    if (whole != was) {
        model_->MarkRow(row, whole);
        whole ? ++marked_ : --marked_;
    }
    // With no partial rows stored and none to add there is nothing to write or erase, so plain row
    // selection never touches the map.
    if (!partial_.empty() || (mask != 0 && !whole)) {
        const uint32_t id = model_->RecordAtRow(row).id;
        if (mask != 0 && !whole)
            partial_[id] = mask;
        else
            partial_.erase(id);
    }
}

namespace {

// What merging `with` into a row's selected columns makes of them, as
// QItemSelection::merge does: Deselect wins over Toggle, which wins over Select.
inline uint16_t Merged(uint16_t mask, uint16_t with, QItemSelectionModel::SelectionFlags command) {
    // For mask 0110 and with 0011, Deselect gives 0100, Toggle gives 0101 and Select gives 0111. A
    // command with none of the three leaves the mask alone.
    if (command & QItemSelectionModel::Deselect) return static_cast<uint16_t>(mask & ~with);
    if (command & QItemSelectionModel::Toggle) return static_cast<uint16_t>(mask ^ with);
    if (command & QItemSelectionModel::Select) return static_cast<uint16_t>(mask | with);
    return mask;
}

}  // namespace

void RecordSelection::Apply(const std::vector<Block>& blocks,
                            QItemSelectionModel::SelectionFlags command) {
    if (blocks.empty() || model_ == nullptr) return;
    if (blocks.size() == 1 || !(command & QItemSelectionModel::Toggle)) {
        // Selecting or deselecting a cell twice is the same as once.
        for (const Block& b : blocks)
            for (int row = b.top; row <= b.bottom; ++row)
                SetMarked(row, Merged(MarkedMask(row), b.columns, command));
        return;
    }
    // A toggle flips each cell once, however many of the ranges hold it.
    int first = blocks.front().top, last = blocks.front().bottom;
    for (const Block& b : blocks) first = std::min(first, b.top), last = std::max(last, b.bottom);
    // One entry for each row from the lowest to the highest block. Blocks at rows 2 to 3 and 7 to
    // 7 make six entries; rows 4 to 6 stay 0 and are skipped below. Two blocks that share a cell
    // set the same bit, where toggling block by block would flip the cell back.
    std::vector<Mask> with(static_cast<size_t>(last - first + 1), 0);
    for (const Block& b : blocks)
        for (int row = b.top; row <= b.bottom; ++row)
            with[static_cast<size_t>(row - first)] |= b.columns;
    for (int row = first; row <= last; ++row)
        if (const Mask w = with[static_cast<size_t>(row - first)]; w != 0)
            SetMarked(row, Merged(MarkedMask(row), w, command));
}

// Entry i of the result belongs to row first + i. The marks are read first and the current part is
// merged over them without being stored, so a drag can shrink again and uncover what was marked
// before. Callers pass rows that exist in the model; an empty span gives an empty vector.
std::vector<RecordSelection::Mask> RecordSelection::Masks(int first, int last) const {
    std::vector<Mask> masks;
    if (model_ == nullptr || first > last) return masks;
    masks.resize(static_cast<size_t>(last - first + 1));
    const Mask all = AllColumns();
    if (partial_.empty()) {
        for (int row = first; row <= last; ++row)
            masks[static_cast<size_t>(row - first)] = model_->RowMarked(row) ? all : 0;
    } else {
        for (int row = first; row <= last; ++row)
            masks[static_cast<size_t>(row - first)] = MarkedMask(row);
    }
    if (current_.empty()) return masks;
    if (current_.size() == 1) {
        // One range, as a click, Shift or Ctrl+A leaves it.
        const Block& b = current_.front();
        // Clipped to the rows asked for: a block of rows 0 to 9999 costs only the 40 steps of a
        // 40-row request.
        for (int row = std::max(b.top, first); row <= std::min(b.bottom, last); ++row) {
            Mask& m = masks[static_cast<size_t>(row - first)];
            m = Merged(m, b.columns, currentCommand_);
        }
        return masks;
    }
    // The current part as QItemSelectionModel merges it: once per cell.
    std::vector<Mask> with(masks.size(), 0);
    bool any = false;
    for (const Block& b : current_) {
        const int top = std::max(b.top, first), bottom = std::min(b.bottom, last);
        for (int row = top; row <= bottom; ++row)
            with[static_cast<size_t>(row - first)] |= b.columns;
        any = any || top <= bottom;
    }
    if (any)
        for (size_t i = 0; i < masks.size(); ++i)
            if (with[i] != 0) masks[i] = Merged(masks[i], with[i], currentCommand_);
    return masks;
}

// Neighbouring whole rows become one range, while a partly selected row gets a range for each run
// of columns. Selecting everything therefore gives a single range, and scattered cells give many.
QItemSelection RecordSelection::Ranges(int first, int last) const {
    QItemSelection ranges;
    if (model_ == nullptr || first > last) return ranges;
    const std::vector<Mask> masks = Masks(first, last);
    const Mask all = AllColumns();
    const int lastColumn = model_->columnCount() - 1;
    int wholeFrom = -1;  // the first row of a run of whole rows
    // `row` is the first row after the run: a run from 3 that ends at row 6 gives the range 3 to
    // 5. Does nothing when no run is open.
    auto endRun = [&](int row) {
        if (wholeFrom < 0) return;
        ranges.append(
            QItemSelectionRange(model_->index(wholeFrom, 0), model_->index(row - 1, lastColumn)));
        wholeFrom = -1;
    };
    for (int row = first; row <= last; ++row) {
        const Mask m = masks[static_cast<size_t>(row - first)];
        if (m == all) {
            if (wholeFrom < 0) wholeFrom = row;
            continue;
        }
        endRun(row);
        // Mask 1011 in four columns gives two ranges, columns 0 to 1 and column 3.
        for (int c = 0; c <= lastColumn;) {
            if (!(m & (1u << c))) {
                ++c;
                continue;
            }
            int end = c;
            while (end + 1 <= lastColumn && (m & (1u << (end + 1)))) ++end;
            ranges.append(QItemSelectionRange(model_->index(row, c), model_->index(row, end)));
            c = end + 1;
        }
    }
    // A run that reaches the last row has no following row to close it.
    endRun(last + 1);
    return ranges;
}

void RecordSelection::ClearMarks() {
    // The pass over the model is skipped when no row is marked, as partial rows are not marked
    // there.
    if (model_ != nullptr && marked_ > 0) model_->ClearMarks();
    marked_ = 0;
    partial_.clear();
}

// An invalid index yields no block, but the command still takes effect: with Clear it empties the
// selection.
void RecordSelection::select(const QModelIndex& index,
                             QItemSelectionModel::SelectionFlags command) {
    select(QItemSelection(index, index), command);
}

void RecordSelection::select(const QItemSelection& selection,
                             QItemSelectionModel::SelectionFlags command) {
    // The steps of QItemSelectionModel::select, on the marks.
    if (command == QItemSelectionModel::NoUpdate || model_ == nullptr) return;
    std::vector<Block> blocks = BlocksOf(selection, command);
    if (command & QItemSelectionModel::Clear) {
        ClearMarks();
        current_.clear();
    }
    // Must come before current_ and currentCommand_ are replaced, because the old blocks have to
    // be merged with the command they came with. With Current they are left uncommitted, and the
    // new blocks take their place.
    if (!(command & QItemSelectionModel::Current)) Commit();
    if (command & (QItemSelectionModel::Toggle | QItemSelectionModel::Select |
                   QItemSelectionModel::Deselect)) {
        current_ = std::move(blocks);
        currentCommand_ = command;
    }
    Refresh(false);
    emit Changed();
}

void RecordSelection::Commit() {
    Apply(current_, currentCommand_);
    current_.clear();
}

void RecordSelection::clearSelection() {
    select(QItemSelection(), QItemSelectionModel::Clear);
}

void RecordSelection::clear() {
    clearSelection();
    clearCurrentIndex();
}

void RecordSelection::reset() {
    // A new listing or another filter: QItemSelectionModel drops all, quietly.
    const bool had = marked_ > 0 || !partial_.empty() || !current_.empty();
    ClearMarks();
    current_.clear();
    {
        const QSignalBlocker quiet(this);
        QItemSelectionModel::select(QItemSelection(), QItemSelectionModel::Clear);
        clearCurrentIndex();
        // An empty span, 0 to -1, makes the next RefreshIfMoved() rebuild the copy as soon as the
        // model has a row.
        copyFirst_ = 0;
        copyLast_ = -1;
        copyCurrent_ = -1;
    }
    // Sent outside the blocker's scope, as the blocker would hold back this signal too.
    if (had) emit Changed();
}

bool RecordSelection::hasSelection() const {
    // Without a current part the counts decide. With one, the rows must be merged, since a
    // Deselect or Toggle there can leave nothing of the marks.
    if (current_.empty()) return marked_ > 0 || !partial_.empty();
    if (model_ == nullptr) return false;
    const std::vector<Mask> masks = Masks(0, model_->rowCount() - 1);
    return std::any_of(masks.begin(), masks.end(), [](Mask m) { return m != 0; });
}

bool RecordSelection::isSelected(const QModelIndex& index) const {
    if (model_ == nullptr || !index.isValid() || index.model() != model_ ||
        index.parent().isValid())
        return false;
    return (Masks(index.row(), index.row()).front() & (1u << index.column())) != 0;
}

bool RecordSelection::isRowSelected(int row, const QModelIndex& parent) const {
    if (model_ == nullptr || parent.isValid() || row < 0 || row >= model_->rowCount()) return false;
    return Masks(row, row).front() == AllColumns();
}

QModelIndexList RecordSelection::selectedRows(int column) const {
    QModelIndexList indexes;
    for (int row : SelectedRows()) indexes.append(model_->index(row, column));
    return indexes;
}

QModelIndexList RecordSelection::selectedIndexes() const {
    QModelIndexList indexes;
    if (model_ == nullptr) return indexes;
    const std::vector<Mask> masks = Masks(0, model_->rowCount() - 1);
    for (size_t row = 0; row < masks.size(); ++row)
        for (int c = 0; c < model_->columnCount(); ++c)
            if (masks[row] & (1u << c)) indexes.append(model_->index(static_cast<int>(row), c));
    return indexes;
}

QItemSelection RecordSelection::selection() const {
    return model_ == nullptr ? QItemSelection() : Ranges(0, model_->rowCount() - 1);
}

std::vector<int> RecordSelection::SelectedRows() const {
    std::vector<int> rows;
    if (model_ == nullptr) return rows;
    const int count = model_->rowCount();
    if (current_.empty()) {
        // Only the marks: one look at each shown record.
        if (marked_ == 0) return rows;
        rows.reserve(marked_);
        for (int row = 0; row < count; ++row)
            if (model_->RowMarked(row)) rows.push_back(row);
        return rows;
    }
    const std::vector<Mask> masks = Masks(0, count - 1);
    const Mask all = AllColumns();
    for (int row = 0; row < count; ++row)
        if (masks[static_cast<size_t>(row)] == all) rows.push_back(row);
    return rows;
}

// Counts only the span of the current part again. With 10 marked rows, 2 of them in a span of 5
// rows that ends up all whole, the count goes 10 - 2 + 5 = 13. Rows in gaps between blocks are
// taken off and added back unchanged.
size_t RecordSelection::SelectedCount() const {
    if (current_.empty() || model_ == nullptr) return marked_;
    // The marks outside the current part's rows count as they are.
    int first = current_.front().top, last = current_.front().bottom;
    for (const Block& b : current_) first = std::min(first, b.top), last = std::max(last, b.bottom);
    size_t count = marked_;
    const Mask all = AllColumns();
    for (int row = first; row <= last; ++row)
        if (model_->RowMarked(row)) --count;
    for (Mask m : Masks(first, last))
        if (m == all) ++count;
    return count;
}

void RecordSelection::SelectRows(const std::vector<int>& rows) {
    if (model_ == nullptr) return;
    ClearMarks();
    current_.clear();
    const int count = model_->rowCount();
    // Rows out of range are ignored, and the RowMarked() test keeps a repeated row from raising
    // marked_ twice.
    for (int row : rows)
        if (row >= 0 && row < count && !model_->RowMarked(row)) {
            model_->MarkRow(row, true);
            ++marked_;
        }
    Refresh(false);
    emit Changed();
}

std::vector<size_t> RecordSelection::SelectedRecords() const {
    std::vector<size_t> indexes;
    for (int row : SelectedRows()) indexes.push_back(model_->RecordIndexAtRow(row));
    return indexes;
}

void RecordSelection::SelectRecords(const std::vector<size_t>& indexes) {
    if (model_ == nullptr) return;
    // Rows and `indexes` both ascend in the records' order: one walk over the two.
    std::vector<int> rows;
    rows.reserve(indexes.size());
    const int count = model_->rowCount();
    auto it = indexes.begin();
    // With indexes 2, 5, 9 and rows showing records 0, 2, 7, 9, rows 1 and 3 are picked. Record 5
    // has no row and is passed over.
    for (int row = 0; row < count && it != indexes.end(); ++row) {
        const size_t at = model_->RecordIndexAtRow(row);
        while (it != indexes.end() && *it < at) ++it;
        if (it != indexes.end() && *it == at) rows.push_back(row);
    }
    SelectRows(rows);
}

void RecordSelection::LayoutAboutToChange() {
    // The rows are about to move: the current part becomes marks, which move with them,
    // and the copy empties without telling the views, which repaint after the move anyway.
    Commit();
    const QSignalBlocker quiet(this);
    QItemSelectionModel::select(QItemSelection(), QItemSelectionModel::Clear);
}

bool RecordSelection::Visible(int& first, int& last) const {
    // The view that moved last, else the first one.
    const QTableView* view = reference_;
    for (auto it = views_.begin(); view == nullptr && it != views_.end(); ++it) view = *it;
    if (view == nullptr) {
        first = 0;
        last = kMinMargin;
        return false;
    }
    // rowAt() gives -1 where there is no row, which becomes 0 here and sends `last` to the
    // fallback below. `last` may then lie past the final row, so callers limit it to the row
    // count.
    first = std::max(view->rowAt(0), 0);
    last = view->rowAt(view->viewport()->height() - 1);
    // Rows end above the bottom, or the view is not laid out yet.
    if (last < first) last = first + kMinMargin;
    return true;
}

void RecordSelection::Span(int& first, int& last) const {
    Visible(first, last);
    // One visible page on each side, but at least kMinMargin rows. Visible rows 100 to 139 are 40
    // rows, so the margin is 64 and the span is 36 to 203, if the model has that many rows.
    const int margin = std::max(last - first + 1, kMinMargin);
    first = std::max(first - margin, 0);
    last = std::min(last + margin, (model_ == nullptr ? 0 : model_->rowCount()) - 1);
}

void RecordSelection::Refresh(bool quiet) {
    if (model_ == nullptr) return;
    int first = 0, last = -1;
    Span(first, last);
    QItemSelection copy = Ranges(first, last);
    const QModelIndex current = currentIndex();
    const int currentRow = current.isValid() ? current.row() : -1;
    // The current row gets its own ranges when it lies outside the span, so the base class answers
    // for it too.
    if (currentRow >= 0 && (currentRow < first || currentRow > last))
        copy.append(Ranges(currentRow, currentRow));
    // Recorded before the base select(), whose signal can run other code that compares against
    // these bounds.
    copyFirst_ = first;
    copyLast_ = last;
    copyCurrent_ = currentRow;
    if (!quiet) {
        QItemSelectionModel::select(copy, QItemSelectionModel::ClearAndSelect);
        return;
    }
    {
        const QSignalBlocker blocker(this);
        QItemSelectionModel::select(copy, QItemSelectionModel::ClearAndSelect);
    }
    // With the signals blocked the views do not learn of the new copy, so they are asked to
    // repaint here.
    for (const QPointer<QTableView>& view : views_)
        if (view) view->viewport()->update();
}

void RecordSelection::RefreshIfMoved() {
    // The copy stands while it still covers the visible rows and the current one: rows
    // outside it that are shown (new ones at the end) can only be unselected.
    if (model_ == nullptr) return;
    int first = 0, last = -1;
    Visible(first, last);
    const QModelIndex current = currentIndex();
    const int currentRow = current.isValid() ? current.row() : -1;
    const int count = model_ == nullptr ? 0 : model_->rowCount();
    // The margin lets small scrolls pass without a rebuild: a copy of rows 36 to 203 still serves
    // visible rows 164 to 203, while 165 to 204 calls for a new one.
    const bool covered = first >= copyFirst_ && std::min(last, count - 1) <= copyLast_;
    const bool currentCovered =
        currentRow == copyCurrent_ || (currentRow >= copyFirst_ && currentRow <= copyLast_);
    if (!(covered && currentCovered)) Refresh(true);
}

}  // namespace members
