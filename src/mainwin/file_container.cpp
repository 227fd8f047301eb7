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

#include "members/column_titles.h"

namespace mainwin {

FileContainer::FileContainer(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Archive members"));
    model_ = new members::EntryModel(this);
    selection_ = new members::RecordSelection(model_, this);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setChildrenCollapsible(false);
    nameView_ = new QTableView(splitter_);
    detailView_ = new QTableView(splitter_);
    nameView_->setAccessibleName(tr("Member names"));
    detailView_->setAccessibleName(tr("Member details"));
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
        if (!hidden_[c]) titles << members::ShownColumnTitle(static_cast<Column>(c));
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

void FileContainer::Sort(members::SortOrder order) {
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
