// The container's selection against a plain QItemSelectionModel on the same model that is
// given the same steps: the same cells selected, the same rows counted, through each of
// the three sorts; and exactly the same members selected after each sort.
#include <QItemSelectionModel>
#include <memory>
#include <optional>
#include <set>

#include "control_ids/control_ids.h"
#include "mainwin/client_window.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "support/test_support.h"

namespace {

// Shares no factor with 37 or 7, the multipliers in SetUp, so the names and the minutes each come
// out distinct. With 74 members, for instance, i * 37 % 74 gives just 0 and 37, files overwrite
// each other and the row count check fails.
constexpr int kMembers = 60;

// Each step goes to the container's selection and to oracle_, and ExpectSameAsOracle then compares
// the two. A sort has to go through Sort(), because oracle_ cannot follow records that change
// rows; sorting through the client alone would leave it describing the wrong members.
class ContainerSelection : public ts::WindowTest {
  protected:
    void SetUp() override {
        ts::WindowTest::SetUp();
        // Names, lengths and times in three unrelated orders, so every sort moves rows.
        const std::string dir = tmp / "src";
        std::string names;
        for (int i = 0; i < kMembers; ++i) {
            // For i = 1 this gives m37.txt with 14 bytes and minute 07. Lengths repeat from i = 50
            // on, so the length sort meets ties; their order does not matter here, as Sort() finds
            // members by path.
            const std::string name = "m" + std::to_string(i * 37 % kMembers) + ".txt";
            ts::MakeDirs(dir);
            ts::WriteFile(dir + "/" + name, std::string(static_cast<size_t>(1 + i * 13 % 50), 'x'));
            const int minute = i * 7 % 60;
            ts::Shell("touch -t 2001010112" + std::string(minute < 10 ? "0" : "") +
                      std::to_string(minute) + " " + ts::ShellQuote(dir + "/" + name));
            names += " " + name;
        }
        // zip stores the members in the order of the arguments, so the archive starts m0, m37, m14
        // and is not in name order.
        ASSERT_EQ(ts::Shell("cd " + ts::ShellQuote(dir) + " && zip -q ../sel.zip" + names), 0);
        List(tmp / "sel.zip");
        ASSERT_EQ(Container()->Model()->rowCount(), kMembers);
        NewOracle();
    }

    void NewOracle() {
        oracle_ = std::make_unique<QItemSelectionModel>(Container()->Model(), nullptr);
    }

    // Sorts; the oracle is made anew with the same cells of the same members selected, as
    // its own ranges keep row numbers and not members (the model moves records in place).
    void Sort(mainwin::Command command) {
        auto* model = Container()->Model();
        std::set<std::pair<std::string, int>> cells;
        // Has to be read before the command runs: afterwards the same row numbers lead to other
        // members.
        for (const QModelIndex& index : oracle_->selectedIndexes())
            cells.insert({model->RecordAtRow(index.row()).MemberPath(), index.column()});
        Client()->Command(command);
        NewOracle();
        for (int row = 0; row < kMembers; ++row)
            for (int c = 0; c < unzip::kColumnCount; ++c)
                if (cells.count({model->RecordAtRow(row).MemberPath(), c}))
                    oracle_->select(model->index(row, c), QItemSelectionModel::Select);
        // An ordinary Select merges the previous current part into the finished ranges and starts
        // a new one, here empty. Without it the last cell restored would still be the current
        // part, and a following step with Current would drop it.
        oracle_->select(QModelIndex(), QItemSelectionModel::Select);  // all of it final
    }

    std::vector<int> OracleRows() const {
        // selectedRows() gives the rows selected in full width, in the order of the ranges; the
        // set sorts them, as the comparison with SelectedRows() depends on order.
        std::set<int> rows;
        for (const QModelIndex& index : oracle_->selectedRows()) rows.insert(index.row());
        return {rows.begin(), rows.end()};
    }

    std::set<std::string> SelectedPaths() const {
        std::set<std::string> paths;
        for (const auto& r : mainwin::SelectedRecords(Container())) paths.insert(r.MemberPath());
        return paths;
    }

    QItemSelection Range(int top, int bottom, int left = 0, int right = unzip::kColumnCount - 1) {
        // An empty selection still has work to do: with Clear it is the step that clears and
        // selects nothing.
        if (top < 0) return {};
        auto* model = Container()->Model();
        return QItemSelection(model->index(top, left), model->index(bottom, right));
    }

    // Every answer about the selection, the container's and its copy in the selection
    // model's own ranges (which cover these few rows), against the oracle's.
    void ExpectSameAsOracle() {
        auto* model = Container()->Model();
        const members::RecordSelection* selection = Container()->Selection();
        // isSelected is not virtual in Qt, so the same call through the base pointer runs Qt's own
        // code on the ranges the base class holds, while the call through `selection` may run the
        // derived class's.
        const QItemSelectionModel* copy = selection;
        const std::vector<int> rows = OracleRows();
        EXPECT_EQ(Container()->SelectedRows(), rows);
        EXPECT_EQ(mainwin::CountSelected(Container()), rows.size());
        EXPECT_EQ(selection->hasSelection(), oracle_->hasSelection());
        EXPECT_EQ(selection->selectedIndexes().size(), oracle_->selectedIndexes().size());
        // Counted and checked once at the end, so that one wrong range gives one failure and not
        // one for each cell.
        int differing = 0, copyDiffering = 0;
        for (int row = 0; row < kMembers; ++row) {
            EXPECT_EQ(selection->isRowSelected(row), oracle_->isRowSelected(row, {})) << row;
            for (int c = 0; c < unzip::kColumnCount; ++c) {
                const QModelIndex index = model->index(row, c);
                if (selection->isSelected(index) != oracle_->isSelected(index)) ++differing;
                if (copy->isSelected(index) != oracle_->isSelected(index)) ++copyDiffering;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(copyDiffering, 0);
    }

    std::unique_ptr<QItemSelectionModel> oracle_;
};

TEST_F(ContainerSelection, EveryStepAgreesWithQtsSelectionModel) {
    using Flags = QItemSelectionModel::SelectionFlags;
    using M = QItemSelectionModel;
    const Flags select = M::Select;
    // Rows widens a range to full rows, which is why steps with these flags can give column 0
    // alone.
    const Flags rows = M::Select | M::Rows;
    // Current replaces the part set by the step before and leaves the finished ranges alone: after
    // rows 0-2 and a current 10-20, a current 10-12 leaves 0-2 and 10-12.
    const Flags current = M::Select | M::Current | M::Rows;
    constexpr int last = unzip::kColumnCount - 1;
    // A step selects a range (top -1: an empty one) or, with `sort` set, sorts.
    struct Step {
        int top, bottom, left, right;
        Flags flags;
        std::optional<mainwin::Command> sort = std::nullopt;
    };
    // The range is a filler: the loop looks at `sort` first and does not read the other fields
    // then.
    auto sortBy = [](mainwin::Command c) { return Step{-1, -1, 0, 0, M::NoUpdate, c}; };
    // The Deselect with Current shows why the current part matters. Rows 20-21 are the latest
    // selection, so they are replaced and vanish in all columns; rows 5-9 are already finished and
    // lose column 0 alone, as that step has no Rows flag. No full row remains, but cells do.
    const struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"whole rows", {{1, 1, 0, last, select}, {3, 5, 0, last, select}}},
        {"some columns only", {{2, 6, 0, 3, select}}},
        {"two ranges that cover a row together", {{4, 4, 0, 5, select}, {4, 4, 6, last, select}}},
        {"overlapping ranges", {{2, 8, 0, last, select}, {5, 12, 0, last, select}}},
        {"rows deselected from a block",
         {{0, 9, 0, last, select}, {3, 4, 0, 0, M::Deselect | M::Rows}}},
        {"a toggle over part of a block",
         {{0, 9, 0, last, select}, {5, 14, 0, 0, M::Toggle | M::Rows}}},
        {"a toggle of some columns of whole rows", {{0, 9, 0, 0, rows}, {2, 3, 1, 2, M::Toggle}}},
        {"a current range, as Shift extends", {{0, 2, 0, last, select}, {10, 20, 0, 0, current}}},
        {"a current range replaced by a shorter one",
         {{0, 2, 0, 0, rows}, {10, 20, 0, 0, current}, {10, 12, 0, 0, current}}},
        {"the last plain selection is the current part a Current one replaces",
         {{5, 9, 0, 0, rows}, {20, 21, 0, 0, rows}, {0, 30, 0, 0, M::Deselect | M::Current}}},
        {"a current toggle", {{0, 9, 0, 0, rows}, {5, 14, 0, 0, M::Toggle | M::Current | M::Rows}}},
        {"clear and select", {{0, 9, 0, 0, rows}, {12, 14, 0, 0, M::ClearAndSelect | M::Rows}}},
        {"a clear alone", {{0, 9, 0, 0, rows}, {-1, -1, 0, 0, M::Clear}}},
        {"a column, then whole rows across it",
         {{0, 0, 2, 2, M::Select | M::Columns}, {3, 5, 0, 0, rows}}},
        {"sorts between the steps",
         {{3, 7, 0, 0, rows},
          {20, 25, 0, 0, current},
          sortBy(mainwin::Command::SortLength),
          {30, 30, 0, 0, M::Toggle | M::Rows},
          {40, 44, 0, 3, select},
          sortBy(mainwin::Command::SortDateTime),
          {1, 50, 0, 0, M::Deselect},
          sortBy(mainwin::Command::SortName)}},
    };
    int changes = 0;
    QObject::connect(Container()->Selection(), &members::RecordSelection::Changed,
                     [&changes] { ++changes; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides start empty, and the new oracle also has no current part left from the
        // previous case.
        Container()->Selection()->clearSelection();
        NewOracle();
        int n = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(n++);
            if (s.sort) {
                Sort(*s.sort);
            } else {
                // Taken per step, as the clearing between the cases may count too. More than one
                // signal for a step is accepted, none is not.
                const int before = changes;
                Container()->Selection()->select(Range(s.top, s.bottom, s.left, s.right), s.flags);
                oracle_->select(Range(s.top, s.bottom, s.left, s.right), s.flags);
                EXPECT_GT(changes, before);  // listeners learn of it
            }
            ExpectSameAsOracle();
        }
    }
}

TEST_F(ContainerSelection, EachSortKeepsExactlyTheSelectedMembers) {
    // Single rows, a block, the first and the last row.
    std::vector<int> rows = {0, 7, 8, 9, 10, 11, 23, 31, 44, kMembers - 1};
    // Kept ascending and without repeats, because SelectedRows() is compared with this vector as
    // it is.
    Container()->SelectRows(rows);
    for (int row : rows) oracle_->select(Range(row, row), QItemSelectionModel::Select);
    EXPECT_EQ(Container()->SelectedRows(), rows);
    const std::set<std::string> chosen = SelectedPaths();
    // Two members with one path would merge in the set and hide a lost one.
    ASSERT_EQ(chosen.size(), rows.size());
    std::vector<std::string> before;
    for (int row = 0; row < kMembers; ++row)
        before.push_back(Container()->Model()->RecordAtRow(row).MemberPath());
    // Each pass must change the order left by the one before, starting from the archive's order;
    // sorting the same way twice in a row would fail the EXPECT_NE below.
    for (mainwin::Command command : {mainwin::Command::SortName, mainwin::Command::SortLength,
                                     mainwin::Command::SortDateTime}) {
        SCOPED_TRACE(static_cast<int>(command));
        Sort(command);
        std::vector<std::string> after;
        for (int row = 0; row < kMembers; ++row)
            after.push_back(Container()->Model()->RecordAtRow(row).MemberPath());
        EXPECT_NE(after, before);  // the rows did move
        before = after;
        EXPECT_EQ(SelectedPaths(), chosen);
        EXPECT_EQ(mainwin::CountSelected(Container()), chosen.size());
        ExpectSameAsOracle();
    }
    // Every row selected stays every row selected.
    Container()->SelectRows([] {
        std::vector<int> all(kMembers);
        for (int i = 0; i < kMembers; ++i) all[static_cast<size_t>(i)] = i;
        return all;
    }());
    // Clears the ten members carried through the sorts first, so the oracle holds one full block
    // as the container does.
    oracle_->select(Range(0, kMembers - 1), QItemSelectionModel::ClearAndSelect);
    Sort(mainwin::Command::SortName);
    EXPECT_EQ(mainwin::CountSelected(Container()), static_cast<unsigned>(kMembers));
    ExpectSameAsOracle();
}

}  // namespace
