// What UnZip itself says about a member it refuses or fails to extract, read from its
// output lines (standard output and error in one stream), and our texts for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace unzip {

enum class FailureKind {
    Refused,        // "checkdir error: ..." then "unable to process X."
    WrongPassword,  // "skipping: X  incorrect password"
    NoPassword,     // the same line after an answer left empty (the user cancelled)
    NeedsPassword,  // "skipping: X  unable to get password": a run without a terminal
    Aes,            // an AES member: "need PK compat. v5.1" or method 99
    Unsupported,    // any other "skipping: X  reason"
    BadCrc,         // "extracting: X  bad CRC ..."
    BadData,        // "error: invalid compressed data ..." after the member's line
    Overlapped,     // "error: invalid zip file with overlapped components (possible zip
                    // bomb)": UnZip stops before the member that overlaps another
};

struct MemberFailure {
    std::string member;  // as UnZip named it
    FailureKind kind = FailureKind::Unsupported;
    std::string detail;  // UnZip's own reason, where it gave one
};

// Reads UnZip's lines about failing members. One reader per run: a "checkdir error" and
// a damaged member's error refer to lines before them.
class FailureReader {
  public:
    // `currentMember`: the member whose extraction line came last (empty if none).
    std::optional<MemberFailure> Line(std::string_view line, const std::string& currentMember);

  private:
    std::string checkdir_;  // the reason of the last "checkdir error", until it is used
};

// Splits a tail " bad CRC 1234abcd  (should be 5678ef90)" off an extraction line's name:
// true when there was one.
bool CutBadCrcTail(std::string& name);

// The box text naming the member and saying why it was not extracted.
std::string FailureText(const MemberFailure& failure);

}  // namespace unzip
