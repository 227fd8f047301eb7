// Compression methods UnZip 6.0 cannot unpack, in words: from UnZip's reason for skipping
// a member, or from zipinfo's method column when the reason names only a version
// ("need PK compat. v6.3"), as it does for members that newer archivers write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/process.h"

namespace unzip {

// The method of a ZIP method number in words ("LZMA", "XZ"), for the ones UnZip 6.0 cannot
// unpack; empty for others.
std::string UnpackableMethodName(unsigned number);
// The method UnZip's reason names: "unsupported compression method 14", "`LZMA' method
// not supported"; empty when it names none of those.
std::string UnpackableMethodOf(std::string_view reason);
// UnZip skipped the member for the version it needs, not saying the method.
bool NeedsNewerVersion(std::string_view reason);
// The method column of a zipinfo -s line ("-rw-r--r--  6.3 unx  5 b- lzma 80-Jan-01 00:00
// name", or "u093" for a number), in words; empty when the line is no member's or the
// method is not one of those.
std::string ZipinfoLineMethod(std::string_view line);
// True for the methods whose members 7z (p7zip-full) unpacks.
bool SevenZipUnpacks(const std::string& method);

// Runs zipinfo for `member` of `archivePath` and returns its method in words (empty when
// it is none UnZip cannot unpack, or the run fails).
std::string LookUpMethod(platform::ChildSet& children, const std::string& archivePath,
                         const std::string& member);

// "compressed with LZMA, which UnZip 6.0 cannot unpack"
std::string CannotUnpackWords(const std::string& method);
// The line that suggests 7z (ending in a line feed), for a method 7z unpacks; else empty.
std::string SevenZipHint(const std::string& method);

}  // namespace unzip
