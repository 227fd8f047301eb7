// UnZip's exit codes in plain words, shown with a tone, a copy on standard error and the
// warning alarm.
#pragma once

#include <string>

namespace unzip {

// The full text for `exitCode` and the archive (the fourteen explanations or the fallback).
std::string UnzipExitText(const std::string& archivePath, unsigned exitCode);
void UnzipExitMessage(const std::string& archivePath, unsigned exitCode);
// Formats like printf, beeps, copies "\n%s" to standard error, sounds the warning alarm
// and shows the text (caption "Corvane", style 0x4000).
void AlarmBox(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace unzip
