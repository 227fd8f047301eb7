// The password of the open archive: asked for when the archive turns out to be encrypted
// and whenever UnZip asks during a run, kept in memory only, until another archive is
// opened or the program ends, and then overwritten.
#pragma once

#include <optional>
#include <string>

#include "engine/job.h"

class QWidget;

namespace mainwin {

// The password kept for `archive`, empty when there is none.
std::string KnownPassword(const std::string& archive);
// Overwrites and drops the kept password.
void ForgetPassword();
// An encrypted archive about to be viewed or extracted: true when a password is kept or
// the user gives one now, false after Cancel.
bool EnsurePassword(QWidget* owner, const std::string& archive);
// A job's question: asks the user and keeps the answer for the archive.
std::optional<std::string> AnswerPasswordRequest(const engine::PasswordRequest& request);

}  // namespace mainwin
