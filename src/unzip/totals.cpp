#include "unzip/totals.h"

#include <vector>

#include "unzip/listing_parser.h"
#include "util/numbers.h"
#include "util/translation.h"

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
    // zipinfo's word after its count is one of two, said in the user's language; another
    // build's word goes in as it is.
    if (w[1] == "files,")
        //: The status line after a listing. %1 is the number of files, %2 and %3 the bytes
        //: of the members uncompressed and compressed, %4 the ratio. The two leading blanks
        //: keep the text off the status line's edge.
        return util::Fill(
            QCoreApplication::translate(
                "unzip::Totals", "  %1 files, %2 bytes uncompressed, %3 bytes compressed:  %4"),
            {w[0], w[2], w[5], w[8]});
    if (w[1] == "file,")
        //: The status line after a listing of one file; %1 is that number, %2 and %3 the
        //: bytes uncompressed and compressed, %4 the ratio.
        return util::Fill(
            QCoreApplication::translate(
                "unzip::Totals", "  %1 file, %2 bytes uncompressed, %3 bytes compressed:  %4"),
            {w[0], w[2], w[5], w[8]});
    //: The status line after a listing. %1 is the number of files, %2 zipinfo's own word
    //: after its count, %3 and %4 the bytes of the members uncompressed and compressed, %5
    //: the ratio. The two leading blanks keep the text off the status line's edge.
    return util::Fill(
        QCoreApplication::translate("unzip::Totals",
                                    "  %1 %2 %3 bytes uncompressed, %4 bytes compressed:  %5"),
        {w[0], w[1], w[2], w[5], w[8]});
}

std::optional<uint64_t> TotalsCount(const std::string& line) {
    const std::vector<Word> words = SplitWords(line, 2);
    if (words.size() < 2) return std::nullopt;
    uint64_t count = 0;
    for (size_t i = words[0].start; i < words[0].end; ++i) {
        const char c = line[i];
        if (c < '0' || c > '9' || count > UINT64_MAX / 10) return std::nullopt;
        count = count * 10 + static_cast<uint64_t>(c - '0');
    }
    return count;
}

}  // namespace unzip
