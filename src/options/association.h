// Making the program's desktop entry the default program of the ZIP file types.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace options {

// How the program finds its desktop entry again.
inline constexpr char kObjectId[] = "<CORVANE>";
// The file-name patterns of ZIP archives: the desktop entry opens them, and each is made
// to open with it.
inline constexpr const char* kZipPatterns[] = {"*.zip", "*.*.zip", "*.*.*.zip", "*.*.*.*.zip",
                                               "*.*.*.*.*.zip"};

// The MIME type of each pattern, in the patterns' order (empty for one the MIME database
// does not know), and the types among them, each once.
std::vector<std::string> ZipPatternTypes();
std::vector<std::string> DistinctTypes(const std::vector<std::string>& types);

// The handles of an entry ("a.desktop;b.desktop;") and back.
std::vector<std::string> HandleList(const std::string& value);
std::string HandleValue(const std::vector<std::string>& handles, bool trailingSeparator = true);
// `handle` first; the others keep their order.
void PutFirst(std::vector<std::string>& handles, const std::string& handle);

// Puts the program's desktop entry first among the default programs of `mimeType` in the
// user's mimeapps.list; failures are shown, owned by `owner`.
void MakeDefaultForType(QWidget* owner, const std::string& mimeType);

}  // namespace options
