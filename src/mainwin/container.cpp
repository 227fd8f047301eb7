#include "mainwin/container.h"

#include <QItemSelectionModel>
#include <QLabel>

#include "mainwin/file_container.h"
#include "platform/display_text.h"
#include "platform/gui_thread.h"
#include "shell/app_state.h"

namespace mainwin {

namespace {

FileContainer* Container() {
    return static_cast<FileContainer*>(shell::App.FileContainer);
}

// Runs `fn` with the container on the GUI thread; nothing when there is no container.
template <typename Fn>
void WithContainer(Fn fn) {
    platform::RunOnGuiThread([&] {
        if (FileContainer* fc = Container()) fn(*fc);
    });
}

// Where the selection walk stands among all records (hidden ones included).
WalkStep StepAfter(uint64_t afterId, bool selectedOnly) {
    WalkStep step;
    WithContainer([&](FileContainer& fc) {
        const auto& records = fc.Model()->Records();
        size_t start = 0;
        if (afterId != 0) {
            size_t i = 0;
            while (i < records.size() && records[i].id != afterId) ++i;
            if (i == records.size()) {
                step.status = WalkStatus::Gone;
                return;
            }
            start = i + 1;
        }
        for (size_t i = start; i < records.size(); ++i) {
            const EntryRecord& r = records[i];
            if (selectedOnly) {
                const int row = fc.Model()->RowOfRecord(i);
                if (row < 0 || !fc.Selection()->isRowSelected(row)) continue;
            }
            step.status = WalkStatus::Found;
            step.record = r;
            return;
        }
    });
    return step;
}

}  // namespace

void EnableContainer(bool enabled) {
    WithContainer([&](FileContainer& fc) { fc.setEnabled(enabled); });
}

void RemoveAllRecords() {
    WithContainer([](FileContainer& fc) { fc.Model()->RemoveAll(); });
}

void InsertRecords(std::vector<EntryRecord> records) {
    WithContainer([&](FileContainer& fc) { fc.Model()->Append(std::move(records)); });
}

void InvalidateDetails() {
    WithContainer([](FileContainer& fc) { fc.update(); });
}

void ClearFirstSelection() {
    WithContainer([](FileContainer& fc) {
        auto rows = fc.SelectedRows();
        if (!rows.empty()) fc.SelectRow(rows.front(), false);
    });
}

unsigned CountSelected() {
    unsigned count = 0;
    WithContainer(
        [&](FileContainer& fc) { count = static_cast<unsigned>(fc.SelectedRows().size()); });
    return count;
}

std::vector<EntryRecord> AllRecords() {
    std::vector<EntryRecord> out;
    WithContainer([&](FileContainer& fc) { out = fc.Model()->Records(); });
    return out;
}

std::vector<EntryRecord> SelectedRecords() {
    std::vector<EntryRecord> out;
    WithContainer([&](FileContainer& fc) {
        for (int row : fc.SelectedRows()) out.push_back(fc.Model()->RecordAtRow(row));
    });
    return out;
}

WalkStep NextSelectedRecord(uint64_t afterId) {
    return StepAfter(afterId, true);
}
WalkStep NextRecord(uint64_t afterId) {
    return StepAfter(afterId, false);
}

void SortRecords(Comparator compare) {
    WithContainer([&](FileContainer& fc) { fc.Sort(compare); });
}

void SetStatusText(const std::string& text) {
    platform::RunOnGuiThread([&] {
        if (shell::App.StatusLine) shell::App.StatusLine->setText(platform::DisplayText(text));
    });
}

std::string StatusText() {
    std::string text;
    platform::RunOnGuiThread([&] {
        if (shell::App.StatusLine) text = platform::BytesOf(shell::App.StatusLine->text());
    });
    return text;
}

}  // namespace mainwin
