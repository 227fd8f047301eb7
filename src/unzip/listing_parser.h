// Pure parsers of UnZip's output lines: blank-separated words with their positions, the
// member lines of the two listing layouts and the totals line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "unzip/entry_record.h"

namespace unzip {

// One word of a line: the bytes [start, end).
struct Word {
    size_t start = 0;
    size_t end = 0;
};

// Up to `maxWords` words separated by white space (blanks, tabs, line ends).
std::vector<Word> SplitWords(const std::string& line, size_t maxWords = static_cast<size_t>(-1));
// The same into `words` (room for `maxWords`); returns how many were found.
size_t SplitWordsInto(const std::string& line, Word* words, size_t maxWords);

// The position of the colon that ends the time: the ':' inside word `timeWord` (0-based),
// else the line's last ':', else -1.
long TimeColon(const std::string& line, size_t timeWord);

// One line of the short (Mode 1) or verbose (Mode 2) listing as a record.
EntryRecord ParseMode1Line(const std::string& line);
EntryRecord ParseMode2Line(const std::string& line);

}  // namespace unzip
