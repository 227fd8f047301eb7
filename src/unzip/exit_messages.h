// UnZip's exit codes in plain words, naming the archive.
#pragma once

#include <string>

namespace unzip {

// The full text for `exitCode` and the archive (the fourteen explanations or the fallback).
std::string UnzipExitText(const std::string& archivePath, unsigned exitCode);

}  // namespace unzip
