/*
 * Checks how raw bytes become text fit to show. The tests hand bytes to the util functions, turn
 * the resulting QString back into UTF-8 and compare it with the expected bytes. Bytes that are not
 * valid UTF-8 as a whole are read as Latin-1, and control characters become visible marks. The
 * variant for lines differs in keeping line feeds, the one for cut text in its length limit.
 */
#include "util/display_text.h"

#include <gtest/gtest.h>

namespace {

std::string Utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

}  // namespace

TEST(DisplayText, Utf8AsUtf8ElseLatin1AndControlsVisible) {
    struct Case {
        const char* what;
        // A std::string, not a pointer, because the NUL case needs its length: std::string("a\0b",
        // 3) holds three bytes, where a pointer would end after the "a".
        std::string bytes;
        // Some literals are split because \x takes in as many hex digits as follow: "\x89b" would
        // be one value, not byte 0x89 and a letter b. The mark follows from the control's number:
        // tab is 0x09 and shows as U+2409, bytes e2 90 89.
        std::string shown;  // UTF-8
    } cases[] = {
        {"ASCII", "docs/a b.txt", "docs/a b.txt"},
        {"valid UTF-8", "caf\xc3\xa9 \xe2\x82\xac.txt", "caf\xc3\xa9 \xe2\x82\xac.txt"},
        {"a leading byte order mark stays", "\xef\xbb\xbfx", "\xef\xbb\xbfx"},
        {"Latin-1, as UnZip prints DOS names", "M\xfc\xc4\xd6\xdcller.txt",
         "M\xc3\xbc\xc3\x84\xc3\x96\xc3\x9cller.txt"},
        {"one bad byte makes the whole text Latin-1", "\xc3\xa9\xe9", "\xc3\x83\xc2\xa9\xc3\xa9"},
        {"tab, line feed, CR, escape", std::string("a\tb\nc\rd\x1b"),
         "a\xe2\x90\x89"
         "b\xe2\x90\x8a"
         "c\xe2\x90\x8d"
         "d\xe2\x90\x9b"},
        {"NUL", std::string("a\0b", 3),
         "a\xe2\x90\x80"
         "b"},
        {"DEL", "del\x7f", "del\xe2\x90\xa1"},
        {"C1 from a Latin-1 byte", "c1\x85\x9b", "c1\xef\xbf\xbd\xef\xbf\xbd"},
        {"C1 in UTF-8", "nel\xc2\x85", "nel\xef\xbf\xbd"},
        {"line and paragraph separators",
         "a\xe2\x80\xa8"
         "b\xe2\x80\xa9",
         "a\xef\xbf\xbd"
         "b\xef\xbf\xbd"},
        {"markup is text", "<b>x</b>", "<b>x</b>"},
        // The bidirectional controls as marks: the override would show "photoexe.jpg".
        {"right-to-left override", "photo\xe2\x80\xaegpj.exe", "photo\xe2\x97\x82gpj.exe"},
        {"embeddings, overrides and their pop",
         "\xe2\x80\xaa"
         "a\xe2\x80\xab"
         "b\xe2\x80\xac"
         "c\xe2\x80\xad"
         "d",
         "\xe2\x96\xb8"
         "a\xe2\x97\x82"
         "b\xe2\x96\xaa"
         "c\xe2\x96\xb8"
         "d"},
        {"isolates and their pop",
         "\xe2\x81\xa6"
         "a\xe2\x81\xa7"
         "b\xe2\x81\xa8"
         "c\xe2\x81\xa9"
         "d",
         "\xe2\x96\xb8"
         "a\xe2\x97\x82"
         "b\xe2\x97\x87"
         "c\xe2\x96\xaa"
         "d"},
        {"marks",
         "\xe2\x80\x8e"
         "a\xe2\x80\x8f"
         "b\xd8\x9c"
         "c",
         "\xe2\x96\xb8"
         "a\xe2\x97\x82"
         "b\xe2\x97\x82"
         "c"},
        {"letters of a right-to-left script stay letters", "\xd7\xa9\xd7\x9c", "\xd7\xa9\xd7\x9c"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8(util::DisplayText(c.bytes)), c.shown) << c.what;
}

TEST(DisplayText, LinesKeepTheirLineFeedsOnly) {
    // The lone 0xe9 makes the text Latin-1 and comes back as c3 a9; the tab still gets its mark.
    EXPECT_EQ(Utf8(util::DisplayLines("\nCannot locate:\n \"/t/a\tb\xe9\"\n ")),
              "\nCannot locate:\n \"/t/a\xe2\x90\x89"
              "b\xc3\xa9\"\n ");
    EXPECT_EQ(Utf8(util::DisplayLines("cr\r\n")), "cr\xe2\x90\x8d\n");
}

TEST(DisplayText, ACutNeverSplitsACharacter) {
    // These lengths put what follows right at the limit of 63 bytes: 62 plus a two-byte letter is
    // 64, so the whole letter goes, while 61 plus the same letter is exactly 63 and stays.
    const std::string a61(61, 'a'), a62(62, 'a'), a63(63, 'a');
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;  // UTF-8
    } cases[] = {
        {"short enough", "Corvane - a.zip", "Corvane - a.zip"},
        {"ASCII", a63 + "bcd", a63},
        {"UTF-8, a two-byte letter across the cut", a62 + "\xc3\xa9", a62},
        {"UTF-8, a four-byte letter across the cut", a61 + "\xf0\x9f\x98\x80", a61},
        {"UTF-8, a letter that ends at the cut", a61 + "\xc3\xa9" + "z", a61 + "\xc3\xa9"},
        {"Latin-1, every byte a letter", a62 + "\xe9\xe9", a62 + "\xc3\xa9"},
        // The first 63 bytes alone would be valid UTF-8; the whole text is Latin-1.
        {"Latin-1 that looks like UTF-8 before the cut", a61 + "\xc3\xa9\xff",
         a61 + "\xc3\x83\xc2\xa9"},
        {"controls stay visible", a62 + "\t\t", a62 + "\xe2\x90\x89"},
    };
    // The limit counts bytes of the input, not of the result: in the last case 62 letters and one
    // tab fit, though the mark for the tab makes the shown text 65 bytes long.
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(util::DisplayTextCut(c.bytes, 63)), c.shown) << c.what;
}
