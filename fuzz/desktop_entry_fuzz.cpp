// The desktop entry written for a program, and its finding again. Any entry file: no
// crash. An entry made from any name, program, folder and MIME types: every value stays on
// its own line, the Name and the program of Exec decode to what was given, and the entry is
// found again by its object id.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "fuzz_check.h"

namespace {

// A string value of a desktop entry, its escapes undone.
std::string Unescaped(const std::string& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '\\' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        const char c = v[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c == 's' ? ' ' : c;
    }
    return out;
}

// The arguments of an Exec value (escapes already undone): blanks separate them, a quoted
// one keeps its blanks and takes '\' before '"', '`', '$' and '\'; "%%" is '%'.
std::vector<std::string> ExecArguments(const std::string& exec) {
    std::vector<std::string> args;
    std::string arg;
    bool quoted = false, inArg = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size()) {
                arg += exec[++i];
            } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
                arg += '%';
                ++i;
            } else {
                arg += c;
            }
        } else if (c == ' ') {
            if (inArg) args.push_back(arg);
            arg.clear();
            inArg = false;
        } else if (c == '"') {
            quoted = inArg = true;
        } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            arg += '%';
            ++i;
            inArg = true;
        } else {
            arg += c;
            inArg = true;
        }
    }
    if (inArg) args.push_back(arg);
    return args;
}

std::string Value(const std::string& text, const std::string& key) {
    std::string found;
    int count = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end - pos);
        if (line.compare(0, key.size() + 1, key + "=") == 0) {
            found = line.substr(key.size() + 1);
            ++count;
        }
        pos = end + 1;
    }
    FUZZ_CHECK(count <= 1);
    return found;
}

void Write(const std::string& path, const std::string& text) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
    close(fd);
}

std::string g_entry;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_DATA_HOME", fuzz::ScratchFolder().c_str(), 1);
    const std::string folder = desktop::ApplicationsFolder();
    FUZZ_CHECK(mkdir(folder.c_str(), 0700) == 0);
    g_entry = folder + "/" + desktop::DesktopIdOf("<CORVANE>");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    // Any file where the entry stands.
    Write(g_entry, in.All());
    (void)desktop::FindDesktopEntry("<CORVANE>");

    desktop::DesktopEntry entry;
    entry.name = in.Piece(100, '\0');
    entry.program = in.Piece(200, '\0');
    entry.workingFolder = in.Piece(100, '\0');
    entry.objectId = "<CORVANE>";
    if (entry.program.empty()) entry.program = "corvane";
    // MIME types cannot hold the list's separator.
    std::string types;
    for (std::string type = in.Piece(40, '\0'); !type.empty(); type = in.Piece(40, '\0')) {
        for (char& c : type)
            if (c == ';') c = '_';
        entry.mimeTypes.push_back(type);
        types += type + ";";
    }
    const std::string text = desktop::DesktopEntryText(entry);
    FUZZ_CHECK(text.compare(0, 16, "[Desktop Entry]\n") == 0);
    FUZZ_CHECK(Unescaped(Value(text, "Name")) == entry.name);
    FUZZ_CHECK(Unescaped(Value(text, "Path")) == entry.workingFolder);
    FUZZ_CHECK(Unescaped(Value(text, "MimeType")) == types);
    std::vector<std::string> args = ExecArguments(Unescaped(Value(text, "Exec")));
    if (!args.empty() && args[0] == "env" && entry.program != "env") args.erase(args.begin());
    FUZZ_CHECK(args.size() == 2);
    FUZZ_CHECK(args[0] == entry.program);
    FUZZ_CHECK(args[1] == "%f");
    Write(g_entry, text);
    FUZZ_CHECK(desktop::FindDesktopEntry("<CORVANE>") == "corvane.desktop");
    return 0;
}
