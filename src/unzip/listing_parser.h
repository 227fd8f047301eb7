// Pure parsers of UnZip's output lines: blank-separated words with their positions, and the
// member lines of the short and verbose listings read straight into records.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "unzip/entry_record.h"

namespace unzip {

// One word of a line: the bytes [start, end).
struct Word {
    size_t start = 0;
    size_t end = 0;
};

// Up to `maxWords` words separated by white space (blanks, tabs, line ends).
std::vector<Word> SplitWords(std::string_view line, size_t maxWords = static_cast<size_t>(-1));

// The position of the colon that ends the time: the ':' inside word `timeWord` (0-based),
// else the line's last ':', else -1.
long TimeColon(std::string_view line, size_t timeWord);

// A listing's date (yyyy-mm-dd, mm-dd-yyyy, or mm-dd-yy with 70 to 99 in the 1900s) and
// time (hh:mm); false when either is in no such form.
bool ReadDateTime(std::string_view date, std::string_view time, DateTime& out);

// One line of the short listing (Mode 1: "length date hh:mm   path", or with the EAs and
// ACLs words after the length) or of the verbose one (Mode 2: "length method size ratio date
// hh:mm crc32  path") as a record; its path keeps every byte UnZip printed and goes into
// `bytes`. A line in neither layout is read by the offsets from the time's colon.
EntryRecord ParseMode1Line(std::string_view line, RecordBytes& bytes);
EntryRecord ParseMode2Line(std::string_view line, RecordBytes& bytes);

}  // namespace unzip
