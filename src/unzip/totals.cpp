#include "unzip/totals.h"

#include <vector>

#include "unzip/listing_parser.h"
#include "util/numbers.h"
#include "util/text.h"

namespace unzip {

namespace {

constexpr size_t kTotalsWords = 9;

bool StartsWithDigit(const std::string& text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

}  // namespace

std::string TotalsStatusText(const std::string& line, int entryCount) {
    std::vector<std::string> w;
    for (const Word& word : SplitWords(line, kTotalsWords))
        w.push_back(line.substr(word.start, word.end - word.start));
    w.resize(kTotalsWords);
    // UnZip's message about an empty archive (or any text without a byte count).
    if (!StartsWithDigit(w[2])) {
        w[2] = "0";
        w[5] = "0";
        w[8] = "0.0%";
    }
    w[0] = util::FormatCount(static_cast<uint32_t>(entryCount < 0 ? 0 : entryCount));
    util::GroupDigits(w[2]);
    util::GroupDigits(w[5]);
    return util::Format("  %s %s %s bytes uncompressed, %s bytes compressed:  %s", w[0].c_str(),
                        w[1].c_str(), w[2].c_str(), w[5].c_str(), w[8].c_str());
}

}  // namespace unzip
