#include "mainwin/find_bar.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "mainwin/container.h"
#include "mainwin/file_container.h"
#include "state/app_state.h"
#include "util/numbers.h"

namespace mainwin {

namespace {

// The field: Escape in it ends the find.
class FindEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    std::function<void()> onEscape;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && onEscape) {
            onEscape();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

struct Find {
    QPointer<FileContainer> container;
    QPointer<QWidget> bar;
    QPointer<FindEdit> field;
    util::PathMatcher matcher;  // of the filter set now; empty: none
    bool applying = false;
};

Find& State() {
    static Find find;
    return find;
}

void ShowCount() {
    Find& f = State();
    if (!f.container || !f.field) return;
    const int shown = f.container->Model()->rowCount();
    const std::string text = ShownCountText(shown, state::App.EntryCount);
    SetStatusText(text);
    f.field->setAccessibleDescription(QString::fromStdString(text).trimmed());
}

// Sets the filter for `text`, keeping the selection of the records that stay shown.
void Apply(const QString& text) {
    Find& f = State();
    if (!f.container) return;
    EntryModel* model = f.container->Model();
    std::vector<size_t> selected;
    for (int row : f.container->SelectedRows()) selected.push_back(model->RecordIndexAtRow(row));
    util::PathMatcher matcher = MatcherFor(text);
    const bool narrowing = !f.matcher.Empty() && matcher.Narrows(f.matcher);
    f.applying = true;
    if (matcher.Empty()) {
        model->SetRowFilter(nullptr);
    } else {
        // The filter holds its own matcher: the one in State() changes with the next key.
        model->SetRowFilter(
            [m = matcher](const unzip::EntryRecord& r) {
                const auto& path = r.MemberPath();
                return m.Matches(std::string_view(path));
            },
            narrowing);
    }
    f.applying = false;
    f.matcher = std::move(matcher);
    std::vector<int> rows;
    rows.reserve(selected.size());
    for (size_t index : selected)
        if (int row = model->RowOfRecord(index); row >= 0) rows.push_back(row);
    if (!rows.empty()) f.container->SelectRows(rows);
    if (f.matcher.Empty()) {
        SetStatusText(state::App.TotalsText);
        if (f.field) f.field->setAccessibleDescription({});
    } else {
        ShowCount();
    }
}

void End() {
    Find& f = State();
    if (f.field && !f.field->text().isEmpty()) f.field->clear();  // clearing applies it
    if (f.bar) f.bar->hide();
    FocusMemberList();
}

}  // namespace

std::string ShownCountText(int shown, int total) {
    return "  " + util::FormatCount(static_cast<uint32_t>(std::max(shown, 0))) + " of " +
           util::FormatCount(static_cast<uint32_t>(std::max(total, 0))) + " files shown";
}

util::PathMatcher MatcherFor(const QString& text) {
    if (text.isEmpty()) return {};
    // Records hold the bytes UnZip printed: UTF-8, or ISO-8859-1 for names that are not.
    // ASCII letters match in either case; other letters as typed, or all small or capital.
    std::vector<std::string> forms;
    for (const QString& variant : {text, text.toLower(), text.toUpper()}) {
        forms.push_back(variant.toUtf8().toStdString());
        const bool latin = std::all_of(variant.begin(), variant.end(),
                                       [](QChar c) { return c.unicode() <= 0xFF; });
        if (latin) forms.push_back(variant.toLatin1().toStdString());
    }
    return util::PathMatcher(std::move(forms));
}

void InstallFind(FileContainer* container) {
    Find& f = State();
    f = Find{};
    f.container = container;
    auto* bar = new QWidget(container);
    bar->setObjectName("FindBar");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel("Find:", bar);
    auto* field = new FindEdit(bar);
    field->setObjectName("FindField");
    field->setAccessibleName("Find members");
    field->setPlaceholderText("Part of a path, or a pattern with * and ?");
    label->setBuddy(field);
    row->addWidget(label);
    row->addWidget(field, 1);
    bar->hide();
    if (auto* layout = qobject_cast<QVBoxLayout*>(container->layout()))
        layout->insertWidget(0, bar);
    f.bar = bar;
    f.field = field;
    field->onEscape = [] { End(); };
    QObject::connect(field, &QLineEdit::textChanged, field, [](const QString& t) { Apply(t); });
    // Ctrl+F anywhere on the member list.
    auto* shortcut = new QShortcut(QKeySequence::Find, container);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, container, [] { ShowFind(); });
    // A new listing (another archive) drops the filter: the field goes with it.
    QObject::connect(container->Model(), &QAbstractItemModel::modelReset, bar, [] {
        Find& s = State();
        if (s.applying || s.matcher.Empty() || !s.container) return;
        if (s.container->Model()->HasRowFilter()) return;
        s.matcher = {};
        if (s.field) {
            const QSignalBlocker quiet(s.field);
            s.field->clear();
            s.field->setAccessibleDescription({});
        }
        if (s.bar) s.bar->hide();
    });
    // Sorting keeps the filter; rows that arrive meanwhile change the count.
    QObject::connect(container->Model(), &QAbstractItemModel::rowsInserted, bar, [] {
        if (!State().matcher.Empty()) ShowCount();
    });
}

void ShowFind() {
    Find& f = State();
    if (!f.bar || !f.field) return;
    f.bar->show();
    f.field->setFocus(Qt::ShortcutFocusReason);
    f.field->selectAll();
}

QLineEdit* FindField() {
    return State().field;
}

bool FindActive() {
    return !State().matcher.Empty() && State().container &&
           State().container->Model()->HasRowFilter();
}

std::optional<unzip::EntryRecord> FirstShownRecord() {
    Find& f = State();
    if (!f.container) return std::nullopt;
    const std::vector<int> rows = f.container->SelectedRows();
    if (!rows.empty()) return f.container->Model()->RecordAtRow(rows.front());
    if (f.container->Model()->rowCount() > 0) return f.container->Model()->RecordAtRow(0);
    return std::nullopt;
}

}  // namespace mainwin
