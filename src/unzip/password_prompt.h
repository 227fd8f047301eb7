// UnZip's questions for a password, as it writes them to its terminal: the first for a
// member ("[archive] member password: ") and the next after a wrong answer ("password
// incorrect--reenter: "), neither ending in a line feed.
#pragma once

#include <optional>
#include <string>

namespace unzip {

// This UnZip reads at most this many bytes of a password; a longer answer is refused.
inline constexpr size_t kPasswordLimit = 80;

struct PasswordPrompt {
    std::string member;  // empty for a repeated question: the member last asked for
    bool again = false;  // the answer before was wrong
};

// The question that `tail` (output after the last line feed) ends with, if any.
// `archiveArg` is the archive as UnZip was given it, which the first question repeats.
std::optional<PasswordPrompt> ParsePasswordPrompt(const std::string& tail,
                                                  const std::string& archiveArg);

// Why a password cannot be handed to UnZip as it is, or nothing when it can: over the
// limit, or holding a line feed, carriage return or NUL (each would end or cut the answer).
std::optional<std::string> PasswordProblem(const std::string& password);

// Overwrites the bytes of a secret before it is released.
void Wipe(std::string& secret);

}  // namespace unzip
