// The container's selection, kept as a mark on each record: a sort carries it with the
// records, and reading or replacing it costs one pass over the rows however scattered it
// is. Qt's views still select through QItemSelectionModel's virtual select(); what the
// base class's own ranges hold is only a copy of the selection over the rows near the
// views' visible part, which is all that their painting, mouse handling and accessibility
// ask about, so those stay quick however many ranges the whole selection would take.
#pragma once

#include <QItemSelectionModel>
#include <QPointer>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class QTableView;

namespace members {

class EntryModel;

class RecordSelection : public QItemSelectionModel {
    Q_OBJECT
  public:
    explicit RecordSelection(EntryModel* model, QObject* parent = nullptr);

    // A view of the model: the rows it shows, a page either side, join the copy.
    void Watch(QTableView* view);

    // Every change, from the views or from code, lands here.
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection,
                QItemSelectionModel::SelectionFlags command) override;
    void clear() override;
    void reset() override;

    // The whole selection. The base class's functions of the same names are not virtual:
    // called through a QItemSelectionModel pointer they answer for the rows near the views.
    void clearSelection();
    bool hasSelection() const;
    bool isSelected(const QModelIndex& index) const;
    bool isRowSelected(int row, const QModelIndex& parent = QModelIndex()) const;
    QModelIndexList selectedRows(int column = 0) const;
    QModelIndexList selectedIndexes() const;
    QItemSelection selection() const;

    // The rows selected in every column, ascending, and how many there are.
    std::vector<int> SelectedRows() const;
    size_t SelectedCount() const;
    // Selects exactly these rows (ascending).
    void SelectRows(const std::vector<int>& rows);
    // The places in the model's records of the records whose rows are selected, ascending;
    // and selecting exactly those of such records that are shown now.
    std::vector<size_t> SelectedRecords() const;
    void SelectRecords(const std::vector<size_t>& indexes);
    // Makes final the part that a drag or Shift is still changing (QItemSelectionModel's
    // Current part): a later select() with Current no longer replaces it.
    void Commit();

  signals:
    // The selection may have changed (not only its copy, which also follows scrolling).
    void Changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The selected columns of one row, bit c for column c.
    using Mask = uint16_t;
    // Rows top to bottom, in the columns of `columns`.
    struct Block {
        int top;
        int bottom;
        Mask columns;
    };

    Mask AllColumns() const;
    std::vector<Block> BlocksOf(const QItemSelection& selection,
                                QItemSelectionModel::SelectionFlags command) const;
    Mask MarkedMask(int row) const;
    void SetMarked(int row, Mask mask);
    // Merges `blocks` into the marks as `command` says.
    void Apply(const std::vector<Block>& blocks, QItemSelectionModel::SelectionFlags command);
    // The selected columns of rows first..last, the current part included.
    std::vector<Mask> Masks(int first, int last) const;
    // The selection over rows first..last as ranges of the model.
    QItemSelection Ranges(int first, int last) const;
    void ClearMarks();
    // The rows a view shows (false without a view), and the rows the copy covers.
    bool Visible(int& first, int& last) const;
    void Span(int& first, int& last) const;
    // Sets the copy in the base class. A quiet one is for scrolling: nothing was selected
    // or deselected, so the views only repaint.
    void Refresh(bool quiet);
    void RefreshIfMoved();
    void LayoutAboutToChange();

    EntryModel* model_;
    std::vector<QPointer<QTableView>> views_;
    QPointer<QTableView> reference_;              // the one whose rows the copy follows
    size_t marked_ = 0;                           // rows whose record carries the mark
    std::unordered_map<uint32_t, Mask> partial_;  // by record id: some columns only
    std::vector<Block> current_;
    QItemSelectionModel::SelectionFlags currentCommand_ = QItemSelectionModel::NoUpdate;
    // What the copy covers now.
    int copyFirst_ = 0;
    int copyLast_ = -1;
    int copyCurrent_ = -1;
};

}  // namespace members
