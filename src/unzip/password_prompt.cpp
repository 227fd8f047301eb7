/*
 * Recognises a password question at the end of UnZip's unfinished output line, tells whether an
 * answer can be sent as one line, and erases secrets after use.
 */
#include "unzip/password_prompt.h"

#include <cstring>

#include "util/translation.h"

namespace unzip {

namespace {
constexpr std::string_view kFirst = " password: ";
constexpr std::string_view kAgain = "password incorrect--reenter: ";
}  // namespace

std::optional<PasswordPrompt> ParsePasswordPrompt(const std::string& tail,
                                                  const std::string& archiveArg) {
    // UnZip may write a line of its own just before the question, in the same tail.
    const std::string_view text(tail);
    if (text.ends_with(kAgain)) return PasswordPrompt{"", true};
    if (!text.ends_with(kFirst) || text.empty() || text.front() != '[') return std::nullopt;
    // "[archive] member": the archive is our own argument; the member follows "] ".
    const std::string_view body = text.substr(0, text.size() - kFirst.size());
    const std::string known = "[" + archiveArg + "] ";
    // An archive argument may itself hold "] ": for "a] b.zip" a plain search would stop after
    // "a", so the whole known prefix is tried first. Either way `close` is the index of "] ", and
    // the member starts two bytes on.
    const size_t close = body.starts_with(known) ? known.size() - 2 : body.find("] ");
    if (close == std::string_view::npos) return std::nullopt;
    PasswordPrompt prompt;
    prompt.member = std::string(body.substr(close + 2));
    if (prompt.member.empty()) return std::nullopt;
    return prompt;
}

std::optional<std::string> PasswordProblem(const std::string& password) {
    if (password.size() > kPasswordLimit)
        return util::Fill(QCoreApplication::translate(
            "unzip::Password",
            "\nThe password is too long.\n UnZip reads passwords of at most 80 bytes.\n "));
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    if (password.find_first_of(std::string("\n\r\0", 3)) != std::string::npos)
        return util::Fill(QCoreApplication::translate(
            "unzip::Password",
            "\nThe password holds a line break or a NUL character.\n UnZip cannot read such a "
            "password.\n "));
    return std::nullopt;
}

void Wipe(std::string& secret) {
    // clear() alone leaves the bytes in the buffer, and a plain memset could be optimised away.
    if (!secret.empty()) explicit_bzero(secret.data(), secret.size());
    secret.clear();
}

}  // namespace unzip
