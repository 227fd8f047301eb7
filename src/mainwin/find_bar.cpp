#include "mainwin/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "util/translation.h"
#include "mainwin/container.h"
#include "mainwin/file_container.h"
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

bool Ascii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

FindBar::FindBar(FileContainer* container, QLabel* statusLine, const state::ArchiveState& archive)
    : QObject(container), container_(container), statusLine_(statusLine), archive_(archive) {
    auto* bar = new QWidget(container);
    bar->setObjectName("FindBar");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel(QCoreApplication::translate("FindBar", "Find:"), bar);
    auto* field = new FindEdit(bar);
    field->setObjectName("FindField");
    field->setAccessibleName(QCoreApplication::translate("FindBar", "Find members"));
    field->setPlaceholderText(
        QCoreApplication::translate("FindBar", "Part of a path, or a pattern with * and ?"));
    label->setBuddy(field);
    row->addWidget(label);
    row->addWidget(field, 1);
    bar->hide();
    if (auto* layout = qobject_cast<QVBoxLayout*>(container->layout()))
        layout->insertWidget(0, bar);
    bar_ = bar;
    field_ = field;
    field->onEscape = [this] { End(); };
    connect(field, &QLineEdit::textChanged, this, [this](const QString& t) { Apply(t); });
    // Ctrl+F anywhere on the member list.
    auto* shortcut = new QShortcut(QKeySequence::Find, container);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { Show(); });
    members::EntryModel* model = container->Model();
    // A new listing (another archive) drops the filter: the field goes with it.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { Dropped(); });
    // Sorting keeps the filter; rows that arrive meanwhile change the count.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!matcher_.Empty()) ShowCount();
    });
}

void FindBar::PageChosen() {
    if (!matcher_.Empty() && field_ && container_->Model()->CodePage() != page_)
        Apply(field_->text());
}

void FindBar::ShowCount() {
    if (!field_) return;
    const int shown = container_->Model()->rowCount();
    const std::string text = ShownCountText(shown, archive_.EntryCount);
    SetStatusText(statusLine_, text);
    field_->setAccessibleDescription(QString::fromStdString(text).trimmed());
}

// Sets the filter for `text`, keeping the selection of the records that stay shown.
void FindBar::Apply(const QString& text) {
    members::EntryModel* model = container_->Model();
    const std::vector<size_t> selected = container_->Selection()->SelectedRecords();
    util::PathMatcher matcher = MatcherFor(text);
    const util::CodePage page = model->CodePage();
    const bool narrowing = !matcher_.Empty() && page == page_ && matcher.Narrows(matcher_);
    applying_ = true;
    if (matcher.Empty()) {
        model->SetRowFilter(nullptr);
    } else if (page == util::kDefaultCodePage) {
        // The names read as UnZip printed them: UTF-8, else ISO-8859-1. The filter holds
        // its own matcher: the member one changes with the next key.
        model->SetRowFilter(
            [m = matcher](const unzip::EntryRecord& r) { return m.Matches(r.Path()); }, narrowing);
    } else {
        // Names that are not UTF-8 read in the chosen page: their letters are searched.
        model->SetRowFilter(
            [m = matcher, utf8 = MatcherFor(text, false), page](const unzip::EntryRecord& r) {
                const std::string_view path = r.Path();
                if (Ascii(path)) return m.Matches(path);
                const QByteArray letters = util::NameLetters(path, page).toUtf8();
                return utf8.Matches(
                    std::string_view(letters.constData(), static_cast<size_t>(letters.size())));
            },
            narrowing);
    }
    applying_ = false;
    matcher_ = std::move(matcher);
    page_ = page;
    if (!selected.empty()) container_->Selection()->SelectRecords(selected);
    if (matcher_.Empty()) {
        SetStatusText(statusLine_, archive_.TotalsText);
        if (field_) field_->setAccessibleDescription({});
    } else {
        ShowCount();
    }
}

void FindBar::End() {
    if (field_ && !field_->text().isEmpty()) field_->clear();  // clearing applies it
    if (bar_) bar_->hide();
    FocusMemberList(container_);
}

void FindBar::Dropped() {
    if (applying_ || matcher_.Empty()) return;
    if (container_->Model()->HasRowFilter()) return;
    matcher_ = {};
    if (field_) {
        const QSignalBlocker quiet(field_);
        field_->clear();
        field_->setAccessibleDescription({});
    }
    if (bar_) bar_->hide();
}

void FindBar::Show() {
    if (!bar_ || !field_) return;
    bar_->show();
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

bool FindBar::Active() const {
    return !matcher_.Empty() && container_->Model()->HasRowFilter();
}

std::string ShownCountText(int shown, int total) {
    //: The status line while a find filters the list; its two leading blanks are its
    //: margin. %1 files of %2 are shown.
    return util::Fill(QCoreApplication::translate("FindBar", "  %1 of %2 files shown"),
                      {util::FormatCount(static_cast<uint32_t>(std::max(shown, 0))),
                       util::FormatCount(static_cast<uint32_t>(std::max(total, 0)))});
}

util::PathMatcher MatcherFor(const QString& text, bool latin1) {
    if (text.isEmpty()) return {};
    // Records hold the bytes UnZip printed: UTF-8, or ISO-8859-1 for names that are not.
    // ASCII letters match in either case; other letters as typed, or all small or capital.
    std::vector<std::string> forms;
    for (const QString& variant : {text, text.toLower(), text.toUpper()}) {
        forms.push_back(variant.toUtf8().toStdString());
        const bool isLatin = std::all_of(variant.begin(), variant.end(),
                                         [](QChar c) { return c.unicode() <= 0xFF; });
        if (latin1 && isLatin) forms.push_back(variant.toLatin1().toStdString());
    }
    return util::PathMatcher(std::move(forms));
}

std::optional<unzip::EntryRecord> FirstShownRecord(const FileContainer* fc) {
    if (fc == nullptr) return std::nullopt;
    const std::vector<int> rows = fc->SelectedRows();
    if (!rows.empty()) return fc->Model()->RecordAtRow(rows.front());
    if (fc->Model()->rowCount() > 0) return fc->Model()->RecordAtRow(0);
    return std::nullopt;
}

}  // namespace mainwin
