// Finding members: a field above the member list (Ctrl+F or Find...). As the user types,
// only the members whose path holds the text (or matches it as a wildcard pattern) are
// shown, and the status line counts them. Escape, or an empty field, shows all again.
#pragma once

#include <optional>
#include <string>

#include "unzip/entry_record.h"
#include "util/path_match.h"

class QLineEdit;
class QString;

namespace mainwin {

class FileContainer;

// Puts the (hidden) field above the member list and Ctrl+F on it.
void InstallFind(FileContainer* container);
// Shows the field and gives it the keyboard focus.
void ShowFind();
// The field, once installed (tests and screen readers read it).
QLineEdit* FindField();
// True while a find text hides members.
bool FindActive();
// "  N of M files shown".
std::string ShownCountText(int shown, int total);
// The byte forms of a typed text that a member's path is searched for.
util::PathMatcher MatcherFor(const QString& text);
// What the encryption check looks at while a find is set: the first selected shown
// record, else the first shown one; nothing when none is shown.
std::optional<unzip::EntryRecord> FirstShownRecord();

}  // namespace mainwin
