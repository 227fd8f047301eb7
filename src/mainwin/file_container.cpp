#include "mainwin/file_container.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "desktop/display_text.h"
#include "mainwin/columns.h"
#include "mainwin/comparators.h"

namespace mainwin {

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
        return desktop::VisibleText(
            util::NameLetters(RecordAtRow(index.row()).Text(column), codePage_));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (ColumnRightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant EntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    const auto column = static_cast<Column>(section);
    if (role == Qt::DisplayRole) return QString::fromLatin1(ColumnTitle(column));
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
    if (onDragStart) onDragStart();
    return nullptr;
}

void EntryModel::SetRowFilter(RowFilter keep, bool narrowing) {
    beginResetModel();
    const bool narrow = narrowing && keep_ && keep;
    keep_ = std::move(keep);
    if (narrow) {
        size_t kept = 0;
        for (int index : rows_)
            if (keep_(records_[static_cast<size_t>(index)])) rows_[kept++] = index;
        rows_.resize(kept);
    } else {
        RebuildRows();
    }
    endResetModel();
}

void EntryModel::RemoveAll() {
    beginResetModel();
    records_.clear();
    rows_.clear();
    keep_ = nullptr;
    endResetModel();
}

void EntryModel::Append(std::vector<EntryRecord> records) {
    int shown = 0;
    for (auto& r : records) {
        r.id = nextId_++;
        if (!r.filtered && (!keep_ || keep_(r))) ++shown;
    }
    const int first = static_cast<int>(rows_.size());
    if (shown > 0) beginInsertRows({}, first, first + shown - 1);
    for (auto& r : records) {
        if (!r.filtered && (!keep_ || keep_(r))) rows_.push_back(static_cast<int>(records_.size()));
        records_.push_back(std::move(r));
    }
    if (shown > 0) endInsertRows();
}

void EntryModel::SetCodePage(util::CodePage page) {
    if (page == codePage_) return;
    codePage_ = page;
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1),
                         {Qt::DisplayRole, Qt::AccessibleTextRole});
}

int EntryModel::RowOfRecord(size_t index) const {
    // rows_ holds the shown records' indices in ascending order.
    auto it = std::lower_bound(rows_.begin(), rows_.end(), static_cast<int>(index));
    if (it == rows_.end() || *it != static_cast<int>(index)) return -1;
    return static_cast<int>(it - rows_.begin());
}

void EntryModel::RebuildRows() {
    rows_.clear();
    for (size_t i = 0; i < records_.size(); ++i)
        if (!records_[i].filtered && (!keep_ || keep_(records_[i])))
            rows_.push_back(static_cast<int>(i));
}

template <typename Less>
std::vector<size_t> EntryModel::Reorder(Less less) {
    // The order is found on indices, then each record moves once: sorting the records
    // themselves would move every one of their texts about log n times.
    std::vector<size_t> order(records_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), less);
    emit layoutAboutToBeChanged();
    // Applies the permutation in place, cycle by cycle.
    std::vector<bool> placed(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == start) continue;
        EntryRecord held = std::move(records_[start]);
        size_t at = start;
        while (order[at] != start) {
            records_[at] = std::move(records_[order[at]]);
            placed[at] = true;
            at = order[at];
        }
        records_[at] = std::move(held);
        placed[at] = true;
    }
    RebuildRows();
    emit layoutChanged();
    return order;
}

FileContainer::FileContainer(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Archive members");
    model_ = new EntryModel(this);
    selection_ = new QItemSelectionModel(model_, this);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setChildrenCollapsible(false);
    nameView_ = new QTableView(splitter_);
    detailView_ = new QTableView(splitter_);
    nameView_->setAccessibleName("Member names");
    detailView_->setAccessibleName("Member details");
    for (QTableView* v : {nameView_, detailView_}) {
        v->setModel(model_);
        v->setSelectionModel(selection_);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::ExtendedSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setShowGrid(false);
        v->verticalHeader()->hide();
        v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 4);
        v->setWordWrap(false);
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        v->setAcceptDrops(true);
        v->viewport()->setAcceptDrops(true);
        v->viewport()->installEventFilter(this);
        v->installEventFilter(this);
        connect(v, &QWidget::customContextMenuRequested, this, [this, v](const QPoint& pos) {
            if (onContextMenu) onContextMenu(v->viewport()->mapToGlobal(pos));
        });
        connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
            if (onEnter) onEnter();
        });
    }
    nameView_->horizontalHeader()->setStretchLastSection(true);
    nameView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both panes keep a horizontal bar so their rows stay level at the bottom.
    nameView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    detailView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int c = 1; c < kColumnCount; ++c) nameView_->setColumnHidden(c, true);
    detailView_->setColumnHidden(0, true);
    detailView_->horizontalHeader()->setStretchLastSection(true);
    connect(detailView_->verticalScrollBar(), &QScrollBar::valueChanged,
            nameView_->verticalScrollBar(), &QScrollBar::setValue);
    connect(nameView_->verticalScrollBar(), &QScrollBar::valueChanged,
            detailView_->verticalScrollBar(), &QScrollBar::setValue);
    // A wider window widens the details, not the Name pane.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
    setAcceptDrops(true);
}

void FileContainer::SetSplitPosition(int x) {
    splitPosition_ = x;
    placedSplit_ = isVisible();
    splitter_->setSizes({x, std::max(1, width() - x)});
}

void FileContainer::showEvent(QShowEvent* event) {
    // The splitter lays its panes out only once shown; the bar goes to its place then.
    if (!placedSplit_) {
        placedSplit_ = true;
        splitter_->setSizes({splitPosition_, std::max(1, width() - splitPosition_)});
    }
    QWidget::showEvent(event);
}

void FileContainer::SetColumnHidden(int column, bool hidden) {
    hidden_[column] = hidden;
    if (column == static_cast<int>(Column::Name))
        nameView_->setColumnHidden(column, hidden);
    else
        detailView_->setColumnHidden(column, hidden);
}

QStringList FileContainer::VisibleColumnTitles() const {
    QStringList titles;
    for (int c = 0; c < kColumnCount; ++c)
        if (!hidden_[c]) titles << QString::fromLatin1(ColumnTitle(static_cast<Column>(c)));
    return titles;
}

std::vector<int> FileContainer::SelectedRows() const {
    // QItemSelectionModel::selectedRows() tests every row against every range, which grows
    // with rows times ranges. The window selects whole rows, so a range over all columns
    // selects its rows; a row met only by narrower ranges is left to the model to decide.
    const int rowCount = model_->rowCount();
    const int lastColumn = model_->columnCount() - 1;
    std::vector<char> marked(static_cast<size_t>(rowCount), 0);
    std::vector<int> partial;
    for (const QItemSelectionRange& range : selection_->selection()) {
        if (!range.isValid() || range.parent().isValid()) continue;
        const bool whole = range.left() == 0 && range.right() == lastColumn;
        const int bottom = std::min(range.bottom(), rowCount - 1);
        for (int row = std::max(range.top(), 0); row <= bottom; ++row) {
            if (whole)
                marked[static_cast<size_t>(row)] = 1;
            else
                partial.push_back(row);
        }
    }
    for (int row : partial)
        if (!marked[static_cast<size_t>(row)] && selection_->isRowSelected(row, {}))
            marked[static_cast<size_t>(row)] = 1;
    std::vector<int> rows;
    for (int row = 0; row < rowCount; ++row)
        if (marked[static_cast<size_t>(row)]) rows.push_back(row);
    return rows;
}

void FileContainer::SelectRow(int row, bool select) {
    QModelIndex index = model_->index(row, 0);
    selection_->select(index,
                       (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                           QItemSelectionModel::Rows);
}

void FileContainer::SelectRows(const std::vector<int>& rows) {
    // One selection of contiguous ranges, given to the model at once: selecting row by row
    // merges each row into the selection so far, which grows with the square of the rows.
    QItemSelection ranges;
    const int lastColumn = model_->columnCount() - 1;
    for (size_t i = 0; i < rows.size();) {
        size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
        ranges.append(QItemSelectionRange(model_->index(rows[i], 0),
                                          model_->index(rows[end - 1], lastColumn)));
        i = end;
    }
    // Cleared first: a change from a large selection to another is compared range by range.
    selection_->clearSelection();
    if (!ranges.isEmpty()) selection_->select(ranges, QItemSelectionModel::Select);
}

void FileContainer::Sort(int (*compare)(const EntryRecord&, const EntryRecord&)) {
    // Which records are selected, by their place in the item order.
    std::vector<char> selected(model_->Records().size(), 0);
    for (int row : SelectedRows()) selected[model_->RecordIndexAtRow(row)] = 1;
    selection_->clearSelection();
    const EntryModel::Store& records = model_->Records();
    std::vector<size_t> order;
    if (const SortKey key = SortKeyOf(compare)) {
        // Each record's key once, kept side by side: no key is made twice per comparison.
        std::vector<std::string> keys;
        keys.reserve(records.size());
        for (const EntryRecord& r : records) keys.push_back(key(r));
        order = model_->Reorder([&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    } else {
        std::vector<const EntryRecord*> at;
        at.reserve(records.size());
        for (const EntryRecord& r : records) at.push_back(&r);
        order = model_->Reorder(
            [&at, compare](size_t a, size_t b) { return compare(*at[a], *at[b]) < 0; });
    }
    std::vector<int> rows;
    for (int row = 0; row < model_->rowCount(); ++row)
        if (selected[order[model_->RecordIndexAtRow(row)]]) rows.push_back(row);
    SelectRows(rows);
}

bool FileContainer::HandleDragEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            DragAnswer answer = onDragOver ? onDragOver(e->mimeData()) : DragAnswer::NoDrop;
            if (answer == DragAnswer::Drop) {
                e->acceptProposedAction();
            } else {
                e->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            e->acceptProposedAction();
            if (onDrop) onDrop(e->mimeData());
            return true;
        }
        default:
            return false;
    }
}

bool FileContainer::eventFilter(QObject* watched, QEvent* event) {
    if (HandleDragEvent(event)) return true;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(event);
            if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onEnter) {
                onEnter();
                return true;
            }
            if (e->key() == Qt::Key_F10 && (e->modifiers() & Qt::ShiftModifier) && onContextMenu) {
                onContextMenu(mapToGlobal(rect().center()));
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace mainwin
