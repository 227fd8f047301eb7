// A job's side of UnZip's password questions: the password kept for the archive answers
// the first question of a run, and the user is asked for every other one.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/job.h"
#include "unzip/member_failures.h"
#include "unzip/password_prompt.h"

namespace engine {

class PasswordAnswers {
  public:
    PasswordAnswers(JobContext& context, std::string archivePath, std::string known);
    ~PasswordAnswers();
    PasswordAnswers(const PasswordAnswers&) = delete;
    PasswordAnswers& operator=(const PasswordAnswers&) = delete;

    // A new UnZip run: it has not tried any password yet.
    void NewRun();
    // The answer to one question (nothing: the user cancelled, the member is skipped).
    std::optional<std::string> Answer(const unzip::PasswordPrompt& prompt);
    // A "wrong password" skip of a member the user cancelled, or one that UnZip skipped
    // unasked after a cancel in the same run, is a skip without a password.
    void Explain(unzip::MemberFailure& failure) const;

  private:
    JobContext& ctx_;
    std::string archivePath_;
    std::string known_;
    bool triedThisRun_ = false;
    bool cancelledThisRun_ = false;
    std::set<std::string> asked_;      // this run
    std::set<std::string> cancelled_;  // this run
};

}  // namespace engine
