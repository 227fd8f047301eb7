// The password of the shown archive: asked for when the archive turns out to be encrypted
// and whenever UnZip asks during a run, kept by the window's archive state (in memory only)
// until another archive is shown or the window ends.
#pragma once

#include <optional>
#include <string>

#include "engine/job.h"
#include "state/archive_state.h"
#include "util/code_pages.h"

class QWidget;

namespace mainwin {

// An encrypted archive about to be viewed or extracted: true when a password is kept for
// the shown archive or the user gives one now, false after Cancel. The dialog, owned by
// `owner`, shows the names in `page`.
bool EnsurePassword(QWidget* owner, state::ArchiveState& archive, util::CodePage page);
// A job's question: asks the user over `owner` and keeps the answer for the archive.
std::optional<std::string> AnswerPasswordRequest(QWidget* owner, state::ArchiveState& archive,
                                                 util::CodePage page,
                                                 const engine::PasswordRequest& request);

}  // namespace mainwin
