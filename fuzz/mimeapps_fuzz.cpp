// mimeapps.list: the default program of a type read, and the file rewritten with it. Any
// file: no crash; the value set reads back, and every other line stays, in order. The file
// read from disk the way the program reads it gives the same answer as its text.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "fuzz_check.h"

namespace {

constexpr char kSection[] = "Default Applications";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    size_t at = 0;
    for (const std::string& line : whole)
        if (at < part.size() && part[at] == line) ++at;
    return at == part.size();
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
    return s.substr(b);
}

std::string g_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_path = fuzz::ScratchFolder() + "/mimeapps.list";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    static const char* const kTypes[] = {"application/zip", "text/plain", "x-scheme-handler/http"};
    const std::string type = kTypes[in.Byte() % 3];
    std::string value = Trimmed(in.Piece(200, '\n'));
    for (char& c : value)
        if (c == '\r') c = '_';
    const std::string content = in.Rest();

    const std::optional<std::string> old = desktop::MimeAppsValue(content, kSection, type);
    const std::string rewritten = desktop::WithMimeAppsValue(content, kSection, type, value);
    FUZZ_CHECK(desktop::MimeAppsValue(rewritten, kSection, type) == value);
    const std::vector<std::string> before = Lines(content), after = Lines(rewritten);
    if (old) {
        // The one line replaced in place.
        FUZZ_CHECK(before.size() == after.size());
        size_t changed = 0;
        for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
        FUZZ_CHECK(changed <= 1);
    } else {
        FUZZ_CHECK(after.size() > before.size());
        FUZZ_CHECK(IsSubsequence(before, after));
    }

    // From the file, as the Editor page reads it.
    const int fd = open(g_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()));
    close(fd);
    const desktop::AssociationEntry entry = desktop::QueryAssociation(g_path, type);
    FUZZ_CHECK(entry.state == (old ? desktop::EntryState::Found : desktop::EntryState::Missing));
    FUZZ_CHECK(!old || entry.value == *old);
    return 0;
}
