// Code pages for member names that are not UTF-8. This UnZip prints and writes the names
// from DOS, OS/2 and Windows hosts converted from code page 850 to ISO-8859-1, and other
// hosts' names as their raw bytes. The DOS and Windows pages take UnZip's conversion back
// to the stored bytes and read those; the Unix pages read the bytes as they are.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace util {

enum class CodePage {
    Dos850,  // what UnZip assumes: its own reading
    Dos437,
    Dos852,
    Dos866,
    Dos737,
    Win1252,
    Win1251,
    Iso8859_2,
    Koi8R,
    ShiftJis,
};
inline constexpr CodePage kDefaultCodePage = CodePage::Dos850;
inline constexpr std::array<CodePage, 10> kCodePages = {
    CodePage::Dos850, CodePage::Dos437,  CodePage::Dos852,  CodePage::Dos866,
    CodePage::Dos737, CodePage::Win1252, CodePage::Win1251, CodePage::Iso8859_2,
    CodePage::Koi8R,  CodePage::ShiftJis};

// The menu's text, "Western DOS (&850)" in the user's language, its mnemonic marked by '&'.
QString CodePageTitle(CodePage page);
// The page's name where it is stored ("850", "KOI8-R").
const char* CodePageKey(CodePage page);
std::optional<CodePage> CodePageFromKey(std::string_view key);

// The letters of a name as UnZip printed or wrote it (a path: each component between '/'
// on its own): a component that is valid UTF-8 as UTF-8, any other read in `page`. A byte
// the page cannot read shows as UnZip gave it, an ISO-8859-1 letter.
QString NameLetters(std::string_view bytes, CodePage page);

// The name a file or folder that UnZip wrote as `component` gets on disk.
struct DiskName {
    std::string name;      // UTF-8 where the page reads every byte, else `component`
    bool refused = false;  // the letters are no name to write (see SafeOnDisk)
};
DiskName DiskNameOf(const std::string& component, CodePage page);
// Letters that may name a file: not empty, ".", "..", no '/' and no control character.
bool SafeOnDisk(const QString& letters);
// The message for a name refused by DiskNameOf; `letters` is the name as read, in UTF-8.
std::string DiskNameRefusalText(const std::string& letters, CodePage page);

}  // namespace util
