// The desktop entry made for a program object, and its reading back. Any entry file: no
// crash. An entry made from any title and setup string: every value stays on its own line,
// the Name and the program of Exec decode to what was given, and the object is found again.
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
    (void)desktop::QueryObject("<CORVANE>");

    const std::string title = in.Piece(100, '\0');
    // The setup string's values cannot hold its separator ';'.
    std::string exe = in.Piece(200, '\0'), dir = in.Piece(100, '\0');
    for (std::string* v : {&exe, &dir})
        for (char& c : *v)
            if (c == ';') c = '_';
    if (exe.empty()) exe = "corvane";
    const std::string setup = "EXENAME=" + exe + ";STARTUPDIR=" + dir + ";OBJECTID=<CORVANE>";
    const std::string text = desktop::DesktopEntryText(title, setup);
    FUZZ_CHECK(text.compare(0, 16, "[Desktop Entry]\n") == 0);
    FUZZ_CHECK(Unescaped(Value(text, "Name")) == title);
    FUZZ_CHECK(Unescaped(Value(text, "Path")) == dir);
    std::vector<std::string> args = ExecArguments(Unescaped(Value(text, "Exec")));
    if (!args.empty() && args[0] == "env" && exe != "env") args.erase(args.begin());
    FUZZ_CHECK(args.size() == 2);
    FUZZ_CHECK(args[0] == exe);
    FUZZ_CHECK(args[1] == "%f");
    Write(g_entry, text);
    FUZZ_CHECK(desktop::QueryObject("<CORVANE>") == "corvane.desktop");
    return 0;
}
