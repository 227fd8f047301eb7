// The desktop's services: the program's desktop entry (a .desktop file in the
// applications folder, with a copy on the desktop), and the default program of a file
// type in mimeapps.list.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// An action a desktop offers beside opening (the "Extract Here" of a launcher's menu): the
// id of its group, its name, and the option Exec puts between the program and the files.
struct DesktopAction {
    std::string id;
    std::string name;
    std::string option;
};

// What a program's .desktop file says.
struct DesktopEntry {
    std::string name;                    // Name
    std::string program;                 // Exec starts it with the file ("%f")
    std::string workingFolder;           // Path; none when empty
    std::vector<std::string> mimeTypes;  // MimeType
    std::string objectId;                // X-Corvane-ObjectId: how the program finds it again
    std::string icon;                    // Icon; none when empty
    std::vector<DesktopAction> actions;  // Actions, each in a group of its own ("%F")
};

// What installing does with an entry file that is there already.
enum class IfExists { Keep, Replace };

// $XDG_DATA_HOME/applications, $XDG_CONFIG_HOME/mimeapps.list, the XDG desktop folder.
std::string ApplicationsFolder();
std::string MimeAppsPath();
std::string DesktopFolder();

// The MIME type of a file-name pattern ("*.ZIP" -> "application/zip"); empty when unknown.
std::string MimeTypeOfPattern(const std::string& pattern);

// One argument of an Exec key, quoted as desktop entries require (before string escapes).
std::string ExecArgument(const std::string& arg);
// A value of a desktop entry's string key, with '\', line feeds, tabs escaped.
std::string EntryString(const std::string& value);
// The desktop file name of an object id: "<CORVANE>" -> "corvane.desktop".
std::string DesktopIdOf(const std::string& objectId);
// The text of the .desktop file.
std::string DesktopEntryText(const DesktopEntry& entry);

// Writes the entry into the applications folder and an executable copy into the desktop
// folder, both named by its object id (by its name when it has none). An entry without an
// icon gets the program's. False on failure, or when the file is there and `ifExists` is
// Keep.
bool InstallDesktopEntry(const DesktopEntry& entry, IfExists ifExists);
// The desktop id ("corvane.desktop") of the installed entry that carries `objectId`, or
// empty when there is none.
std::string FindDesktopEntry(const std::string& objectId);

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
