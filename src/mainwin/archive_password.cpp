#include "mainwin/archive_password.h"

#include "dialogs/password_dialog.h"
#include "state/app_state.h"
#include "unzip/password_prompt.h"

namespace mainwin {

namespace {

struct Kept {
    ~Kept() { Clear(); }
    void Clear() {
        unzip::Wipe(password);
        archive.clear();
    }
    std::string archive;
    std::string password;
};

Kept& Store() {
    static Kept kept;  // wiped by its destructor when the program ends
    return kept;
}

void Keep(const std::string& archive, std::string password) {
    Kept& kept = Store();
    kept.Clear();
    kept.archive = archive;
    kept.password = std::move(password);
}

}  // namespace

std::string KnownPassword(const std::string& archive) {
    const Kept& kept = Store();
    return kept.archive == archive ? kept.password : std::string();
}

void ForgetPassword() {
    Store().Clear();
}

bool EnsurePassword(QWidget* owner, const std::string& archive) {
    if (!KnownPassword(archive).empty()) return true;
    std::optional<std::string> given = dialogs::AskPassword(owner, archive, "", false);
    if (!given) return false;
    Keep(archive, std::move(*given));
    return true;
}

std::optional<std::string> AnswerPasswordRequest(const engine::PasswordRequest& request) {
    std::optional<std::string> given = dialogs::AskPassword(
        state::App.ClientWindow, request.archivePath, request.member, request.wrong);
    if (given) Keep(request.archivePath, *given);
    return given;
}

}  // namespace mainwin
