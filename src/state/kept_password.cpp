#include "state/kept_password.h"

#include "unzip/password_prompt.h"

namespace state {

KeptPassword::~KeptPassword() {
    Forget();
}

const std::string& KeptPassword::For(const std::string& archive) const {
    return !archive.empty() && archive == archive_ ? password_ : none_;
}

void KeptPassword::Keep(const std::string& archive, std::string&& password) {
    Forget();
    archive_ = archive;
    // Copied rather than moved: a short string's bytes would stay behind in the source.
    password_.assign(password);
    unzip::Wipe(password);
}

void KeptPassword::Forget() {
    unzip::Wipe(password_);
    archive_.clear();
}

}  // namespace state
