// The text form of the settings profile: groups of keys, each key a text or a block of
// bytes. Pure functions; reading and writing the file is the settings' business.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace state {

struct ProfileGroup {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // key, stored value
};

class ProfileFile {
  public:
    // Lines "[group]" and "key=value"; anything else (comments, garbage) is skipped.
    static ProfileFile Parse(const std::string& text);
    std::string Serialize() const;

    // A value that cannot be read counts as missing.
    std::optional<std::string> Text(const std::string& group, const std::string& key) const;
    std::optional<std::string> Bytes(const std::string& group, const std::string& key) const;
    void SetText(const std::string& group, const std::string& key, const std::string& text);
    void SetBytes(const std::string& group, const std::string& key, const std::string& bytes);

    const std::vector<ProfileGroup>& Groups() const { return groups_; }

  private:
    const std::string* Stored(const std::string& group, const std::string& key) const;
    void Store(const std::string& group, const std::string& key, const std::string& value);
    ProfileGroup& GroupNamed(const std::string& name);
    std::vector<ProfileGroup> groups_;
    // Where each group and each key of a group stands, so a profile of many keys is read
    // in time linear in its size.
    std::unordered_map<std::string, size_t> groupAt_;
    std::vector<std::unordered_map<std::string, size_t>> keyAt_;
};

// Texts keep every byte: '\', control characters and a leading blank are escaped.
std::string EscapeText(const std::string& text);
std::optional<std::string> UnescapeText(const std::string& stored);
// Bytes are written as "hex:" and two lower-case digits per byte.
std::string EncodeBytes(const std::string& bytes);
std::optional<std::string> DecodeBytes(const std::string& stored);

}  // namespace state
