/*
 * Turns profile text into ordered groups of key and value pairs and back again. Values stay in
 * their stored, encoded form inside the groups: SetText and SetBytes encode on the way in, Text
 * and Bytes decode on the way out, and Parse and Serialize pass them through as they are. The two
 * maps hold positions into the vectors, which works because groups and entries are only ever
 * appended or overwritten, not removed. Parse and both setters write through Store, so a repeated
 * key keeps its first place and takes the last value.
 */
#include "state/profile_file.h"

namespace state {

namespace {

constexpr char kHexPrefix[] = "hex:";
constexpr char kDigits[] = "0123456789abcdef";

// The '\r' is dropped only at the end, which lets a file with CRLF line ends parse like one with
// LF.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// Upper-case digits are read too, though none are written. The -1 must be tested before two digits
// are combined.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string EscapeText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            // Blanks at either end are escaped because Parse trims values, and a line feed because
            // it would end the entry: " a b" is stored as "\x20a b", the inner blank untouched.
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f || ((c == ' ' || c == '\t') && i == 0) ||
                   ((c == ' ' || c == '\t') && i + 1 == text.size())) {
            out += "\\x";
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// One bad escape rejects the whole value: a lone '\' or a cut "\x4" at the end gives nullopt, not
// a partial text.
std::optional<std::string> UnescapeText(const std::string& stored) {
    std::string out;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] != '\\') {
            out += stored[i];
            continue;
        }
        if (i + 1 < stored.size() && stored[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (i + 3 < stored.size() && stored[i + 1] == 'x' && HexValue(stored[i + 2]) >= 0 &&
                   HexValue(stored[i + 3]) >= 0) {
            out += static_cast<char>(HexValue(stored[i + 2]) * 16 + HexValue(stored[i + 3]));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string EncodeBytes(const std::string& bytes) {
    std::string out = kHexPrefix;
    out.reserve(out.size() + 2 * bytes.size());
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

std::optional<std::string> DecodeBytes(const std::string& stored) {
    // The array's size counts the closing NUL, hence the minus one: p is 4.
    const size_t p = sizeof kHexPrefix - 1;
    // The prefix test must come first: it fails for a text shorter than the prefix, whose size
    // minus p would wrap around. "hex:" alone passes and gives an empty block.
    if (stored.compare(0, p, kHexPrefix) != 0 || (stored.size() - p) % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve((stored.size() - p) / 2);
    for (size_t i = p; i < stored.size(); i += 2) {
        const int hi = HexValue(stored[i]), lo = HexValue(stored[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

ProfileFile ProfileFile::Parse(const std::string& text) {
    ProfileFile file;
    ProfileGroup* current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            // A header seen before reopens its group. Adding a group may move the vector's
            // storage, so `current` is set anew here; the Store below finds its group present and
            // leaves the pointer valid.
            current = &file.GroupNamed(line.substr(1, line.size() - 2));
            continue;
        }
        // The first '=' splits the line, so a value may hold more of them.
        const size_t eq = line.find('=');
        if (current == nullptr || eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq));
        if (key.empty()) continue;
        file.Store(current->name, key, Trim(line.substr(eq + 1)));
    }
    return file;
}

std::string ProfileFile::Serialize() const {
    size_t size = 0;
    for (const ProfileGroup& g : groups_) {
        // The 4 covers both brackets, the line feed and the blank line between groups; the 2 below
        // covers '=' and the line feed.
        size += g.name.size() + 4;
        for (const auto& [key, value] : g.entries) size += key.size() + value.size() + 2;
    }
    std::string out;
    out.reserve(size);
    for (const ProfileGroup& g : groups_) {
        if (!out.empty()) out += '\n';
        out += '[';
        out += g.name;
        out += "]\n";
        for (const auto& [key, value] : g.entries) {
            out += key;
            out += '=';
            out += value;
            out += '\n';
        }
    }
    return out;
}

ProfileGroup& ProfileFile::GroupNamed(const std::string& name) {
    // The next free position is offered as the index and taken only for a new name. keyAt_ must
    // grow together with groups_, since one index serves both.
    const auto [at, added] = groupAt_.try_emplace(name, groups_.size());
    if (added) {
        groups_.push_back({name, {}});
        keyAt_.emplace_back();
    }
    return groups_[at->second];
}

// The pointer leads into the entries and holds only until the next Store.
const std::string* ProfileFile::Stored(const std::string& group, const std::string& key) const {
    const auto g = groupAt_.find(group);
    if (g == groupAt_.end()) return nullptr;
    const auto k = keyAt_[g->second].find(key);
    return k == keyAt_[g->second].end() ? nullptr : &groups_[g->second].entries[k->second].second;
}

void ProfileFile::Store(const std::string& group, const std::string& key,
                        const std::string& value) {
    // This call must precede the lookup below, where operator[] would enter an absent group at
    // position 0.
    ProfileGroup& target = GroupNamed(group);
    auto& keys = keyAt_[groupAt_[group]];
    const auto [at, added] = keys.try_emplace(key, target.entries.size());
    if (added)
        target.entries.emplace_back(key, value);
    else
        target.entries[at->second].second = value;
}

std::optional<std::string> ProfileFile::Text(const std::string& group,
                                             const std::string& key) const {
    const std::string* v = Stored(group, key);
    return v ? UnescapeText(*v) : std::nullopt;
}

std::optional<std::string> ProfileFile::Bytes(const std::string& group,
                                              const std::string& key) const {
    const std::string* v = Stored(group, key);
    return v ? DecodeBytes(*v) : std::nullopt;
}

void ProfileFile::SetText(const std::string& group, const std::string& key,
                          const std::string& text) {
    Store(group, key, EscapeText(text));
}

void ProfileFile::SetBytes(const std::string& group, const std::string& key,
                           const std::string& bytes) {
    Store(group, key, EncodeBytes(bytes));
}

}  // namespace state
