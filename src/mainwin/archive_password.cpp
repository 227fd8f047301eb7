/*
 * Gets the shown archive's password from the user and keeps it in the window's state, either
 * before a run or in answer to a job's question.
 */
#include "mainwin/archive_password.h"

#include "dialogs/password_dialog.h"

namespace mainwin {

bool EnsurePassword(QWidget* owner, state::ArchiveState& archive, util::CodePage page) {
    // An empty string means that no password is kept, so one given earlier is used without asking
    // again.
    if (!archive.Password.For(archive.ArchivePath).empty()) return true;
    std::optional<std::string> given =
        dialogs::AskPassword(owner, {archive.ArchivePath, "", false, page});
    if (!given) return false;
    archive.Password.Keep(archive.ArchivePath, std::move(*given));
    return true;
}

std::optional<std::string> AnswerPasswordRequest(QWidget* owner, state::ArchiveState& archive,
                                                 util::CodePage page,
                                                 const engine::PasswordRequest& request) {
    std::optional<std::string> given =
        dialogs::AskPassword(owner, {request.archivePath, request.member, request.wrong, page});
    // Kept only for the archive the window still shows.
    if (given && request.archivePath == archive.ArchivePath) {
        // Keep is given a copy, because the job still needs the answer returned below.
        std::string copy = *given;
        archive.Password.Keep(request.archivePath, std::move(copy));
    }
    return given;
}

}  // namespace mainwin
