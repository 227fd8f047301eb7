/*
 * Stores the code page choices of archives on the recall list as one profile text, and reads them
 * back. Both directions filter by the recall list and leave out the default page, so an archive
 * missing from the result simply has the default.
 */
#include "state/code_page_profile.h"

#include <algorithm>

#include "state/profile_file.h"

namespace state {

namespace {

constexpr char kGroup[] = "Corvane";
constexpr char kKey[] = "CodePages";

bool OnRecall(const std::vector<std::string>& recall, const std::string& path) {
    return std::find(recall.begin(), recall.end(), path) != recall.end();
}

}  // namespace

CodePageChoices ReadCodePages(const ProfileFile& profile, const std::vector<std::string>& recall) {
    CodePageChoices choices;
    const std::optional<std::string> text = profile.Text(kGroup, kKey);
    if (!text) return choices;
    // Paths never hold NUL: it parts the page from its path and one pair from the next.
    size_t at = 0;
    while (at < text->size()) {
        const size_t pageEnd = text->find('\0', at);
        // A value cut off inside a pair ends the reading; the pairs before it stay.
        if (pageEnd == std::string::npos) break;
        const size_t pathEnd = text->find('\0', pageEnd + 1);
        if (pathEnd == std::string::npos) break;
        // With "p NUL /a NUL", pageEnd is 1 and pathEnd 4: the path is the 2 bytes from 2, and the
        // next pair starts at 5.
        const std::string path = text->substr(pageEnd + 1, pathEnd - pageEnd - 1);
        const auto page = util::CodePageFromKey(std::string_view(*text).substr(at, pageEnd - at));
        if (page && *page != util::kDefaultCodePage && OnRecall(recall, path))
            choices[path] = *page;
        at = pathEnd + 1;
    }
    return choices;
}

void WriteCodePages(ProfileFile& profile, const CodePageChoices& choices,
                    const std::vector<std::string>& recall) {
    std::string text;
    for (const std::string& path : recall) {
        const auto it = choices.find(path);
        if (it == choices.end() || it->second == util::kDefaultCodePage) continue;
        text += util::CodePageKey(it->second);
        // Added as a char; the literal "\0" would append nothing.
        text += '\0';
        text += path;
        text += '\0';
    }
    // With the key already there, even an empty text is written, so that it replaces choices no
    // longer held.
    if (text.empty() && !profile.Text(kGroup, kKey)) return;
    profile.SetText(kGroup, kKey, text);
}

}  // namespace state
