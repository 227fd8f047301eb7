#include "mainwin/file_container.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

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
    dragBegun_ = true;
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
    bytes_.clear();
    endResetModel();
}

void EntryModel::Append(unzip::RecordBatch batch) {
    if (batch.bytes && (bytes_.empty() || bytes_.back() != batch.bytes))
        bytes_.push_back(std::move(batch.bytes));
    int shown = 0;
    for (auto& r : batch.records) {
        r.id = nextId_++;
        r.flags &= static_cast<uint8_t>(~EntryRecord::kSelected);
        if (!r.Hidden() && (!keep_ || keep_(r))) ++shown;
    }
    const int first = static_cast<int>(rows_.size());
    if (shown > 0) beginInsertRows({}, first, first + shown - 1);
    for (const auto& r : batch.records) {
        if (!r.Hidden() && (!keep_ || keep_(r))) rows_.push_back(static_cast<int>(records_.size()));
        records_.push_back(r);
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

void EntryModel::MarkRow(int row, bool marked) {
    uint8_t& flags = records_[rows_[row]].flags;
    flags = marked ? static_cast<uint8_t>(flags | EntryRecord::kSelected)
                   : static_cast<uint8_t>(flags & ~EntryRecord::kSelected);
}

void EntryModel::ClearMarks() {
    for (size_t i = 0; i < records_.size(); ++i)
        records_[i].flags &= static_cast<uint8_t>(~EntryRecord::kSelected);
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
        if (byName && i + kAhead < n) {
            const EntryRecord& ahead = records_[i + kAhead];
            __builtin_prefetch(ahead.bytes + ahead.nameStart);
        }
        items[i] = {SortValue(order, records_[i]), byName ? NameBytes(records_[i], 8) : 0,
                    static_cast<uint32_t>(i)};
    }
    std::sort(items.begin(), items.end(), [this, byName](const Item& a, const Item& b) {
        if (a.value != b.value) return a.value < b.value;
        if (a.more != b.more) return a.more < b.more;
        if (byName)
            if (const int c = CompareNameTail(records_[a.at], records_[b.at], 16); c != 0)
                return c < 0;
        return a.at < b.at;
    });
    std::vector<uint32_t> from(n);
    for (size_t i = 0; i < n; ++i) from[i] = items[i].at;
    items = {};
    // Rows move, columns stay: the column titles need not look at the change.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each record moves once, cycle by cycle.
    std::vector<bool> placed(n, false);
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
    RebuildRows();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

FileContainer::FileContainer(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Archive members");
    model_ = new EntryModel(this);
    selection_ = new RecordSelection(model_, this);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setChildrenCollapsible(false);
    nameView_ = new QTableView(splitter_);
    detailView_ = new QTableView(splitter_);
    nameView_->setAccessibleName("Member names");
    detailView_->setAccessibleName("Member details");
    for (QTableView* v : {nameView_, detailView_}) {
        v->setModel(model_);
        v->setSelectionModel(selection_);
        selection_->Watch(v);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::ExtendedSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setShowGrid(false);
        v->verticalHeader()->hide();
        // A highlighted title asks the selection, range by range, whether its whole column is
        // selected, at every repaint; with every second row selected that is half a million
        // ranges per title.
        v->horizontalHeader()->setHighlightSections(false);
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
    return selection_->SelectedRows();
}

void FileContainer::SelectRow(int row, bool select) {
    QModelIndex index = model_->index(row, 0);
    selection_->select(index,
                       (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                           QItemSelectionModel::Rows);
}

void FileContainer::SelectRows(const std::vector<int>& rows) {
    selection_->SelectRows(rows);
}

void FileContainer::Sort(SortOrder order) {
    // The selection's marks move with the records; what is still being extended becomes
    // marks first.
    selection_->Commit();
    model_->Sort(order);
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
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // The view hands the drag over at once (the window's own drag comes once the
            // members are out); the rest of the gesture would select the rows the pointer
            // passes, and the drag would take those.
            if (model_->DragBegun() && watched != nameView_ && watched != detailView_) {
                // A move with no button held: the drag's own loop had the release.
                const bool held = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
                if (event->type() == QEvent::MouseButtonRelease || !held) model_->EndDrag();
                if (event->type() == QEvent::MouseButtonRelease || held) return true;
            }
            break;
        case QEvent::MouseButtonPress:
            model_->EndDrag();
            break;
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
