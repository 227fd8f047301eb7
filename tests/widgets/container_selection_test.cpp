// The container's selection: the selected rows as the selection model itself decides them,
// and exactly the same members selected after each of the three sorts.
#include <QItemSelectionModel>
#include <set>

#include "control_ids/control_ids.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "support/test_support.h"

namespace {

constexpr int kMembers = 60;

class ContainerSelection : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        // Names, lengths and times in three unrelated orders, so every sort moves rows.
        const std::string dir = tmp / "src";
        std::string names;
        for (int i = 0; i < kMembers; ++i) {
            const std::string name = "m" + std::to_string(i * 37 % kMembers) + ".txt";
            ts::MakeDirs(dir);
            ts::WriteFile(dir + "/" + name, std::string(static_cast<size_t>(1 + i * 13 % 50), 'x'));
            const int minute = i * 7 % 60;
            ts::Shell("touch -t 2001010112" + std::string(minute < 10 ? "0" : "") +
                      std::to_string(minute) + " " + ts::ShellQuote(dir + "/" + name));
            names += " " + name;
        }
        ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(dir) + " && zip -q ../sel.zip" + names), 0);
        List(tmp / "sel.zip");
        ASSERT_EQ(Container()->Model()->rowCount(), kMembers);
    }

    // The rows the selection model itself calls selected (QItemSelectionModel::selectedRows).
    std::vector<int> ModelSelectedRows() const {
        std::set<int> rows;
        for (const QModelIndex& index : Container()->Selection()->selectedRows())
            rows.insert(index.row());
        return {rows.begin(), rows.end()};
    }

    std::set<std::string> SelectedPaths() const {
        std::set<std::string> paths;
        for (const auto& r : mainwin::SelectedRecords(Container())) paths.insert(r.MemberPath());
        return paths;
    }

    QItemSelection Range(int top, int bottom, int left = 0, int right = unzip::kColumnCount - 1) {
        auto* model = Container()->Model();
        return QItemSelection(model->index(top, left), model->index(bottom, right));
    }
};

TEST_F(ContainerSelection, SelectedRowsAgreeWithTheSelectionModel) {
    using Flags = QItemSelectionModel::SelectionFlags;
    const Flags select = QItemSelectionModel::Select;
    struct Step {
        int top, bottom, left, right;
        Flags flags;
    };
    const int last = unzip::kColumnCount - 1;
    const struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"whole rows", {{1, 1, 0, last, select}, {3, 5, 0, last, select}}},
        {"some columns only", {{2, 6, 0, 3, select}}},
        {"two ranges that cover a row together", {{4, 4, 0, 5, select}, {4, 4, 6, last, select}}},
        {"overlapping ranges", {{2, 8, 0, last, select}, {5, 12, 0, last, select}}},
        {"rows deselected from a block",
         {{0, 9, 0, last, select},
          {3, 4, 0, 0, QItemSelectionModel::Deselect | QItemSelectionModel::Rows}}},
        {"a toggle over part of a block",
         {{0, 9, 0, last, select},
          {5, 14, 0, 0, QItemSelectionModel::Toggle | QItemSelectionModel::Rows}}},
        {"a current range, as Shift extends",
         {{0, 2, 0, last, select},
          {10, 20, 0, 0,
           QItemSelectionModel::Current | QItemSelectionModel::Select |
               QItemSelectionModel::Rows}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Container()->Selection()->clearSelection();
        for (const Step& s : c.steps)
            Container()->Selection()->select(Range(s.top, s.bottom, s.left, s.right), s.flags);
        EXPECT_EQ(Container()->SelectedRows(), ModelSelectedRows());
        EXPECT_EQ(mainwin::CountSelected(Container()), ModelSelectedRows().size());
    }
}

TEST_F(ContainerSelection, EachSortKeepsExactlyTheSelectedMembers) {
    // Single rows, a block, the first and the last row.
    std::vector<int> rows = {0, 7, 8, 9, 10, 11, 23, 31, 44, kMembers - 1};
    Container()->SelectRows(rows);
    EXPECT_EQ(Container()->SelectedRows(), rows);
    const std::set<std::string> chosen = SelectedPaths();
    ASSERT_EQ(chosen.size(), rows.size());
    std::vector<std::string> before;
    for (int row = 0; row < kMembers; ++row)
        before.push_back(Container()->Model()->RecordAtRow(row).MemberPath());
    for (mainwin::Command command : {mainwin::Command::SortName, mainwin::Command::SortLength,
                                     mainwin::Command::SortDateTime}) {
        SCOPED_TRACE(static_cast<int>(command));
        Client()->Command(command);
        std::vector<std::string> after;
        for (int row = 0; row < kMembers; ++row)
            after.push_back(Container()->Model()->RecordAtRow(row).MemberPath());
        EXPECT_NE(after, before);  // the rows did move
        before = after;
        EXPECT_EQ(SelectedPaths(), chosen);
        EXPECT_EQ(mainwin::CountSelected(Container()), chosen.size());
        EXPECT_EQ(Container()->SelectedRows(), ModelSelectedRows());
    }
    // Every row selected stays every row selected.
    Container()->SelectRows([] {
        std::vector<int> all(kMembers);
        for (int i = 0; i < kMembers; ++i) all[static_cast<size_t>(i)] = i;
        return all;
    }());
    Client()->Command(mainwin::Command::SortName);
    EXPECT_EQ(mainwin::CountSelected(Container()), static_cast<unsigned>(kMembers));
    EXPECT_EQ(ModelSelectedRows().size(), static_cast<size_t>(kMembers));
}

}  // namespace
