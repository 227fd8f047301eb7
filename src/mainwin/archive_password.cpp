#include "mainwin/archive_password.h"

#include "dialogs/password_dialog.h"
#include "mainwin/client_window.h"
#include "mainwin/code_page_menu.h"

namespace mainwin {

bool EnsurePassword(ClientWindow& window) {
    state::ArchiveState& archive = window.Archive();
    if (!archive.Password.For(archive.ArchivePath).empty()) return true;
    std::optional<std::string> given = dialogs::AskPassword(
        &window, {archive.ArchivePath, "", false, CurrentCodePage(*window.Container())});
    if (!given) return false;
    archive.Password.Keep(archive.ArchivePath, std::move(*given));
    return true;
}

std::optional<std::string> AnswerPasswordRequest(ClientWindow& window,
                                                 const engine::PasswordRequest& request) {
    std::optional<std::string> given = dialogs::AskPassword(
        &window,
        {request.archivePath, request.member, request.wrong, CurrentCodePage(*window.Container())});
    // Kept only for the archive the window still shows.
    state::ArchiveState& archive = window.Archive();
    if (given && request.archivePath == archive.ArchivePath) {
        std::string copy = *given;
        archive.Password.Keep(request.archivePath, std::move(copy));
    }
    return given;
}

}  // namespace mainwin
