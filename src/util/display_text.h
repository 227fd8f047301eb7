// Only what is drawn on screen is decoded: UTF-8 where the bytes are valid UTF-8, else
// ISO-8859-1 (this UnZip prints names from DOS, OS/2 and Windows hosts converted to it, and
// Unix-made names as their raw bytes). Control characters are drawn in a visible form, so a
// name never moves or breaks what is around it.
#pragma once

#include <QString>
#include <string>

namespace util {

// A name, a path or a line of text: every control character visible.
QString DisplayText(const std::string& bytes);
// Letters decoded elsewhere (a name read in an archive's code page), every control
// character visible.
QString VisibleText(QString letters);
// A text the program laid out in lines (a message box): its line feeds stay line feeds,
// every other control character is visible.
QString DisplayLines(const std::string& bytes);
// At most the first `most` bytes of a name, cut on a character boundary of the text as
// DisplayText decodes it whole (a UTF-8 character is never split, and ISO-8859-1 text stays
// ISO-8859-1).
QString DisplayTextCut(const std::string& bytes, size_t most);
// The bytes of a text typed or chosen on screen (UTF-8).
std::string BytesOf(const QString& text);

}  // namespace util
