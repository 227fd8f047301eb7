// The controlling terminal: whether standard error is one, and a password read from it
// with its echo off.
#pragma once

#include <optional>
#include <string>

namespace platform {

bool StandardErrorIsTerminal();
// The width of the terminal standard error writes to, in columns; 0 when it is none.
int StandardErrorColumns();
// Writes `prompt` to the controlling terminal and reads one line there with the echo off
// (the echo comes back even when the read fails). Nothing when the process has no
// terminal or the input ends.
std::optional<std::string> ReadSecretFromTerminal(const std::string& prompt);

}  // namespace platform
