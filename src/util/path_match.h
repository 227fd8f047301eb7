// Finding members by their path bytes: a text found anywhere in the path, or, when the
// text holds '*' or '?', a wildcard pattern over the whole path ('*' any run, '?' one
// character; every other byte, '[' and '\' too, stands for itself). ASCII letters match
// in either case. A text may come in several byte forms (UTF-8 and ISO-8859-1, as typed,
// in small and in capital letters): a path matches when one form does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace util {

class PathMatcher {
  public:
    PathMatcher() = default;
    explicit PathMatcher(std::vector<std::string> forms);

    bool Empty() const { return forms_.empty(); }
    bool Matches(std::string_view path) const;
    // True when every path this matches is matched by `before` too: a longer text that
    // holds the one before (never a pattern), so only the paths it matched need a test.
    bool Narrows(const PathMatcher& before) const;

  private:
    std::vector<std::string> forms_;  // ASCII letters in small form, duplicates gone
    std::vector<size_t> least_;       // the shortest path each pattern form can match
    bool pattern_ = false;
};

// True when the text is a wildcard pattern.
bool IsWildcardPattern(std::string_view text);

}  // namespace util
