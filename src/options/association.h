// Making the program object the default program of a file-name pattern.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace options {

inline constexpr char kObjectId[] = "<CORVANE>";
inline constexpr char kAssocApplication[] = "PMWP_ASSOC_FILTER";
// The patterns whose default program the Editor page sets.
inline constexpr const char* kDefaultFilters[] = {"*.ZIP", "*.*.ZIP", "*.*.*.ZIP", "*.*.*.*.ZIP",
                                                  "*.*.*.*.*.ZIP"};

// One association entry: none when it does not exist or is empty; `failed` when it
// exists but could not be read (the user has been told).
struct ProfileData {
    std::optional<std::string> data;
    bool failed = false;
};
// The entry `key` of `application` in `profile` (the mimeapps.list file).
ProfileData ReadProfileData(QWidget* owner, const std::string& application, const std::string& key,
                            const std::string& profile);

// The handles of an entry ("a.desktop;b.desktop;") and back.
std::vector<std::string> HandleList(const std::string& value);
std::string HandleValue(const std::vector<std::string>& handles, bool trailingSeparator = true);
// `handle` first; the others keep their order.
void PutFirst(std::vector<std::string>& handles, const std::string& handle);

// Puts the program object first in the entry of `filter`, in the user's mimeapps.list.
void MakeDefaultForFilter(QWidget* owner, const std::string& filter);

}  // namespace options
