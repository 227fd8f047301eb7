#include "util/path_match.h"

#include <algorithm>
#include <array>

namespace util {

namespace {

constexpr std::array<unsigned char, 256> kFold = [] {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<unsigned char>(i >= 'A' && i <= 'Z' ? i - 'A' + 'a' : i);
    return t;
}();

inline unsigned char Fold(char c) {
    return kFold[static_cast<unsigned char>(c)];
}

// `needle` (folded) anywhere in `hay`.
bool Contains(std::string_view hay, std::string_view needle) {
    if (needle.size() > hay.size()) return false;
    if (needle.empty()) return true;
    const unsigned char first = static_cast<unsigned char>(needle.front());
    const size_t last = hay.size() - needle.size();
    const char* h = hay.data();
    const char* n = needle.data();
    for (size_t i = 0; i <= last; ++i) {
        if (Fold(h[i]) != first) continue;
        size_t k = 1;
        while (k < needle.size() && Fold(h[i + k]) == static_cast<unsigned char>(n[k])) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

// The end of the character that starts at `at`: a byte and the UTF-8 continuation bytes
// after it, so '?' stands for a whole letter of a UTF-8 name.
inline size_t NextChar(std::string_view s, size_t at) {
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    return at;
}

// The whole of `s` against `pattern` (folded). Each '*' remembers where it stood; a
// mismatch goes back to the last one and lets it take one more character, so the work
// stays within the sizes' product.
bool Glob(std::string_view s, std::string_view pattern) {
    size_t p = 0, i = 0;
    size_t starP = std::string_view::npos, starS = 0;
    while (i < s.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starS = i;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            i = NextChar(s, i);
        } else if (p < pattern.size() && Fold(s[i]) == static_cast<unsigned char>(pattern[p])) {
            ++p;
            ++i;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            starS = NextChar(s, starS);
            i = starS;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool IsWildcardPattern(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

PathMatcher::PathMatcher(std::vector<std::string> forms) {
    for (std::string& f : forms) {
        if (f.empty()) continue;
        for (char& c : f) c = static_cast<char>(Fold(c));
        if (std::find(forms_.begin(), forms_.end(), f) == forms_.end())
            forms_.push_back(std::move(f));
    }
    pattern_ = !forms_.empty() && IsWildcardPattern(forms_.front());
    for (const std::string& f : forms_)
        least_.push_back(pattern_ ? f.size() - std::count(f.begin(), f.end(), '*') : f.size());
}

bool PathMatcher::Matches(std::string_view path) const {
    for (size_t i = 0; i < forms_.size(); ++i) {
        if (path.size() < least_[i]) continue;
        if (pattern_ ? Glob(path, forms_[i]) : Contains(path, forms_[i])) return true;
    }
    return false;
}

bool PathMatcher::Narrows(const PathMatcher& before) const {
    if (pattern_ || before.pattern_ || before.forms_.empty()) return false;
    // Each form must hold one of the forms before: a path holding it held that one too.
    for (const std::string& f : forms_) {
        bool holds = false;
        for (const std::string& b : before.forms_) holds = holds || f.find(b) != std::string::npos;
        if (!holds) return false;
    }
    return true;
}

}  // namespace util
