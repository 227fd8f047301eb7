// Every text of the program is in this host's words: no string literal in the sources names
// a call, program file, font, desktop class or drive letter of the old platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef CORVANE_SOURCE_DIR
#error "CORVANE_SOURCE_DIR is set by tests/CMakeLists.txt"
#endif

namespace {

struct OldName {
    const char* what;
    const char* pattern;
};

// What the old platform's names look like.
const OldName kOldNames[] = {
    {"a call of the old control program", R"(\bDos[A-Z][A-Za-z]*)"},
    {"a call of the old window system", R"(\bWin[A-Z][a-z][A-Za-z]*)"},
    {"a window-system constant", R"(\bPM[A-Z_]+|\bWP_[A-Z]+|\bHWND_[A-Z]+)"},
    {"a desktop class or setup word", R"(\bWP[A-Z][a-z][A-Za-z]*|\bPROGTYPE\b)"},
    {"a program file", R"(\.[Ee][Xx][Ee]\b)"},
    {"a drive letter", R"(\b[A-Z]:\\|\?:\\)"},
    {"a font of the old desktop", R"(\bWarpSans\b|\bHelv\b|\bTms Rmn\b)"},
};

// Files (below src/) whose literals carry an old name because a stored file holds it, and
// that name: profiles of earlier versions keep the old "no folder chosen" value, which the
// reader turns into the default. A listed name that is gone fails too, so the table never
// outlives its use.
const std::pair<const char*, const char*> kStoredNames[] = {
    {"state/profile_blocks.cpp", "?:\\"},
};

struct Literal {
    // For joined literals, the line on which the first piece starts.
    int line = 0;
    std::string text;  // adjacent literals joined, simple escapes undone
};

// The cast matters: isalnum is undefined for a negative char, which a UTF-8 byte can be where char
// is signed.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The string literals of a C++ source: comments, character literals and digit separators
// are passed over; raw strings are read to their delimiter.
std::vector<Literal> StringLiterals(const std::string& s) {
    std::vector<Literal> out;
    size_t lastEnd = std::string::npos;  // where the last literal ended
    int line = 1;
    size_t i = 0;
    const size_t n = s.size();
    // Moves on and counts the newlines passed, so each step forward must go through here or later
    // line numbers drift. A failed find (npos) is clamped to the end of the text.
    auto advance = [&](size_t to) {
        line += static_cast<int>(std::count(s.begin() + i, s.begin() + std::min(to, n), '\n'));
        i = std::min(to, n);
    };
    // Adds a literal's text; one that only blanks part from the last is joined to it.
    auto add = [&](size_t start, std::string text) {
        // Only blanks may lie between the two, so a comment or a comma starts a new entry. With
        // "Win" "MessageBox", the first non-blank after the first closing quote is the start of
        // the second literal, and the text becomes WinMessageBox.
        const bool adjacent = lastEnd != std::string::npos &&
                              s.find_first_not_of(" \t\r\n", lastEnd) == start && !out.empty();
        if (adjacent)
            out.back().text += text;
        else
            out.push_back({line, std::move(text)});
    };
    // `start` includes a prefix such as u8, `open` is the quote itself. The text is added before
    // advancing, while `line` still belongs to the start of the literal. Character literals are
    // only skipped.
    auto quoted = [&](size_t start, size_t open, char quote) {
        std::string text;
        size_t j = open + 1;
        // A quote left open ends at the newline, so it can't swallow the rest of the source.
        while (j < n && s[j] != quote && s[j] != '\n') {
            if (s[j] == '\\' && j + 1 < n) {
                const char e = s[j + 1];
                if (e == '\\' || e == '"' || e == '\'' || e == '?') {
                    text += e;
                } else if (e == 'n') {
                    // Undoing \n is needed for the word boundary in the patterns: in
                    // "\nDosExecPgm" the letter n would otherwise stand right before the D, and
                    // \bDos would not match.
                    text += '\n';
                } else if (e == 't') {
                    text += '\t';
                } else {
                    // Other escapes stay as written, backslash included.
                    text += s.substr(j, 2);
                }
                j += 2;
                continue;
            }
            text += s[j++];
        }
        if (quote == '"') {
            add(start, std::move(text));
            lastEnd = j + 1;
        }
        advance(j + 1);
    };
    while (i < n) {
        const char c = s[i];
        // Comments are tested before quotes, so a quote or apostrophe inside one opens no literal.
        if (s.compare(i, 2, "//") == 0) {
            advance(s.find('\n', i));
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            advance(end == std::string::npos ? n : end + 2);
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // A number, with its digit separators (1'000) and exponent signs.
            size_t j = i + 1;
            // An apostrophe belongs to the number only if a word character follows. Otherwise
            // 1'000'000 would be read as 1, the character literal '000' and more, and the quotes
            // after it could pair up wrongly.
            while (j < n && (IsWordChar(s[j]) || s[j] == '.' ||
                             (s[j] == '\'' && j + 1 < n && IsWordChar(s[j + 1])) ||
                             ((s[j] == '+' || s[j] == '-') && std::strchr("eEpP", s[j - 1]))))
                ++j;
            advance(j);
        } else if (IsWordChar(c)) {
            // The word is taken whole, so an identifier that merely ends in R or u8 is not
            // mistaken for a prefix.
            size_t j = i;
            while (j < n && IsWordChar(s[j])) ++j;
            const std::string word = s.substr(i, j - i);
            const bool raw =
                word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R";
            const bool prefix = word == "L" || word == "u" || word == "U" || word == "u8";
            if (raw && j < n && s[j] == '"') {
                // The closing mark is built from the delimiter: for R"x(C:\OS2)x" it is )x" and
                // the text is C:\OS2, its backslash kept because raw strings have no escapes.
                const size_t paren = s.find('(', j);
                const std::string close = ")" + s.substr(j + 1, paren - j - 1) + "\"";
                const size_t end = s.find(close, paren);
                const size_t stop = end == std::string::npos ? n : end;
                add(i, s.substr(paren + 1, stop - paren - 1));
                lastEnd = stop + close.size();
                advance(lastEnd);
            } else if (prefix && j < n && (s[j] == '"' || s[j] == '\'')) {
                quoted(i, j, s[j]);
            } else {
                advance(j);
            }
        } else if (c == '"' || c == '\'') {
            quoted(i, i, c);
        } else {
            advance(i + 1);
        }
    }
    return out;
}

// One pattern matched in one literal. `match` is just the part that matched, `literal` the whole
// joined text for the failure message.
struct Finding {
    std::string file;  // below src/
    int line;
    std::string literal;
    std::string what;
    std::string match;
};

std::vector<Finding> OldNamesIn(const std::string& file, const std::string& source) {
    // Compiled once, on the first call. The order follows kOldNames, so index k finds the
    // description for pattern k.
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> out;
        for (const OldName& name : kOldNames) out.emplace_back(name.pattern);
        return out;
    }();
    std::vector<Finding> found;
    for (const Literal& literal : StringLiterals(source))
        for (size_t k = 0; k < patterns.size(); ++k) {
            std::smatch m;
            // Only the first match counts: a literal gives at most one finding per pattern, but
            // may give several for different patterns.
            if (!std::regex_search(literal.text, m, patterns[k])) continue;
            found.push_back({file, literal.line, literal.text, kOldNames[k].what, m.str()});
        }
    return found;
}

// A file that can't be opened reads as an empty string and so adds no literals.
std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both file and name must fit, so any other old name in a listed file is still a failure.
bool StoredName(const Finding& f) {
    return std::any_of(std::begin(kStoredNames), std::end(kStoredNames), [&](const auto& entry) {
        return f.file == entry.first && f.match.find(entry.second) != std::string::npos;
    });
}

}  // namespace

TEST(UserTexts, TheScannerFindsOldNamesInLiteralsOnly) {
    const std::string source = R"fixture(
// DosOpen in a comment, "DosOpen" in a quoted comment
/* WinMessageBox and "WinMessageBox" */
int n = 1'000'000 + 'x' + '"';
const char* a = "\nDosExecPgm 4: rc = %u\n ";
const char* b = "Win" "MessageBox";
const char* c = u8"run E.EXE";
const char* d = R"x(C:\OS2)x";
const char* e = "the \"?:\\\" root";
const char* f = "Windows and Dosage, Winter.exe2, A:B and a:\\ are no old names";
)fixture";
    std::vector<std::string> got;
    for (const Finding& f : OldNamesIn("fixture.cpp", source))
        got.push_back(std::to_string(f.line) + " " + f.match);
    EXPECT_EQ(got, (std::vector<std::string>{"5 DosExecPgm", "6 WinMessageBox", "7 .EXE", "8 C:\\",
                                             "9 ?:\\"}));
}

TEST(UserTexts, NameNoCallOrFileOfTheOldPlatform) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(CORVANE_SOURCE_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the failures in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    // With few or no files found, the loop below would have little to complain about, so the test
    // stops here.
    ASSERT_GT(files.size(), 100u) << "the sources are not at " << CORVANE_SOURCE_DIR;
    size_t literals = 0;
    std::set<std::pair<std::string, std::string>> used;
    for (const fs::path& path : files) {
        // Relative to the source folder, the form in which kStoredNames lists its files.
        const std::string file = path.lexically_relative(CORVANE_SOURCE_DIR).string();
        const std::string source = ReadSource(path);
        literals += StringLiterals(source).size();
        for (const Finding& f : OldNamesIn(file, source)) {
            if (StoredName(f)) {
                // StoredName only says that some entry fits; this marks which, so that entries
                // never met can be reported at the end.
                for (const auto& [entryFile, entryName] : kStoredNames)
                    if (f.file == entryFile && f.match.find(entryName) != std::string::npos)
                        used.insert({entryFile, entryName});
                continue;
            }
            // Does not end the test, so one run lists the old names in all files.
            ADD_FAILURE() << "src/" << f.file << ":" << f.line << ": \"" << f.literal << "\" names "
                          << f.what << " (" << f.match << ")";
        }
    }
    EXPECT_GT(literals, 1000u);  // a scanner that reads nothing would pass
    for (const auto& [file, name] : kStoredNames)
        EXPECT_TRUE(used.count({file, name}))
            << "src/" << file << " no longer carries \"" << name << "\": take it off the table";
}
