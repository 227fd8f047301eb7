// The details-view container: a model over the records and two views (the Name pane and
// the other columns) sharing model, selection and vertical scrolling, split at 150 px.
#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "members/entry_model.h"
#include "members/record_selection.h"
#include "unzip/entry_record.h"

class QTableView;
class QSplitter;
class QMimeData;

namespace mainwin {

using unzip::Column;
using unzip::EntryRecord;
using unzip::kColumnCount;

enum class DragAnswer { Drop, NoDrop, NeverDrop };

class FileContainer : public QWidget {
    Q_OBJECT
  public:
    explicit FileContainer(QWidget* parent = nullptr);

    members::EntryModel* Model() const { return model_; }
    // The views' selection model; its own functions answer for the whole selection.
    members::RecordSelection* Selection() const { return selection_; }
    QTableView* NameView() const { return nameView_; }
    QTableView* DetailView() const { return detailView_; }

    void SetColumnHidden(int column, bool hidden);
    // Titles of the shown columns, left to right (what a user reads).
    QStringList VisibleColumnTitles() const;

    // The rows selected in every column, in ascending order, in one pass over the rows.
    std::vector<int> SelectedRows() const;
    void SelectRow(int row, bool select);
    // Selects exactly these rows (ascending).
    void SelectRows(const std::vector<int>& rows);
    void Sort(members::SortOrder order);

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
    members::EntryModel* model_;
    members::RecordSelection* selection_;
    QSplitter* splitter_;
    QTableView* nameView_;
    QTableView* detailView_;
    bool hidden_[kColumnCount] = {};
    int splitPosition_ = 150;
    bool placedSplit_ = false;
};

}  // namespace mainwin
