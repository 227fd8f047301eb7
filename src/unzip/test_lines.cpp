#include "unzip/test_lines.h"

#include <array>
#include <string_view>

#include "util/text.h"
#include "util/translation.h"

namespace unzip {

namespace {

// A member line: "    testing: " or "   skipping: ", then the name padded to 22 columns
// and a blank, then the result.
constexpr std::string_view kTesting = "    testing: ";
constexpr std::string_view kSkipping = "   skipping: ";
constexpr size_t kNameColumns = 22;
// Results that may follow a name of any length; found from the right, so a name that
// holds the same words keeps them.
constexpr std::array<std::string_view, 8> kResults = {
    " bad CRC ",           " bad extra-field entry:", " unsupported compression method",
    " need PK compat.",    " unable to get password", " incorrect password",
    " bad zipfile offset", " invalid compressed data"};
// Longer reasons are cut: a broken archive may print many continuation lines.
constexpr size_t kReasonLimit = 1000;

// The lines that end a test and say nothing of a member.
bool IsSummary(std::string_view line) {
    return line.starts_with("Archive:  ") || line.starts_with("No errors detected in ") ||
           line.starts_with("At least one error was detected in ") ||
           line.starts_with("Caution:  zero files tested in ") || line.starts_with("warning:  ");
}

bool IsFolder(const std::string& name) {
    return !name.empty() && name.back() == '/';
}

void AppendReason(std::string& reason, std::string_view more) {
    if (reason.size() >= kReasonLimit) return;
    if (!reason.empty()) reason += ' ';
    reason.append(more.substr(0, kReasonLimit - reason.size()));
}

}  // namespace

void TestLineReader::Member(const std::string& name, std::string result) {
    if (!IsFolder(name)) ++files_;
    lastFailed_ = result != "OK";
    if (lastFailed_) failures_.push_back({name, std::move(result)});
}

void TestLineReader::Line(std::string_view line) {
    const bool testing = line.starts_with(kTesting);
    if (testing || line.starts_with(kSkipping)) {
        Finish();
        const std::string_view rest = line.substr(kTesting.size());
        // No result yet: it follows on the next lines ("  error:  ...").
        if (testing && !rest.empty() && rest.back() == ' ') {
            pending_ = std::string(util::TrimBlanks(rest));
            havePending_ = true;
            lastFailed_ = false;
            return;
        }
        if (testing && rest.size() >= 3 && rest.substr(rest.size() - 3) == " OK") {
            Member(std::string(util::TrimBlanks(rest.substr(0, rest.size() - 2))), "OK");
            return;
        }
        size_t cut = std::string_view::npos;
        for (std::string_view result : kResults) {
            const size_t at = rest.rfind(result);
            if (at != std::string_view::npos && (cut == std::string_view::npos || at < cut))
                cut = at;
        }
        // Another result: the name's padded columns tell where it ends.
        if (cut == std::string_view::npos && rest.size() > kNameColumns + 1 &&
            rest[kNameColumns] == ' ')
            cut = kNameColumns;
        if (cut == std::string_view::npos) {
            Member(std::string(util::TrimBlanks(rest)), "");
            return;
        }
        Member(std::string(util::TrimBlanks(rest.substr(0, cut))),
               std::string(util::TrimBlanks(rest.substr(cut))));
        return;
    }
    if (IsSummary(line)) {
        Finish();
        lastFailed_ = false;
        return;
    }
    const std::string_view words = util::TrimBlanks(line);
    if (words.empty()) return;
    if (havePending_) {
        // The waiting member's result: "  error:  invalid compressed data to inflate".
        std::string_view reason = words;
        if (reason.starts_with("error:")) reason = util::TrimBlanks(reason.substr(6));
        havePending_ = false;
        Member(pending_, std::string(reason.substr(0, kReasonLimit)));
        return;
    }
    // An indented line goes on with the last failure's reason.
    if (lastFailed_ && !failures_.empty() && line.front() == ' ' && !words.starts_with("error:")) {
        AppendReason(failures_.back().reason, words);
        return;
    }
    // A line about the archive itself; its continuation lines join it.
    failures_.push_back({"", std::string(words.substr(0, kReasonLimit))});
    lastFailed_ = true;
}

void TestLineReader::Finish() {
    if (!havePending_) return;
    havePending_ = false;
    //: A member's result in a test report when UnZip's output ended before it gave one.
    Member(pending_, util::Fill(QCoreApplication::translate("unzip::TestLines", "no result")));
}

}  // namespace unzip
