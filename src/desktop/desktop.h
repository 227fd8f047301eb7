// The desktop shell's services: program objects become desktop entries
// (WinCreateObject, WinQueryObject), and the default program of a file type lives in
// mimeapps.list (the association entries of the user profile).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace desktop {

inline constexpr unsigned CoFailIfExists = 0;
inline constexpr unsigned CoReplaceIfExists = 1;
inline constexpr unsigned CoUpdateIfExists = 2;

// $XDG_DATA_HOME/applications, $XDG_CONFIG_HOME/mimeapps.list, the XDG desktop folder.
std::string ApplicationsFolder();
std::string MimeAppsPath();
std::string DesktopFolder();

// The MIME type of a file-name pattern ("*.ZIP" -> "application/zip"); empty when unknown.
std::string MimeTypeOfPattern(const std::string& pattern);

// The setup string's "KEY=value" pieces, in order.
std::vector<std::pair<std::string, std::string>> ParseSetup(const std::string& setup);
// One argument of an Exec key, quoted as desktop entries require (before string escapes).
std::string ExecArgument(const std::string& arg);
// A value of a desktop entry's string key, with '\', line feeds, tabs escaped.
std::string EntryString(const std::string& value);
// The desktop file name of an object id: "<CORVANE>" -> "corvane.desktop".
std::string DesktopIdOf(const std::string& objectId);
// The text of the desktop entry for a program object.
std::string DesktopEntryText(const std::string& title, const std::string& setup);

// Writes the desktop entry of the object into the applications folder; location
// "<WP_DESKTOP>" also puts an executable copy in the desktop folder. False on failure,
// or when the object exists and `flags` does not allow replacing it.
bool CreateObject(const std::string& className, const std::string& title, const std::string& setup,
                  const std::string& location, unsigned flags);
// The object's handle, its desktop id ("corvane.desktop"), or empty when there is none.
std::string QueryObject(const std::string& objectId);

// mimeapps.list: the value of `key` in `section`, and the text with it replaced (or
// added), every other line, comment and section kept as it was.
std::optional<std::string> MimeAppsValue(const std::string& content, const std::string& section,
                                         const std::string& key);
std::string WithMimeAppsValue(const std::string& content, const std::string& section,
                              const std::string& key, const std::string& value);

enum class EntryState { Found, Missing, Unreadable };
struct AssociationEntry {
    EntryState state = EntryState::Missing;
    std::string value;
};
// The [Default Applications] entry of `mimeType` in the file `path`.
AssociationEntry QueryAssociation(const std::string& path, const std::string& mimeType);
// Replaces that entry, the file rewritten atomically; errno or 0. A file that exists but
// cannot be read is never rewritten.
int WriteAssociation(const std::string& path, const std::string& mimeType,
                     const std::string& value);

}  // namespace desktop
