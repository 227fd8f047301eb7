// UnZip's lines while it tests an archive (`unzip -t`): which members it tested, which
// failed and why. "    testing: a.txt                    OK", a CRC error on the same line,
// or a line without a result followed by "  error:  ..." lines; "   skipping: ..." for a
// member it could not test; lines about the archive itself (a missing directory, a bad
// offset) belong to no member.
#pragma once

#include <string>
#include <vector>

namespace unzip {

struct TestFailure {
    std::string member;  // as UnZip printed it; empty for a line about the archive
    std::string reason;  // UnZip's words
};

class TestLineReader {
  public:
    // One output line, without its line feed.
    void Line(const std::string& line);
    // The output has ended: a member still waiting for its result failed without one.
    void Finish();

    // Members tested so far that are files (folder entries are not counted).
    int Files() const { return files_; }
    const std::vector<TestFailure>& Failures() const { return failures_; }

  private:
    void Member(const std::string& name, std::string result);
    int files_ = 0;
    std::vector<TestFailure> failures_;
    std::string pending_;  // a member whose result follows on later lines
    bool havePending_ = false;
    bool lastFailed_ = false;  // continuation lines belong to the last failure
};

}  // namespace unzip
