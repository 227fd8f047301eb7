// Selecting members with the mouse and the keyboard in the shown window, as a user does:
// the container's selection holds what the views' gestures chose, also for rows scrolled
// out of sight; a press on a selection drags all of it out; a right click keeps it; and
// screen readers read the selected state of the cells shown.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/drag_out.h"
#include "mainwin/file_container.h"
#include "support/test_support.h"

namespace {

constexpr int kMembers = 300;

std::string MemberName(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "g%03d.txt", i);
    return buf;
}

class ContainerGestures : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        std::vector<std::pair<std::string, std::string>> files;
        for (int i = 0; i < kMembers; ++i)
            files.push_back({MemberName(i), "member " + MemberName(i)});
        ts::MakeZip(tmp / "g.zip", tmp / "src", files);
        List(tmp / "g.zip");
        ASSERT_EQ(Container()->Model()->rowCount(), kMembers);
        Frame()->show();
        ts::ProcessEvents(50);
        // The rows are in member order, and far fewer of them are shown than there are.
        ASSERT_EQ(Container()->Model()->RecordAtRow(7).MemberPath(), MemberName(7));
        ASSERT_GT(LastShownRow(), 8);
        ASSERT_LT(LastShownRow(), kMembers / 2);
    }

  public:
    // The gestures, on the Name pane.
    QTableView* View() const { return Container()->NameView(); }
    int LastShownRow() const { return View()->rowAt(View()->viewport()->height() - 1); }

    QPoint At(int row) const {
        return View()->visualRect(Container()->Model()->index(row, 0)).center();
    }
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* viewport = View()->viewport();
        QMouseEvent e(type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, buttons,
                      modifiers);
        QApplication::sendEvent(viewport, &e);
    }
    void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, At(row), button, button, modifiers);
        Mouse(QEvent::MouseButtonRelease, At(row), button, Qt::NoButton, modifiers);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(View(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(View(), &release);
    }
    void ScrollTo(int row) {
        View()->scrollTo(Container()->Model()->index(row, 0), QAbstractItemView::PositionAtTop);
        ts::ProcessEvents(10);
    }

    std::vector<int> Rows(std::initializer_list<int> rows) const { return rows; }
    std::vector<int> Span(int first, int last) const {
        std::vector<int> rows;
        for (int row = first; row <= last; ++row) rows.push_back(row);
        return rows;
    }

    // What the views themselves read from the selection model for the rows they show
    // agrees with the container's selection.
    void ExpectShownRowsAgree() {
        const QItemSelectionModel* views = Container()->Selection();
        for (int row = std::max(View()->rowAt(0), 0); row <= LastShownRow(); ++row)
            EXPECT_EQ(views->isRowSelected(row, {}), Container()->Selection()->isRowSelected(row))
                << row;
    }
};

TEST_F(ContainerGestures, ClicksKeysAndDraggingSelectAsTheViewsDo) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const struct Case {
        const char* what;
        std::function<void(ContainerGestures&)> gesture;
        std::vector<int> selected;
    } cases[] = {
        {"a click selects its row", [](auto& t) { t.Click(3); }, {3}},
        {"a second click moves the selection",
         [](auto& t) {
             t.Click(3);
             t.Click(5);
         },
         {5}},
        {"Ctrl+click adds rows and takes them off again",
         [ctrl](auto& t) {
             t.Click(2);
             t.Click(5, ctrl);
             t.Click(7, ctrl);
             t.Click(5, ctrl);
         },
         {2, 7}},
        {"Shift+click selects from the last click",
         [shift](auto& t) {
             t.Click(2);
             t.Click(6, shift);
         },
         {2, 3, 4, 5, 6}},
        {"a second Shift+click replaces the first one's rows",
         [shift](auto& t) {
             t.Click(6);
             t.Click(2, shift);
             t.Click(8, shift);
         },
         {6, 7, 8}},
        {"Shift+click after Ctrl+click keeps the earlier rows",
         [ctrl, shift](auto& t) {
             t.Click(1);
             t.Click(4, ctrl);
             t.Click(6, shift);
         },
         {1, 4, 5, 6}},
        {"Shift+Down and Shift+Up",
         [shift](auto& t) {
             t.Click(3);
             for (int i = 0; i < 3; ++i) t.Key(Qt::Key_Down, shift);
             t.Key(Qt::Key_Up, shift);
         },
         {3, 4, 5}},
        {"a click on one row of a selection selects it alone",
         [shift](auto& t) {
             t.Click(2);
             t.Click(6, shift);
             t.Click(4);
         },
         {4}},
        {"Ctrl+A selects every row, those out of sight too",
         [ctrl](auto& t) { t.Key(Qt::Key_A, ctrl); }, Span(0, kMembers - 1)},
        {"Shift+click on a row far below, scrolled to",
         [shift](auto& t) {
             t.Click(50);
             t.ScrollTo(kMembers - 20);
             t.Click(kMembers - 1, shift);
         },
         Span(50, kMembers - 1)},
        {"a click after scrolling leaves nothing selected out of sight",
         [ctrl](auto& t) {
             t.Key(Qt::Key_A, ctrl);
             t.ScrollTo(200);
             t.Click(210);
         },
         {210}},
        {"a right click on a selected row keeps the selection",
         [ctrl](auto& t) {
             t.Click(1);
             t.Click(3, ctrl);
             t.ScrollTo(250);
             t.Click(255, ctrl);
             t.ScrollTo(0);
             t.Click(3, Qt::NoModifier, Qt::RightButton);
         },
         {1, 3, 255}},
        {"a right click elsewhere selects its row",
         [ctrl](auto& t) {
             t.Click(1);
             t.Click(3, ctrl);
             t.Click(5, Qt::NoModifier, Qt::RightButton);
         },
         {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollTo(0);
        Container()->Selection()->clearSelection();
        c.gesture(*this);
        EXPECT_EQ(Container()->SelectedRows(), c.selected);
        EXPECT_EQ(mainwin::CountSelected(Container()), c.selected.size());
        ExpectShownRowsAgree();
        // Scrolled elsewhere, the rows shown there agree too.
        ScrollTo(kMembers - 40);
        ExpectShownRowsAgree();
    }
}

TEST_F(ContainerGestures, DragSelectingSelectsTheRowsPassedOver) {
    // Where a view drags nothing out, a press and a move select rows, the last ones given as
    // the current part; up and back down again, as a user's hand goes.
    View()->setDragEnabled(false);
    Click(20);
    Mouse(QEvent::MouseButtonPress, At(2), Qt::LeftButton, Qt::LeftButton);
    for (int row : {3, 4, 5, 6, 7, 6, 5})
        Mouse(QEvent::MouseMove, At(row), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Container()->SelectedRows(), Span(2, 5));
    Mouse(QEvent::MouseButtonRelease, At(5), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Container()->SelectedRows(), Span(2, 5));
    ExpectShownRowsAgree();
    // Ctrl adds a second run.
    Mouse(QEvent::MouseButtonPress, At(9), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    for (int row : {10, 11})
        Mouse(QEvent::MouseMove, At(row), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    Mouse(QEvent::MouseButtonRelease, At(11), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(Container()->SelectedRows(), Rows({2, 3, 4, 5, 9, 10, 11}));
    ExpectShownRowsAgree();
}

TEST_F(ContainerGestures, APressOnASelectedRowDragsOutTheWholeSelection) {
    int drags = 0;
    std::unique_ptr<QMimeData> dropped;
    Client()->Drags().SetRunner([&](std::unique_ptr<QMimeData> data) {
        ++drags;
        dropped = std::move(data);
    });
    Click(1);
    Click(3, Qt::ControlModifier);
    ScrollTo(250);
    Click(255, Qt::ControlModifier);
    ScrollTo(0);
    // Pressed on row 3 and moved well past the drag distance with the button held.
    Mouse(QEvent::MouseButtonPress, At(3), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Container()->SelectedRows(), Rows({1, 3, 255}));
    // The view starts the drag on the second move; the window's drag follows from the loop,
    // and the hand goes on moving meanwhile, over rows 4 to 6: that selects nothing.
    for (int step = 1; step <= 2; ++step)
        Mouse(QEvent::MouseMove, At(3) + QPoint(0, step * QApplication::startDragDistance()),
              Qt::NoButton, Qt::LeftButton);
    for (int row : {4, 5, 6}) Mouse(QEvent::MouseMove, At(row), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Container()->SelectedRows(), Rows({1, 3, 255}));
    EXPECT_TRUE(ts::WaitUntil([&] { return drags == 1 && !Jobs().Running(); }));
    Mouse(QEvent::MouseButtonRelease, At(6), Qt::LeftButton, Qt::NoButton);
    Client()->Drags().SetRunner(nullptr);
    ASSERT_TRUE(dropped);
    std::set<std::string> names;
    bool ok = false;
    for (const std::string& path : mainwin::DraggedPaths(dropped.get(), &ok))
        names.insert(path.substr(path.rfind('/') + 1));
    EXPECT_TRUE(ok);
    EXPECT_EQ(names, (std::set<std::string>{MemberName(1), MemberName(3), MemberName(255)}));
    EXPECT_EQ(Container()->SelectedRows(), Rows({1, 3, 255}));
    // The next gestures select again.
    Click(8);
    Click(10, Qt::ShiftModifier);
    EXPECT_EQ(Container()->SelectedRows(), Rows({8, 9, 10}));
}

TEST_F(ContainerGestures, ScreenReadersReadWhichShownCellsAreSelected) {
    // Every second row, far more ranges than the views ever show.
    std::vector<int> even;
    for (int row = 0; row < kMembers; row += 2) even.push_back(row);
    Container()->SelectRows(even);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Container()->DetailView());
    ASSERT_TRUE(table && table->tableInterface());
    auto selected = [&](int row) {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, 1);
        EXPECT_TRUE(cell) << row;
        return cell && cell->state().selected;
    };
    for (int top : {0, 151, kMembers - 40}) {
        SCOPED_TRACE(top);
        ScrollTo(top);
        const int first = std::max(View()->rowAt(0), 0);
        for (int row = first; row <= first + 5; ++row)
            EXPECT_EQ(selected(row), row % 2 == 0) << row;
        // What the selection model's own ranges hold stays near the rows shown (and the
        // current row, wherever it is).
        const QItemSelectionModel* views = Container()->Selection();
        for (const QModelIndex& index : views->selectedRows())
            if (index.row() != View()->currentIndex().row()) {
                EXPECT_LT(std::abs(index.row() - first), kMembers / 2) << index.row();
            }
    }
    EXPECT_EQ(mainwin::CountSelected(Container()), even.size());
}

}  // namespace
