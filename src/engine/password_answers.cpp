#include "engine/password_answers.h"

namespace engine {

PasswordAnswers::PasswordAnswers(JobContext& context, std::string archivePath, std::string known)
    : ctx_(context), archivePath_(std::move(archivePath)), known_(std::move(known)) {}

PasswordAnswers::~PasswordAnswers() {
    unzip::Wipe(known_);
}

void PasswordAnswers::NewRun() {
    triedThisRun_ = false;
    cancelledThisRun_ = false;
    asked_.clear();
    cancelled_.clear();
}

std::optional<std::string> PasswordAnswers::Answer(const unzip::PasswordPrompt& prompt) {
    // UnZip tries the password it was last given on every later member by itself, and asks
    // only when that fails: a first question after any answer in this run means "wrong".
    if (!prompt.again && !triedThisRun_ && !known_.empty()) {
        triedThisRun_ = true;
        return known_;
    }
    const bool wrong = prompt.again || triedThisRun_;
    asked_.insert(prompt.member);
    std::optional<std::string> given =
        ctx_.Stopping() ? std::nullopt : ctx_.AskPassword({archivePath_, prompt.member, wrong});
    if (!given) {
        cancelled_.insert(prompt.member);
        cancelledThisRun_ = true;
        return std::nullopt;
    }
    triedThisRun_ = true;
    unzip::Wipe(known_);
    known_ = *given;
    return given;
}

void PasswordAnswers::Explain(unzip::MemberFailure& failure) const {
    if (failure.kind != unzip::FailureKind::WrongPassword) return;
    if (cancelled_.contains(failure.member) ||
        (cancelledThisRun_ && !asked_.contains(failure.member)))
        failure.kind = unzip::FailureKind::NoPassword;
}

}  // namespace engine
