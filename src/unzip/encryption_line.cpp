/*
 * Tests the first letter of the fifth word; a line with fewer words counts as not encrypted.
 */
#include "unzip/encryption_line.h"

#include "unzip/listing_parser.h"

namespace unzip {

bool LineShowsEncrypted(const std::string& line) {
    const std::vector<Word> words = SplitWords(line, 5);
    if (words.size() < 5) return false;
    const char first = line[words[4].start];
    return first >= 'A' && first <= 'Z';
}

}  // namespace unzip
