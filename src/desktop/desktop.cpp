/*
 * Builds desktop entries and default-application associations as text and writes them under the
 * user's XDG folders. InstallDesktopEntry derives a file name from the object id, settles the
 * icon, and writes the same text to the applications folder and then to the desktop;
 * FindDesktopEntry later recognises that entry by its X-Corvane-ObjectId line. QueryAssociation
 * and WriteAssociation both find their key through Locate, which works on whole lines, so an
 * update touches one key and keeps the comments, order and other sections of the list.
 */
#include "desktop/desktop.h"

#include <QMimeDatabase>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "desktop/program_icon.h"
#include "platform/files.h"
#include "platform/process.h"

namespace desktop {

namespace {

constexpr char kDefaultApplications[] = "Default Applications";

// An empty or relative value counts as not set: XDG_DATA_HOME=data gives the home folder plus
// "/.local/share". Callers can therefore append to an absolute base.
std::string XdgFolder(const char* variable, const char* fallback) {
    std::string base = platform::GetEnv(variable);
    if (base.empty() || base[0] != '/') base = platform::HomeFolder() + fallback;
    return base;
}

// A carriage return goes only from the end, so lines of a CRLF file compare equal to plain ones.
// Newlines are not trimmed.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// Makes each missing level from the top down. The search starts at 1 to pass over the root slash:
// "/a/b" gives "/a", then, with no slash left, the whole "/a/b". Results are not reported here; a
// caller notices a missing folder when its write into it fails.
void MakeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!platform::IsDirectory(part)) platform::MakeDirectory(part, 0755);
        if (slash == std::string::npos) break;
    }
}

// A link (a dotfile kept elsewhere) is followed, so the file it names is rewritten.
std::string Resolved(const std::string& path) {
    if (!platform::IsSymlink(path)) return path;
    const std::string real = platform::CanonicalPath(path);
    // A link that cannot be resolved keeps its own path, which QueryAssociation and
    // WriteAssociation then still see as a link.
    return real.empty() ? path : real;
}

// "a\nb" and "a\nb\n" both give two lines; trailingNewline tells them apart, so that
// WithMimeAppsValue can put the text back as it was. Empty content gives no lines. Carriage
// returns stay in the lines.
std::vector<std::string> SplitLines(const std::string& content, bool* trailingNewline) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        lines.push_back(content.substr(pos, end - pos));
        pos = end + 1;
    }
    *trailingNewline = !content.empty() && content.back() == '\n';
    return lines;
}

// mimeapps.list or a desktop entry, read without ever waiting: a regular file only (a
// named pipe in its place is refused, never opened to wait for a writer), at most 16 MiB.
std::optional<std::string> ReadListFile(const std::string& path) {
    constexpr size_t kLimit = 16 << 20;
    platform::LimitedRead read = platform::ReadFileUpTo(path, kLimit);
    // Nothing returned covers a missing file as well as a refused one, so callers that must tell
    // them apart check for the file first.
    if (read.state != platform::ReadState::Ok) return std::nullopt;
    return std::move(read.data);
}

bool IsHeader(const std::string& line) {
    const std::string t = Trim(line);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

// The key of a "key=value" line, or empty for comments and other lines.
std::string KeyOf(const std::string& line) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#' || t[0] == '[') return {};
    const size_t eq = t.find('=');
    return eq == std::string::npos ? std::string() : Trim(t.substr(0, eq));
}

// Indexes into the lines given to Locate; -1 means not found. They hold only until lines are
// inserted or removed.
struct Located {
    long header = -1;   // line of the section's header
    long line = -1;     // line of the key
    long lastKey = -1;  // last key line of the section
};

// Finds where a key stands, or where it could be added. The first of duplicate keys wins, and keys
// compare with case. lastKey ignores blanks and comments, so a new key lands directly after the
// existing ones rather than after the blank line before the next section.
Located Locate(const std::vector<std::string>& lines, const std::string& section,
               const std::string& key) {
    Located at;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IsHeader(lines[i])) {
            if (inside) break;  // the first such section is the one used
            inside = Trim(lines[i]) == "[" + section + "]";
            if (inside) at.header = static_cast<long>(i);
            continue;
        }
        if (!inside) continue;
        const std::string k = KeyOf(lines[i]);
        if (k.empty()) continue;
        at.lastKey = static_cast<long>(i);
        if (k == key && at.line < 0) at.line = static_cast<long>(i);
    }
    return at;
}

}  // namespace

std::string ApplicationsFolder() {
    return XdgFolder("XDG_DATA_HOME", "/.local/share") + "/applications";
}

std::string MimeAppsPath() {
    return XdgFolder("XDG_CONFIG_HOME", "/.config") + "/mimeapps.list";
}

std::string DesktopFolder() {
    // The command's output ends in a newline, which Trim leaves and the loop below removes. A
    // failed command gives an empty string and so the fallback under the home folder.
    std::string folder = Trim(platform::OutputOf("xdg-user-dir", {"DESKTOP"}, 5000).value_or(""));
    while (!folder.empty() && folder.back() == '\n') folder.pop_back();
    if (folder.empty() || folder[0] != '/') folder = platform::HomeFolder() + "/Desktop";
    return folder;
}

// Wildcards become a letter to make a plausible file name: "*.zip" is looked up as "x.zip". Only
// the name is matched, so no such file need exist. Qt's default type means that nothing matched,
// and is returned as empty.
std::string MimeTypeOfPattern(const std::string& pattern) {
    std::string name = pattern;
    for (char& c : name)
        if (c == '*' || c == '?') c = 'x';
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(name),
                                                           QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return {};
    return type.name().toStdString();
}

// Quotes one argument for an Exec line. A percent sign is doubled even without quotes, because a
// single one starts a field code. An empty argument becomes a pair of quotes so that it isn't
// lost. The result still has to pass through EntryString: a$b becomes "a\$b" here and "a\\$b" in
// the file.
std::string ExecArgument(const std::string& arg) {
    static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    const bool quote = arg.empty() || arg.find_first_of(reserved) != std::string::npos;
    for (char c : arg) {
        if (c == '%')
            out += "%%";
        else if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            out += std::string("\\") + c;
        else
            out += c;
    }
    return quote ? "\"" + out + "\"" : out;
}

// Escapes a value for a desktop entry; a raw newline would end the value and start another line of
// the file.
std::string EntryString(const std::string& value) {
    std::string out;
    for (char c : value) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Angle brackets are dropped and other characters outside the kept set become underscores: "<My
// Zip:1>" gives "my_zip_1.desktop". Each byte of a UTF-8 letter gives its own underscore.
// Different ids can share a file name ("A b" and "a_b"), which is why FindDesktopEntry also checks
// the id stored inside.
std::string DesktopIdOf(const std::string& objectId) {
    std::string id;
    for (char c : objectId) {
        if (c == '<' || c == '>') continue;
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        id += keep ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '_';
    }
    return (id.empty() ? std::string("object") : id) + ".desktop";
}

std::string DesktopEntryText(const DesktopEntry& entry) {
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + EntryString(entry.name) + "\n";
    // xdg-mime takes the first blank-separated word of Exec as the program, blind to
    // quotes: a path that must be quoted goes behind env, whose own path has no blank.
    std::string program = ExecArgument(entry.program);
    // A leading quote shows that ExecArgument had to quote: /opt/my app/x becomes env "/opt/my
    // app/x". The actions below reuse this same string.
    if (!program.empty() && program.front() == '"') program = "env " + program;
    text += "Exec=" + EntryString(program) + " %f\n";
    if (!entry.workingFolder.empty()) text += "Path=" + EntryString(entry.workingFolder) + "\n";
    text += "Terminal=false\n";
    if (!entry.mimeTypes.empty()) {
        text += "MimeType=";
        for (const std::string& type : entry.mimeTypes) text += EntryString(type) + ";";
        text += "\n";
    }
    text += "Categories=Utility;Archiving;\n";
    if (!entry.objectId.empty()) text += "X-Corvane-ObjectId=" + EntryString(entry.objectId) + "\n";
    if (!entry.icon.empty()) text += "Icon=" + EntryString(entry.icon) + "\n";
    // After every key of the entry's own group, so an older reader finds those unchanged.
    if (!entry.actions.empty()) {
        text += "Actions=";
        for (const DesktopAction& action : entry.actions) text += EntryString(action.id) + ";";
        text += "\n";
        for (const DesktopAction& action : entry.actions) {
            text += "\n[Desktop Action " + action.id + "]\n";
            text += "Name=" + EntryString(action.name) + "\n";
            // The option is quoted as one argument, blanks included. %F hands over all the
            // selected files at once, while %f above takes a single file.
            text += "Exec=" + EntryString(program + " " + ExecArgument(action.option)) + " %F\n";
        }
    }
    return text;
}

// False means either that an existing entry was kept or that a write failed. The applications
// entry is written first and stays if the desktop copy then fails.
bool InstallDesktopEntry(const DesktopEntry& entry, IfExists ifExists) {
    const std::string id = DesktopIdOf(entry.objectId.empty() ? entry.name : entry.objectId);
    const std::string folder = ApplicationsFolder();
    const std::string path = folder + "/" + id;
    if (platform::FileSize(path) >= 0 && ifExists == IfExists::Keep) return false;

    DesktopEntry installed = entry;
    if (installed.icon.empty()) installed.icon = InstalledIcon(entry.program);
    if (installed.icon.empty()) {
        // Not installed: the program's icon beside the entries, named by its full path.
        const std::string iconFolder = XdgFolder("XDG_DATA_HOME", "/.local/share") + "/icons";
        // Eight is the length of ".desktop", which DesktopIdOf always appends: "my_zip_1.desktop"
        // gives "my_zip_1.png".
        const std::string icon = iconFolder + "/" + id.substr(0, id.size() - 8) + ".png";
        MakeFolders(iconFolder);
        // If the icon cannot be saved the field stays empty, and the entry is written without an
        // Icon key.
        if (SaveProgramIcon(icon)) installed.icon = icon;
    }
    const std::string text = DesktopEntryText(installed);

    MakeFolders(folder);
    if (platform::WriteFileAtomically(path, text) != 0) return false;
    const std::string desktop = DesktopFolder();
    MakeFolders(desktop);
    const std::string copy = desktop + "/" + id;
    if (platform::WriteFileAtomically(copy, text) != 0) return false;
    platform::SetFileMode(copy, 0755);  // desktops start only entries marked executable
    return true;
}

// Returns the entry's file name, not its path, or empty when there is none or the file belongs to
// another object id.
std::string FindDesktopEntry(const std::string& objectId) {
    const std::string id = DesktopIdOf(objectId);
    const std::optional<std::string> text = ReadListFile(ApplicationsFolder() + "/" + id);
    if (!text) return {};
    bool trailing = false;
    for (const std::string& line : SplitLines(*text, &trailing))
        if (Trim(line) == "X-Corvane-ObjectId=" + EntryString(objectId)) return id;
    return {};
}

std::optional<std::string> MimeAppsValue(const std::string& content, const std::string& section,
                                         const std::string& key) {
    bool trailing = false;
    const std::vector<std::string> lines = SplitLines(content, &trailing);
    const Located at = Locate(lines, section, key);
    if (at.line < 0) return std::nullopt;
    const std::string& line = lines[static_cast<size_t>(at.line)];
    // Cut at the first equals sign, so a value may contain more of them. A key with nothing after
    // it gives an empty string, not a missing value.
    return Trim(line.substr(line.find('=') + 1));
}

// Returns the content with the key set: its first line is replaced, or a line is added to the
// existing section, or the section is appended at the end.
std::string WithMimeAppsValue(const std::string& content, const std::string& section,
                              const std::string& key, const std::string& value) {
    bool trailing = false;
    std::vector<std::string> lines = SplitLines(content, &trailing);
    const Located at = Locate(lines, section, key);
    const std::string entry = key + "=" + value;
    if (at.line >= 0) {
        lines[static_cast<size_t>(at.line)] = entry;
    } else if (at.header >= 0) {
        const long after = at.lastKey >= 0 ? at.lastKey : at.header;
        lines.insert(lines.begin() + after + 1, entry);
        // An entry that became the last line gets a newline even if the old text had none.
        if (static_cast<size_t>(after + 1) == lines.size() - 1) trailing = true;
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
        trailing = true;
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size() || trailing) out += '\n';
    }
    return out;
}

AssociationEntry QueryAssociation(const std::string& path, const std::string& mimeType) {
    AssociationEntry entry;
    const std::string real = Resolved(path);
    // A link left after Resolved could not be followed; it counts as present, so a failed read
    // reports Unreadable instead of no entry.
    if (platform::FileSize(real) < 0 && !platform::IsSymlink(real))
        return entry;  // no file: no entry
    const std::optional<std::string> content = ReadListFile(real);
    if (!content) {
        entry.state = EntryState::Unreadable;
        return entry;
    }
    if (auto value = MimeAppsValue(*content, kDefaultApplications, mimeType)) {
        entry.state = EntryState::Found;
        entry.value = *value;
    }
    return entry;
}

int WriteAssociation(const std::string& path, const std::string& mimeType,
                     const std::string& value) {
    const std::string real = Resolved(path);
    std::string content;
    if (platform::FileSize(real) >= 0 || platform::IsSymlink(real)) {
        const std::optional<std::string> old = ReadListFile(real);
        // An existing list that can't be read is left alone; going on with empty content would
        // replace it by this one association.
        if (!old) return EIO;
        content = *old;
    }
    const size_t slash = real.rfind('/');
    // A file directly under the root has no folder to make.
    if (slash != std::string::npos && slash > 0) MakeFolders(real.substr(0, slash));
    return platform::WriteFileAtomically(
        real, WithMimeAppsValue(content, kDefaultApplications, mimeType, value));
}

}  // namespace desktop
