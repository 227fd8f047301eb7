// Finding members: a field above the member list (Ctrl+F or Find...). As the user types,
// only the members whose path holds the text (or matches it as a wildcard pattern) are
// shown, and the status line counts them. Escape, or an empty field, shows all again.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>

#include "state/archive_state.h"
#include "unzip/entry_record.h"
#include "util/code_pages.h"
#include "util/path_match.h"

class QLabel;

namespace mainwin {

class FileContainer;

// The find of one window: a child of its container, made when the window is.
class FindBar : public QObject {
  public:
    // Puts the (hidden) field above the member list of `container` and Ctrl+F on it; the
    // counts go to `statusLine`, out of the listing of `archive`.
    FindBar(FileContainer* container, QLabel* statusLine, const state::ArchiveState& archive);

    // Shows the field and gives it the keyboard focus.
    void Show();
    // The field (tests and screen readers read it).
    QLineEdit* Field() const { return field_; }
    // True while a find text hides members.
    bool Active() const;
    // Another code page relabels the names: the filter reads them anew.
    void PageChosen();

  private:
    void Apply(const QString& text);
    void ShowCount();
    void End();
    void Dropped();

    FileContainer* container_;
    QLabel* statusLine_;
    const state::ArchiveState& archive_;
    QPointer<QWidget> bar_;
    QPointer<QLineEdit> field_;
    util::PathMatcher matcher_;                     // of the filter set now; empty: none
    util::CodePage page_ = util::kDefaultCodePage;  // the page the filter reads names in
    bool applying_ = false;
};

// "  N of M files shown".
std::string ShownCountText(int shown, int total);
// The byte forms of a typed text that a member's path is searched for: UTF-8, and with
// `latin1` ISO-8859-1 where the text has such letters.
util::PathMatcher MatcherFor(const QString& text, bool latin1 = true);
// What the encryption check looks at while a find is set: the first selected shown
// record, else the first shown one; nothing when none is shown.
std::optional<unzip::EntryRecord> FirstShownRecord(const FileContainer* fc);

}  // namespace mainwin
